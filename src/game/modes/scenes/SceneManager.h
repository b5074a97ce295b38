#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/modes/scenes/SceneLoadingTasksBuffer.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CEventSystem;
class IEventBus;
namespace OrvaneFramework
{
class COrvaneFramework;
}
} // namespace OrvaneEngine

namespace Platform
{
class CGraphicsQuality;
class CRenderer;
class CScene;
} // namespace Platform

namespace Morvik
{

namespace Detail
{
class CSceneHooks;
}

class CResourceConfigs;
class CWaitingScreenProvider;
struct CSceneConfig;
enum class ESceneId : int;

/// Loads, re-activates, switches off and unloads the scenes the game is made of, each as its scene config says,
/// keeps its own list of the loaded ones, announces every scene it loads or drops, and resets the game to the blank
/// scene for a restart. Connecting-scene jobs run one at a time through its task buffer.
class CSceneManager final : public Platform::CLifetimeOwner,
                            public OrvaneEngine::OrvaneFramework::IInitializable,
                            public OrvaneEngine::OrvaneFramework::IDestroyable
{
public:
    static constexpr const char* BlankSceneName = "_Blank";

    CSceneManager(CSceneBuilders& sceneBuilders, CWaitingScreenProvider& waitingScreenProvider,
                  OrvaneEngine::OrvaneFramework::COrvaneFramework& framework, OrvaneEngine::CEventSystem& eventSystem,
                  CResourceConfigs& resourceConfigs, OrvaneEngine::IEventBus& eventBus);
    ~CSceneManager() override;

    /// Optional: where a scene's shadow override goes, and whose models and textures are let go once their scenes are.
    void Inject(Platform::CGraphicsQuality* graphicsQuality, Platform::CRenderer* renderer)
    {
        _graphicsQuality = graphicsQuality;
        _renderer = renderer;
    }

    void Initialize() override;
    void OnObjectDestroy() override;

    /// Queues the restart: reset, the connecting scene alone, then the root bus without the scenes' buses.
    void LoadConnectingScene();
    void UnloadConnectingScene();
    Platform::CTask<> LoadBaseSceneAsync();
    Platform::CTask<> LoadSceneAsync(ESceneId sceneId, ESceneLoadMode mode);
    Platform::CTask<> LoadScenesAsync(std::vector<ESceneId> sceneIds, ESceneLoadMode mode);
    Platform::CTask<> UnloadSceneAsync(ESceneId sceneId);
    /// Kills tweens, forgets the waiting screen, lets go of every input lock, tears every framework scene down and
    /// loads the blank scene alone.
    void ResetGame();
    void LoadMemoryTestScene();
    bool IsSceneLoaded(const std::string& sceneName) const;

    /// The loaded scenes by name, oldest first.
    const std::vector<std::string>& LoadedScenes() const { return _loadedScenes; }

private:
    Platform::CTask<> LoadOrActivateScene(ESceneId sceneId, ESceneLoadMode mode, bool isBatchSceneLoad);
    Platform::CTask<> UnloadUnusedScenesAsync(std::vector<ESceneId> requiredScenes);
    Platform::CTask<> RestartJob();
    const CSceneConfig& RequireConfig(ESceneId sceneId) const;
    /// Builds the scene, or, should that fail, unloads what was built of it and passes the error on.
    Platform::CScene& BuildScene(const std::string& name, ESceneLoadMode mode);
    void ApplySceneSettings(const CSceneConfig& config, Platform::CScene& scene);
    void OnEngineSceneLoaded(Platform::CScene& scene);
    void OnEngineSceneUnloading(Platform::CScene& scene);
    void ReleaseUnusedAssets();

    CSceneLoadingTasksBuffer _tasksBuffer;
    std::vector<std::string> _loadedScenes;
    CSceneBuilders& _sceneBuilders;
    CWaitingScreenProvider& _waitingScreenProvider;
    OrvaneEngine::OrvaneFramework::COrvaneFramework& _framework;
    OrvaneEngine::CEventSystem& _eventSystem;
    CResourceConfigs& _resourceConfigs;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<Platform::CGraphicsQuality> _graphicsQuality;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
    /// Owns the engine hooks, so that they end at OnObjectDestroy and not only with the manager.
    std::unique_ptr<Detail::CSceneHooks> _hooks;
};

} // namespace Morvik
