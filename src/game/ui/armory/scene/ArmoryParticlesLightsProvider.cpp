/*
 * Keeps one rarity light burning behind the armory weapon. A load signal's weapon is looked up in
 * the weapons config, and OnLoadWeapon swaps lights through SetLight only when the rarity differs
 * from the one remembered. Both services must be injected before Initialize subscribes, as the
 * handler uses the config.
 */
#include "game/ui/armory/scene/ArmoryParticlesLightsProvider.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/messages/economy/ArmorySignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryParticlesLightsProvider);

void CArmoryParticlesLightsProvider::Inject(ServerData::CWeaponsConfig& weaponsConfig, OrvaneEngine::IEventBus& eventBus)
{
    _weaponsConfig = &weaponsConfig;
    _eventBus = &eventBus;
}

void CArmoryParticlesLightsProvider::Initialize()
{
    _eventBus->Subscribe(this, &CArmoryParticlesLightsProvider::OnLoadWeapon);
}

void CArmoryParticlesLightsProvider::OnLoadWeapon(const CArmoryLoadWeaponSignal& signal)
{
    const ServerData::EWeaponRarity rarity = _weaponsConfig->GetWeaponConfig(signal.WeaponId).Rarity();
    if (rarity == _currentRarityLight)
    {
        return;
    }
    // The remembered rarity starts as None, so the first switch-off normally finds no light and
    // passes silently.
    SetLight(_currentRarityLight, false);
    _currentRarityLight = rarity;
    SetLight(rarity, true);
}

void CArmoryParticlesLightsProvider::SetLight(ServerData::EWeaponRarity rarity, bool on) const
{
    const Platform::CRef<Platform::CParticleSystem> light = _lightsMap.GetOrDefault(rarity);
    if (!light)
    {
        // Only a light that should come on is missed aloud. OnLoadWeapon keeps the new rarity even
        // so, and no other light stands in for it.
        if (rarity != ServerData::EWeaponRarity::None && on)
        {
            Platform::LogWarning("Missing light for rarity: {}", Platform::EnumName(rarity));
        }
        return;
    }
    light->Object().SetActive(on);
    if (on)
    {
        light->Play();
    }
    else
    {
        light->Stop();
    }
}

} // namespace Morvik
