/*
 * Fills the parts shared by league cards from plain values, looking up the flag, weapon icon and
 * rarity in the injected configs. Setup runs BaseSetup first and then adds the parts that only
 * some cards have, testing each optional reference before use. Cards may be filled repeatedly, so
 * images that have nothing to show are switched off instead of keeping an earlier picture.
 */
#include "game/ui/league/cards/LeagueLeaderboardBaseCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/weapons/EWeaponRarity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/CountryFlagConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/WeaponRarityCard.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardBaseCard);

// Must run before a card is filled, because the setup methods read these services without testing
// them.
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

void CLeagueLeaderboardBaseCard::Awake()
{
    // Nicknames come from players and the server: whatever they hold is drawn as it stands, never read as markup.
    _nameText->GetComponent<Platform::CUiText>()->SetRichText(false);
}

void CLeagueLeaderboardBaseCard::BaseSetup(const std::string& userName, ECountryFlagIcon flagIcon, int kills, int headshots)
{
    // A card switched off earlier, for instance by a row's Recycle, comes back as soon as it is
    // filled again.
    Object().SetActive(true);
    _nameText->SetValue(userName);
    _killsText->SetValue(kills);
    _headshotText->SetValue(headshots);
    // The flag is hidden in three cases: the icon is None, the config has no entry for it, or the
    // entry names no sprite.
    const auto* flag = flagIcon == ECountryFlagIcon::None ? nullptr : _resourceConfigs->CountryFlags.Find(flagIcon);
    if (flag && !flag->Icon.empty())
    {
        _flagImage->SetSprite(LoadSpriteOrDefault(flag->Icon));
        _flagImage->SetActive(true);
    }
    else
    {
        _flagImage->SetActive(false);
    }
    if (auto* rarity = _weaponRarityCard.Get())
    {
        // Clears the rarity left from a previous fill. Setup paints the real one afterwards, so
        // BaseSetup has to come first there.
        rarity->Repaint(ServerData::EWeaponRarity::None);
    }
}

void CLeagueLeaderboardBaseCard::Setup(const std::string& userName, ECountryFlagIcon flagIcon, int rank, int kills, int headshots,
                                       ServerData::EWeaponId weaponId)
{
    BaseSetup(userName, flagIcon, kills, headshots);
    if (auto* rarity = _weaponRarityCard.Get())
    {
        const auto& weapons = _weaponsConfig->Weapons();
        // A linear search by id; a weapon absent from the config falls back to None instead of
        // reading past the end.
        const auto found = std::ranges::find_if(weapons, [weaponId](const auto& weapon) { return weapon.Id() == weaponId; });
        rarity->Repaint(found == weapons.end() ? ServerData::EWeaponRarity::None : found->Rarity());
    }
    if (auto* image = _weaponImage.Get())
    {
        // A rifle without an icon shows none rather than a blank box.
        const auto* look = _userWeapons->GetWeaponConfigModel(weaponId);
        auto sprite = look ? LoadSpriteOrDefault(look->Icon) : nullptr;
        // Visibility is decided before the sprite is moved away, since testing the pointer after
        // the move would give the wrong answer.
        image->SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
    if (auto* text = _rankText.Get())
    {
        // A rank of 7 becomes the star's sprite tag, a space and 7. This label therefore needs its
        // markup read, unlike the nickname.
        text->SetValue(Platform::Format("{0} {1}", StarSprite, rank));
    }
}

void CLeagueLeaderboardBaseCard::SetActive(bool isActive)
{
    Object().SetActive(isActive);
}

OrvaneEngine::CUiComponentImage& CLeagueLeaderboardBaseCard::AvatarImage() const
{
    return *_avatarImage;
}

Platform::CRectTransform& CLeagueLeaderboardBaseCard::RectTransform() const
{
    // Uses the authored reference if there is one, otherwise the transform on the card's own
    // object, which must then exist.
    return _rectTransform.IsSet() ? *_rectTransform : Object().RequireComponent<Platform::CRectTransform>();
}

} // namespace Morvik
