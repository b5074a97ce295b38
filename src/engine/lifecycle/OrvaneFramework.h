#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/di/Container.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/ConstructablesManager.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/lifecycle/InitializablesManager.h"
#include "engine/lifecycle/ReferencedComponents.h"
#include "engine/lifecycle/SceneObjectsCrawler.h"
#include "engine/lifecycle/ScriptExecutionOrder.h"
#include "engine/lifecycle/TickableManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class CObject;
class CScene;
} // namespace Platform

namespace OrvaneEngine
{
class CEngineHost;
class CProjectContext;
} // namespace OrvaneEngine

namespace OrvaneEngine::OrvaneFramework
{

/// The one persistent object per process that gives every framework component its lifecycle. It hooks every
/// container it meets, and for each framework component a container injects: constructs it, processes the
/// children it lists, registers it for the per-frame tick and for tear-down with its scene, and initializes it,
/// at once or when the open pass drains. It ticks the registered tickables once per frame, and tears a scene's
/// components down when the scene unloads.
class COrvaneFramework final : public Platform::CComponent
{
public:
    static constexpr CScriptExecutionModifiedOrder ExecutionOrder{-25000};
    static constexpr std::string_view ObjectName = "ProjectOrvaneFramework";

    /// Unticks the scene's components and tells them, in registration order.
    void DestroyScene(const std::string& sceneName);
    void DestroyAllScenes();
    /// Unticks and tells the framework components of one object tree, last registered first.
    void RemoveSceneObjectReferences(Platform::CObject& sceneObject, const std::string& parentSceneName);
    /// Processes an object that code made itself, exactly as the injection hook would, with the container's scene name.
    void TryProcessOrvaneComponent(IOrvaneFrameworkComponent& object, Platform::CContainer& container);
    /// Injects every framework component of a new object tree inside a template initialization scope; an injection
    /// error is logged and leaves the rest of the tree unprocessed.
    void InjectNewSceneObjectInstance(Platform::CObject& object, Platform::CContainer& container);
    /// Injects a plain object that lives by a token (a copied asset), so that it leaves the tick list when it goes.
    template <class T>
    void InjectLivingBy(T& object, Platform::CContainer& container, std::shared_ptr<Platform::SLifeToken> token)
    {
        _parentTokens.push_back(std::move(token));
        Platform::CScopeGuard popToken([this] { _parentTokens.pop_back(); });
        container.Inject(object);
    }
    /// The hook of every container the framework takes over.
    void OnContainerInjectsObject(const Platform::SInjected& injected, Platform::CContainer& container);
    /// Adds the hook to a container. Objects without a lifetime of their own that it injects live by the owner
    /// (the context that owns the container), so they leave the tick list when it ends.
    void HookContainer(Platform::CContainer& container, const Platform::CLifetimeOwner* owner = nullptr);

    /// Initializes a scene that code built over a running game, as an announced load would, without announcing it:
    /// a load's listeners take every loaded scene for one of the game's, and this one is none of them.
    void InitializeBuiltScene(Platform::CScene& scene);

    CInitializablesManager& InitializableManager() { return _initializableManager; }
    const CTickableManager& TickableManager() const { return _tickableManager; }
    const CReferencedComponents& ReferencedComponents() const { return _referencedComponents; }

protected:
    void Awake() override;
    void Start() override;

private:
    void InitializeProjectContext();
    void InitializeLoadedScenes();
    /// Initializes a scene's content, logging what it throws, so that the next scene still gets its turn.
    void OnNewScene(Platform::CScene& scene);
    void InitializeScene(Platform::CScene& scene);
    void OnInjected(const Platform::SInjected& injected, Platform::CContainer& container,
                    const std::shared_ptr<Platform::SLifeToken>& ownerToken);
    void Process(const SFrameworkComponentRef& component, Platform::CContainer& container);
    Platform::CContainer& ProjectContainer() const;

    CInitializablesManager _initializableManager;
    CTickableManager _tickableManager;
    CReferencedComponents _referencedComponents{_tickableManager};
    CEngineHost* _host = nullptr;
    Platform::CRef<CProjectContext> _projectContext;
    /// The tokens of the parents whose children are being processed, innermost last.
    std::vector<std::shared_ptr<Platform::SLifeToken>> _parentTokens;

    AUTHORED_FIELDS(COrvaneFramework, _initializableManager)
};

} // namespace OrvaneEngine::OrvaneFramework
