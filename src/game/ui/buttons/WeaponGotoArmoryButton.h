#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "data/weapons/EWeaponId.h"
#include "game/ui/buttons/ButtonBases.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

/// Takes the player to a weapon in the armory: the menus close, the armory tab opens and scrolls to it.
class CWeaponGotoArmoryButton final : public MonoButton
{
public:
    void Inject(const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::IEventBus& eventBus);
    void SetWeaponId(ServerData::EWeaponId weaponId) { _weaponId = weaponId; }
    ServerData::EWeaponId WeaponId() const { return _weaponId; }

protected:
    /// Without a weapon it only logs.
    void ProcessOnClick() override;

private:
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    ServerData::EWeaponId _weaponId = ServerData::EWeaponId::None;
};

} // namespace Morvik
