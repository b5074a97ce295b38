#include "game/modes/scenes/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/reset/ResetGameSignal.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/modes/WaitingScreenProvider.h"
#include "game/modes/Waits.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Morvik
{

namespace Detail
{
/// Owns the scene manager's engine hooks apart from the manager itself.
class CSceneHooks final : public Platform::CLifetimeOwner
{
};

bool AnyRootActive(const Platform::CScene& scene)
{
    auto roots = scene.Roots();
    return std::ranges::any_of(roots, [](const Platform::CObject* root) { return root->ActiveSelf(); });
}

void SetRootsActive(const Platform::CScene& scene, bool active)
{
    for (auto* root : scene.Roots())
    {
        root->SetActive(active);
    }
}
} // namespace Detail

CSceneManager::CSceneManager(CSceneBuilders& sceneBuilders, CWaitingScreenProvider& waitingScreenProvider,
                             OrvaneEngine::OrvaneFramework::COrvaneFramework& framework, OrvaneEngine::CEventSystem& eventSystem,
                             CResourceConfigs& resourceConfigs, OrvaneEngine::IEventBus& eventBus)
    : _sceneBuilders(sceneBuilders),
      _waitingScreenProvider(waitingScreenProvider),
      _framework(framework),
      _eventSystem(eventSystem),
      _resourceConfigs(resourceConfigs),
      _eventBus(eventBus)
{
}

CSceneManager::~CSceneManager() = default;

void CSceneManager::Initialize()
{
    _hooks = std::make_unique<Detail::CSceneHooks>();
    auto& scenes = _sceneBuilders.Scenes();
    scenes.SceneLoaded.Connect(*_hooks, [this](Platform::CScene& scene) { OnEngineSceneLoaded(scene); });
    scenes.SceneUnloading.Connect(*_hooks, [this](Platform::CScene& scene) { OnEngineSceneUnloading(scene); });
    if (auto* active = scenes.ActiveScene(); active && active != &scenes.Persistent())
    {
        OnEngineSceneLoaded(*active);
    }
    // A reset, for an exit or a restart, takes the game back to the empty scene at once.
    _eventBus.Subscribe<OrvaneEngine::CResetGameSignal>(*this, [this](const OrvaneEngine::CResetGameSignal&) { ResetGame(); });
}

void CSceneManager::OnObjectDestroy()
{
    _hooks.reset();
    _loadedScenes.clear();
}

void CSceneManager::OnEngineSceneLoaded(Platform::CScene& scene)
{
    if (!IsSceneLoaded(scene.Name()))
    {
        _loadedScenes.push_back(scene.Name());
    }
}

void CSceneManager::OnEngineSceneUnloading(Platform::CScene& scene)
{
    std::erase(_loadedScenes, scene.Name());
}

bool CSceneManager::IsSceneLoaded(const std::string& sceneName) const
{
    return std::ranges::find(_loadedScenes, sceneName) != _loadedScenes.end();
}

const CSceneConfig& CSceneManager::RequireConfig(ESceneId sceneId) const
{
    const auto* config = _resourceConfigs.GetSceneConfig(sceneId);
    if (!config)
    {
        throw std::runtime_error(Platform::Format("Scene config not found: {0}", Platform::EnumName(sceneId)));
    }
    return *config;
}

void CSceneManager::LoadConnectingScene()
{
    _tasksBuffer.Enqueue([this] { return RestartJob(); });
}

void CSceneManager::UnloadConnectingScene()
{
    _tasksBuffer.Enqueue([this] { return UnloadSceneAsync(ESceneId::Connecting); });
}

Platform::CTask<> CSceneManager::LoadBaseSceneAsync()
{
    return LoadSceneAsync(ESceneId::Base, ESceneLoadMode::Additive);
}

Platform::CTask<> CSceneManager::LoadOrActivateScene(ESceneId sceneId, ESceneLoadMode mode, bool isBatchSceneLoad)
{
    _eventBus.Send(CLoadingProgressSignal(0.5f, ELoadingStep::LoadingScenes));
    const CSceneConfig& config = RequireConfig(sceneId);
    const std::string name = config.SceneName();
    if (HasTag(config.Tags, ESceneTag::Reload) && IsSceneLoaded(name))
    {
        co_await UnloadSceneAsync(sceneId);
    }
    if (IsSceneLoaded(name) && mode == ESceneLoadMode::Additive)
    {
        if (auto* scene = _sceneBuilders.Scenes().Find(name))
        {
            if (!Detail::AnyRootActive(*scene))
            {
                if (isBatchSceneLoad)
                {
                    _eventBus.Send(CSceneLoadedSignal(sceneId));
                }
                Detail::SetRootsActive(*scene, true);
            }
            ApplySceneSettings(config, *scene);
        }
        co_return;
    }
    // Like any engine scene load, this one completes in a later frame, never inside the call (which may come from
    // a delivery on the bus, whose walk a new scene's bus must not join).
    co_await Platform::NextFrame();
    auto& scene = BuildScene(name, mode);
    if (isBatchSceneLoad)
    {
        _eventBus.Send(CSceneLoadedSignal(sceneId));
    }
    ApplySceneSettings(config, scene);
    co_await Platform::NextFrame();
}

Platform::CScene& CSceneManager::BuildScene(const std::string& name, ESceneLoadMode mode)
{
    try
    {
        return _sceneBuilders.Load(name, mode);
    }
    catch (...)
    {
        // A file of the scene could not be read part-way through: what was built of it goes with the error.
        _sceneBuilders.Unload(name);
        throw;
    }
}

void CSceneManager::ApplySceneSettings(const CSceneConfig& config, Platform::CScene& scene)
{
    const auto& quality = config.QualitySettingsOverride;
    if (quality.OverrideSettings && _graphicsQuality)
    {
        auto settings = _graphicsQuality->Settings();
        settings.ShadowDistance = quality.EnableShadows ? quality.MaxShadowDistance : 0.0f;
        _graphicsQuality->SetSettings(settings);
    }
    if (config.SetSceneAsActiveSceneAfterActivation)
    {
        _sceneBuilders.Scenes().SetActiveScene(scene);
    }
}

Platform::CTask<> CSceneManager::LoadSceneAsync(ESceneId sceneId, ESceneLoadMode mode)
{
    co_await Platform::NextFrame();
    co_await LoadOrActivateScene(sceneId, mode, false);
    co_await Platform::NextFrame();
    co_await UnloadUnusedScenesAsync({sceneId});
    ReleaseUnusedAssets();
    _eventBus.Send(CSceneLoadedSignal(sceneId));
}

Platform::CTask<> CSceneManager::LoadScenesAsync(std::vector<ESceneId> sceneIds, ESceneLoadMode mode)
{
    // The scenes this batch builds afresh, dropped again should a later one fail: a batch loads whole or not at all.
    std::vector<ESceneId> built;
    std::exception_ptr failure;
    try
    {
        for (auto sceneId : sceneIds)
        {
            const CSceneConfig& config = RequireConfig(sceneId);
            if (mode == ESceneLoadMode::Single || HasTag(config.Tags, ESceneTag::Reload) || !IsSceneLoaded(config.SceneName()))
            {
                built.push_back(sceneId);
            }
            co_await LoadOrActivateScene(sceneId, mode, true);
        }
    }
    catch (const Platform::CTaskCancelled&)
    {
        throw;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        for (auto sceneId : built)
        {
            if (IsSceneLoaded(RequireConfig(sceneId).SceneName()))
            {
                co_await UnloadSceneAsync(sceneId);
            }
        }
        co_await Platform::NextFrame();
        ReleaseUnusedAssets();
        std::rethrow_exception(failure);
    }
    co_await UnloadUnusedScenesAsync(sceneIds);
    ReleaseUnusedAssets();
}

Platform::CTask<> CSceneManager::UnloadUnusedScenesAsync(std::vector<ESceneId> requiredScenes)
{
    const auto loaded = _loadedScenes;
    for (const auto& name : loaded)
    {
        const CSceneConfig* config = nullptr;
        for (const auto& [id, candidate] : _resourceConfigs.Scenes)
        {
            if (candidate.SceneName() == name)
            {
                config = &candidate;
                break;
            }
        }
        if (!config)
        {
            throw std::runtime_error("No valid config found!");
        }
        if (std::ranges::find(requiredScenes, config->Id) != requiredScenes.end() || HasTag(config->Tags, ESceneTag::DoNotUnload))
        {
            continue;
        }
        if (HasTag(config->Tags, ESceneTag::DisableInsteadOfUnload))
        {
            auto* scene = _sceneBuilders.Scenes().Find(name);
            if (scene && Detail::AnyRootActive(*scene))
            {
                Detail::SetRootsActive(*scene, false);
                _eventBus.Send(CSceneUnloadedSignal(config->Id));
            }
            continue;
        }
        co_await UnloadSceneAsync(config->Id);
        co_await Platform::NextFrame();
    }
}

Platform::CTask<> CSceneManager::UnloadSceneAsync(ESceneId sceneId)
{
    const CSceneConfig& config = RequireConfig(sceneId);
    const std::string name = config.SceneName();
    _framework.DestroyScene(name);
    try
    {
        _sceneBuilders.Unload(name);
    }
    catch (const std::exception& error)
    {
        Platform::LogWarning("Unloading the scene {} failed: {}", name, error.what());
    }
    _eventBus.Send(CSceneUnloadedSignal(sceneId));
    return Platform::CompletedTask();
}

void CSceneManager::ReleaseUnusedAssets()
{
    // The bundles the last mode needed and this one does not were closed before its scenes went, so what was loaded
    // from them (the level's characters and vehicles, their pictures) stays until now; kept longer, a tour of the
    // levels would hold every one of them.
    Platform::CDevice::UnloadUnusedAssets();
    // The dropped scenes' objects went at the end of the frame before; the renderer still keeps every model and texture
    // it ever loaded, so a tour of the levels would hold all of them.
    if (_renderer)
    {
        _renderer->Assets().ReleaseUnused();
    }
    Platform::CDevice::ReturnFreedMemory();
}

void CSceneManager::ResetGame()
{
    if (Platform::CTweenRunner::HasCurrent())
    {
        Platform::CTweenRunner::Current().KillAll(false);
    }
    _waitingScreenProvider.SetWaitingScreen(nullptr);
    _eventSystem.ClearAll();
    _framework.DestroyAllScenes();
    _sceneBuilders.Load(BlankSceneName, ESceneLoadMode::Single);
}

void CSceneManager::LoadMemoryTestScene()
{
    ResetGame();
    ReleaseUnusedAssets();
}

Platform::CTask<> CSceneManager::RestartJob()
{
    co_await Platform::NextFrame();
    ResetGame();
    // The gone scenes' buses are dropped before the connecting scene loads: its boot may already have loaded the
    // base scene, whose bus must stay, by the time the load is awaited.
    _eventBus.Clear();
    co_await LoadSceneAsync(ESceneId::Connecting, ESceneLoadMode::Single);
}

} // namespace Morvik
