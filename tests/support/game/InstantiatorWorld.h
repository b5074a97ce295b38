#pragma once

#include "platform/content/Template.h"
#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/vfx/VfxPool.h"
#include "support/FakeBundles.h"
#include "support/HostedLoop.h"

#include <utility>

namespace MorvikTest
{

/// What pools need to make copies while the game runs: the engine's framework, templates served by path and a
/// container that injects the copies.
class CInstantiatorWorld
{
public:
    CInstantiatorWorld(Platform::CScheduler& scheduler, OrvaneEngine::IEventBus& bus) : Engine(scheduler), Bus(bus)
    {
        Container.Bind<OrvaneEngine::IEventBus>().FromInstance(bus);
    }

    /// Pools of inactive templates for the effects, one object each with the given visual.
    void AddEffects(Morvik::CVfxPool& pool, std::initializer_list<std::pair<Morvik::EVfxId, const char*>> effects, Platform::CScene& scene)
    {
        pool.Inject(Instantiator, Bundles, Resources, LiveEvents, Bus);
        pool.Construct();
        for (const auto& [id, type] : effects)
        {
            auto& effect = scene.CreateObject(Platform::EnumName(id));
            effect.AddComponent<OrvaneEngine::CPooledObject>();
            Platform::CComponentRegistry::Find(type)->Add(effect);
            effect.SetActive(false);
            pool.TryCreatePool(id, effect.RequireComponent<Morvik::CVisual>());
        }
    }

    TestSupport::CHostedLoop Engine;
    OrvaneEngine::IEventBus& Bus;
    /// No live event runs, and none replaces a template, unless a test sets one up.
    Morvik::CResourceConfigs Resources;
    Morvik::CUserLiveEvents LiveEvents;
    TestSupport::CFakeBundles Bundles;
    Platform::CContainer Container;
    OrvaneEngine::OrvaneFramework::COrvaneInstantiator Instantiator{
        OrvaneEngine::OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence(), Bundles, Container};
};

} // namespace MorvikTest
