#include "game/ui/league/cards/LeagueLeaderboardPlayerCard.h"

#include "platform/content/Template.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/User.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/WeaponRarityCard.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardPlayerCard);

void CLeagueLeaderboardPlayerCard::Inject(COpponentAvatarGenerator& opponentAvatarGenerator, CUserAvatarHandler& userAvatarHandler,
                                          const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                          const CUserWeapons& userWeapons, const CUserLeagues& userLeagues,
                                          OrvaneEngine::ITranslation& translation, CUser& user)
{
    CLeagueLeaderboardBaseCard::Inject(opponentAvatarGenerator, userAvatarHandler, resourceConfigs, weaponsConfig, userWeapons);
    _userLeagues = &userLeagues;
    _translation = &translation;
    _user = &user;
}

void CLeagueLeaderboardPlayerCard::Initialize()
{
    // PENDING: repainting on a change of language.
}

void CLeagueLeaderboardPlayerCard::OnObjectDestroy() {}

void CLeagueLeaderboardPlayerCard::Repaint()
{
    // PENDING: the player's statistics.
}

void CLeagueLeaderboardPlayerCard::RepaintPlayerGloballyPosition()
{
    // PENDING: "Top n%".
}

void CLeagueLeaderboardPlayerCard::RepaintWeapon()
{
    // PENDING: the rifles owned of all.
}

void CLeagueLeaderboardPlayerCard::RepaintAvatar()
{
    // PENDING: the player's avatar.
}

void CLeagueLeaderboardPlayerCard::RepaintRank()
{
    // PENDING: the league's picture.
}

std::string CLeagueLeaderboardPlayerCard::FormatGlobalPercent(float)
{
    // PENDING: the number of "Top n%".
    return {};
}

void CLeagueLeaderboardPlayerCard::OnLanguageChanged(OrvaneEngine::ITranslation&) {}

} // namespace Morvik
