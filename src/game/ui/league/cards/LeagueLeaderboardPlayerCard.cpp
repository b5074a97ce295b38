/*
 * Fills the player's own card from the live user, league and weapon services rather than from a
 * row record. Repaint writes the nickname and counts through the base card and then runs the four
 * partial repaints, each of which reads its services afresh and can also be called alone. A
 * language change leads back into Repaint once the leagues are initialized. Inject has to come
 * before Initialize, because the subscription goes through the injected translation.
 */
#include "game/ui/league/cards/LeagueLeaderboardPlayerCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/User.h"
#include "game/player/info/UserInfo.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/WeaponRarityCard.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardPlayerCard);

void CLeagueLeaderboardPlayerCard::Inject(COpponentAvatarGenerator& opponentAvatarGenerator, CUserAvatarHandler& userAvatarHandler,
                                          const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                          const CUserWeapons& userWeapons, const CUserLeagues& userLeagues,
                                          OrvaneEngine::ITranslation& translation, CUser& user)
{
    // The weapon, config and avatar services that the repaints read belong to the base card; this
    // class stores just the three it adds.
    CLeagueLeaderboardBaseCard::Inject(opponentAvatarGenerator, userAvatarHandler, resourceConfigs, weaponsConfig, userWeapons);
    _userLeagues = &userLeagues;
    _translation = &translation;
    _user = &user;
}

void CLeagueLeaderboardPlayerCard::Initialize()
{
    _translation->OnLanguageChanged().Subscribe(this, &CLeagueLeaderboardPlayerCard::OnLanguageChanged);
}

void CLeagueLeaderboardPlayerCard::OnObjectDestroy()
{
    // Object and method must match the pair given in Initialize, so that the translation stops
    // calling this card once it is destroyed.
    _translation->OnLanguageChanged().Unsubscribe(this, &CLeagueLeaderboardPlayerCard::OnLanguageChanged);
}

void CLeagueLeaderboardPlayerCard::Repaint()
{
    const auto& own = _userLeagues->OwnPlayer();
    // The player's own league entry can be null; kills and headshots then read 0, while the
    // nickname still comes from the user.
    BaseSetup(_user->Info().NickName(), ECountryFlagIcon::None, own ? own->CountKills() : 0, own ? own->CountHeadshots() : 0);
    RepaintPlayerGloballyPosition();
    RepaintWeapon();
    RepaintAvatar();
    RepaintRank();
}

std::string CLeagueLeaderboardPlayerCard::FormatGlobalPercent(float fraction)
{
    const float percent = fraction * 100.0f;
    // The limit is on the fraction, before scaling: 0.034 becomes 3.4 and is written "3.4", while
    // 0.1 already takes the branch below and is written "10".
    if (fraction < 0.1f)
    {
        // The project's number format writes "." in every language, so every player reads the same "0.1".
        return Platform::FormatNumber(percent, "F1");
    }
    // A share such as 0.29 is 28.999... in floats: the nudge keeps it at the whole percent it reads as.
    return std::to_string(static_cast<int>(std::floor(percent + 0.0001f)));
}

void CLeagueLeaderboardPlayerCard::RepaintPlayerGloballyPosition()
{
    // Until the leagues are initialized there is no place to show, and the text stays as it was.
    if (!_userLeagues->IsInitialized())
    {
        return;
    }
    // The word falls back to "Top" when the language has no entry, so a fraction of 0.034 still
    // reads "Top 3.4%".
    const std::string top = _translation->GetText("Generic.Top").value_or("Top");
    _topPlayerText->SetValue(top + " " + FormatGlobalPercent(_userLeagues->GetPercentInGlobalPosition()) + "%");
}

void CLeagueLeaderboardPlayerCard::RepaintWeapon()
{
    // The set counts each weapon id once, however many owned weapons share it: ids 3, 3 and 7 with
    // 40 configured weapons show "2/40".
    std::set<ServerData::EWeaponId> owned;
    for (const auto& weapon : _userWeapons->Owned())
    {
        owned.insert(weapon->Id());
    }
    _weaponProgressText->SetValue(Platform::Format("{0}/{1}", owned.size(), _weaponsConfig->Count()));
}

void CLeagueLeaderboardPlayerCard::RepaintAvatar()
{
    // Without a picture of the player's own the handler leaves the player's no-avatar picture, the one the top bar and
    // the profile show: the opponents' blank portrait would make the player look like somebody else here.
    _userAvatarHandler->SetupAvatar(*_avatarImage);
}

void CLeagueLeaderboardPlayerCard::RepaintRank()
{
    const auto& own = _userLeagues->OwnPlayer();
    // Without an own entry, or without a config for its league, the rank picture already on the
    // card stays.
    const auto* config = own ? _resourceConfigs->GetLeagueConfig(own->LeagueId()) : nullptr;
    if (config)
    {
        _rankImage->SetSprite(LoadSpriteOrDefault(config->Icon));
    }
}

void CLeagueLeaderboardPlayerCard::OnLanguageChanged(const OrvaneEngine::ITranslation&)
{
    if (_userLeagues->IsInitialized())
    {
        Repaint();
    }
}

} // namespace Morvik
