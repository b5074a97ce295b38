#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"

namespace OrvaneEngine
{
class CUiComponentImage;
}

namespace ServerData
{
class CTagValueEntity;
class CWeaponsConfigBase;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class CWeaponGotoArmoryButton;

/// The weapon slot of a rewards panel: the rifle's icon and, where the layout has one, a button to see it in the
/// armory.
class CLeaderboardWeaponReward final : public Platform::CComponent
{
public:
    void Inject(const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig);

    /// Shows the weapon the tag names; a weapon the balance table lacks is logged and leaves the slot as it was.
    void Setup(const ServerData::CTagValueEntity& weaponTag);
    void SetActive(bool isActive);
    void Hide() { SetActive(false); }

private:
    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    Platform::COptionalRef<CWeaponGotoArmoryButton> _weaponGotoArmory;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;

    AUTHORED_FIELDS(CLeaderboardWeaponReward, _weaponImage, _weaponGotoArmory)
};

} // namespace Morvik
