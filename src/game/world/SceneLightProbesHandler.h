#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CScene;
}

namespace Morvik
{

struct CGameModeLoadedSignal;

/// Switches in the light probes baked into the scene that a mode has just loaded, so that people and vehicles are lit
/// by the level they stand in; a recentred mission keeps the probes it has, since its probes no longer match its map.
class CSceneLightProbesHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CSceneLightProbesHandler(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

    /// Makes the active scene's probes current (or, when it has none, those of the first loaded scene that has some)
    /// unless a loaded scene recentres its map, then rebinds the renderers.
    void ApplyBakedProbes(const std::vector<Platform::CScene*>& loadedScenes, const Platform::CScene* activeScene);
    /// Binds every renderer that uses probes to the current ones, by switching its use off and back on.
    void RefreshRenderers();

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
