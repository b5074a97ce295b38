/*
 * Turns a weapon tag into a painted slot in two lookups: the tag finds the balance entry, and that
 * entry's id finds the visual config. Only a missing balance entry stops the work; a missing
 * visual config still shows the slot, without a picture.
 */
#include "game/ui/widgets/rewards/LeaderboardWeaponReward.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/ui/buttons/WeaponGotoArmoryButton.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeaderboardWeaponReward);

void CLeaderboardWeaponReward::Inject(const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig)
{
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
}

void CLeaderboardWeaponReward::Setup(const ServerData::CTagValueEntity& weaponTag)
{
    const auto* weapon = _weaponsConfig->TryGetWeaponConfig(weaponTag.Id());
    if (!weapon)
    {
        Platform::LogError("Cannot find weapon config for {}", Platform::EnumName(weaponTag.Id()));
        return;
    }
    const auto* look = _resourceConfigs->GetWeaponConfig(weapon->Id());
    if (auto* button = _weaponGotoArmory.Get())
    {
        // The button gets an id even without a visual config, by falling back to the balance
        // entry's.
        button->SetWeaponId(look ? look->Id : weapon->Id());
    }
    auto sprite = look ? LoadSpriteOrDefault(look->Icon) : nullptr;
    // Has to be tested before the next line moves the pointer away and leaves it null.
    _weaponImage->SetActive(sprite != nullptr);
    _weaponImage->SetSprite(std::move(sprite));
    SetActive(true);
}

void CLeaderboardWeaponReward::SetActive(bool isActive)
{
    Object().SetActive(isActive);
}

} // namespace Morvik
