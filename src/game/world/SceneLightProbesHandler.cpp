#include "game/world/SceneLightProbesHandler.h"

#include "platform/render/RenderRegistry.h"
#include "platform/render/lighting/LightProbes.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneQueries.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/scene/MissionRootRecenter.h"

#include <algorithm>

namespace Morvik
{

namespace Detail
{
bool RecentresItsMap(const Platform::CScene& scene)
{
    const auto* recenter = Platform::FindInScene<CMissionRootRecenter>(scene);
    return recenter && recenter->UseRecenter();
}
} // namespace Detail

void CSceneLightProbesHandler::Initialize()
{
    _eventBus.Subscribe(this, &CSceneLightProbesHandler::OnGameModeLoaded);
    // Probes that change under the renderers (a scene's groups come or go) need the same rebinding.
    Platform::CLightProbes::Rebuilt().Connect(*this, [this] { RefreshRenderers(); });
}

void CSceneLightProbesHandler::OnGameModeLoaded(const CGameModeLoadedSignal&)
{
    if (!OrvaneEngine::CEngineHost::HasCurrent())
    {
        return;
    }
    const Platform::CSceneManager& scenes = OrvaneEngine::CEngineHost::Current().Scenes();
    ApplyBakedProbes(scenes.Scenes(), scenes.ActiveScene());
}

void CSceneLightProbesHandler::ApplyBakedProbes(const std::vector<Platform::CScene*>& loadedScenes, const Platform::CScene* activeScene)
{
    if (std::any_of(loadedScenes.begin(), loadedScenes.end(),
                    [](const Platform::CScene* scene) { return Detail::RecentresItsMap(*scene); }))
    {
        return;
    }
    // A mission's active scene is the shared gameplay scene, which has no probes of its own; its location's probes
    // are the ones that match the level, so the first loaded scene with probes stands in for it.
    auto baked = activeScene ? Platform::CLightProbes::Baked(*activeScene) : nullptr;
    for (auto scene = loadedScenes.begin(); !baked && scene != loadedScenes.end(); ++scene)
    {
        baked = Platform::CLightProbes::Baked(**scene);
    }
    if (!baked)
    {
        return;
    }
    Platform::CLightProbes::SetCurrent(std::move(baked));
    RefreshRenderers();
}

void CSceneLightProbesHandler::RefreshRenderers()
{
    // Every renderer enabled now lies in a loaded scene; the others bind when they are enabled.
    const std::vector<Platform::CMeshRenderer*> renderers = Platform::CEnabledComponents<Platform::CMeshRenderer>::All();
    for (Platform::CMeshRenderer* renderer : renderers)
    {
        const Platform::ELightProbeUsage usage = renderer->LightProbeUsage();
        if (usage == Platform::ELightProbeUsage::Off)
        {
            continue;
        }
        renderer->SetLightProbeUsage(Platform::ELightProbeUsage::Off);
        renderer->SetLightProbeUsage(usage);
    }
}

} // namespace Morvik
