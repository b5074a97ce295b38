/*
 * Declares the component that lights the armory weapon by its rarity. Signals from the event bus
 * drive it, so callers cannot choose a light themselves and can only read which rarity was asked
 * for last.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "engine/configs/SerializableDictionary.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponRarity.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CParticleSystem;
}

namespace ServerData
{
class CWeaponsConfig;
}

namespace Morvik
{

struct CArmoryLoadWeaponSignal;

/// The glow behind the viewer's weapon in the colour of its rarity: switched as soon as a weapon is asked for.
class CArmoryParticlesLightsProvider final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(ServerData::CWeaponsConfig& weaponsConfig, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    ServerData::EWeaponRarity CurrentRarityLight() const { return _currentRarityLight; }

private:
    void OnLoadWeapon(const CArmoryLoadWeaponSignal& signal);
    void SetLight(ServerData::EWeaponRarity rarity, bool on) const;

    // Authored in the scene, with one particle system for a rarity. A rarity without an entry
    // leaves the viewer unlit.
    OrvaneEngine::CSerializableDictionary<ServerData::EWeaponRarity, Platform::CRef<Platform::CParticleSystem>> _lightsMap;

    // The rarity last switched to, kept even when the map has no light for it. A request for the
    // same rarity compares equal and leaves the running effect alone.
    ServerData::EWeaponRarity _currentRarityLight = ServerData::EWeaponRarity::None;
    Platform::CServiceRef<ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryParticlesLightsProvider, _lightsMap)
};

} // namespace Morvik
