#include "game/ui/league/cards/LeagueLeaderboardBaseCard.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/WeaponRarityCard.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardBaseCard);

void CLeagueLeaderboardBaseCard::Inject(COpponentAvatarGenerator& opponentAvatarGenerator, CUserAvatarHandler& userAvatarHandler,
                                        const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                        const CUserWeapons& userWeapons)
{
    _opponentAvatarGenerator = &opponentAvatarGenerator;
    _userAvatarHandler = &userAvatarHandler;
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
    _userWeapons = &userWeapons;
}

void CLeagueLeaderboardBaseCard::Awake() {}

void CLeagueLeaderboardBaseCard::BaseSetup(const std::string& userName, ECountryFlagIcon, int kills, int headshots)
{
    // PENDING: the flag, the rarity frame and the name drawn without markup.
    Object().SetActive(true);
    _nameText->SetValue(userName);
    _killsText->SetValue(kills);
    _headshotText->SetValue(headshots);
}

void CLeagueLeaderboardBaseCard::Setup(const std::string& userName, ECountryFlagIcon flagIcon, int, int kills, int headshots,
                                       ServerData::EWeaponId)
{
    // PENDING: the stars, the rifle and its rarity frame.
    BaseSetup(userName, flagIcon, kills, headshots);
}

void CLeagueLeaderboardBaseCard::SetActive(bool isActive)
{
    Object().SetActive(isActive);
}

Platform::CRectTransform& CLeagueLeaderboardBaseCard::RectTransform() const
{
    return _rectTransform.IsSet() ? *_rectTransform : Object().RequireComponent<Platform::CRectTransform>();
}

} // namespace Morvik
