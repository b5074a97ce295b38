/*
 * Declares the component that shows a burst where a weapon part was upgraded. It depends on the
 * weapon provider for the model and on the event bus for the moments to act, so both must be in
 * place before its handlers run.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "engine/configs/SerializableDictionary.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponPartType.h"
#include "game/ui/armory/scene/ArmoryWeaponProvider.h"

#include <map>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CParticleSystem;
}

namespace Morvik
{

class CArmoryWeaponProvider;
struct CArmoryWeaponLoadedSignal;
struct CArmoryWeaponUpgradedSignal;

/// The burst on a part of the viewer's weapon when the player upgrades that part alone; each effect waits at its
/// part's anchor on the model shown.
class CArmoryWeaponUpgradedVfx final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Must run before Initialize, which subscribes through this bus.
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

private:
    void OnWeaponLoaded(const CArmoryWeaponLoadedSignal& signal);
    void OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal);

    // The authored effects by part, read once in Initialize.
    OrvaneEngine::CSerializableDictionary<ServerData::EWeaponPartType, Platform::CRef<Platform::CParticleSystem>> _upgradedVfx;
    Platform::CRef<CArmoryWeaponProvider> _weaponProvider;

    // The working copy of _upgradedVfx, empty until Initialize fills it. The handlers use this
    // one, so later changes to the authored dictionary do not reach them.
    std::map<ServerData::EWeaponPartType, Platform::CRef<Platform::CParticleSystem>> _upgradedVfxMap;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryWeaponUpgradedVfx, _upgradedVfx, _weaponProvider)
};

} // namespace Morvik
