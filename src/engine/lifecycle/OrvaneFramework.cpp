/*
 * Runs the lifecycle of injected objects, first for the project context, then scene by scene. A
 * hook on the project's and the scene contexts' containers brings injected objects to Process,
 * which constructs them, injects their children, registers them for tear-down and queues their
 * Initialize. A project or scene pass opens before the injections and Execute closes it after
 * them, so Initialize finds the batch already injected. Awake must come before Start, as it finds
 * the host the rest relies on.
 */
#include "engine/lifecycle/OrvaneFramework.h"

#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/logging/EngineReadableException.h"

namespace OrvaneEngine::OrvaneFramework
{

REGISTER_COMPONENT(COrvaneFramework);

namespace
{

void LogReadable(std::exception_ptr error)
{
    Platform::LogError("{}", CEngineReadableException(std::move(error)).ToString());
}

} // namespace

void COrvaneFramework::Awake()
{
    // Throws when no host has been made, so the application must make one before this component
    // wakes.
    _host = &CEngineHost::Current();
    _host->Scenes().KeepAcrossLoads(Object());
    _host->Loop().AddPhaseWork(Platform::EFramePhase::Update, *this, [this] { _tickableManager.Tick(); });
}

// The order matters: the script order must be ready before the first batch is sorted, and the
// scenes need the project container.
void COrvaneFramework::Start()
{
    _initializableManager.Initialize();
    InitializeProjectContext();
    InitializeLoadedScenes();
}

Platform::CContainer& COrvaneFramework::ProjectContainer() const
{
    return _projectContext->Container();
}

void COrvaneFramework::InitializeProjectContext()
{
    _initializableManager.StartInitializationScope();
    auto& project = CProjectContext::Ensure(*_host);
    _projectContext = project;
    project.EnsureInstalled();
    auto& container = project.Container();
    // Must precede the injections below: without the hook, the objects would get their services
    // but no Construct, registration or Initialize.
    HookContainer(container);
    container.Bind<COrvaneFramework>().FromInstance(*this);
    container.Inject(*this);
    for (auto* component : project.Object().GetComponentsInChildren<Platform::CComponent>(true))
    {
        container.Inject(*component);
    }
    project.ResolveRoots();
    _initializableManager.Execute();
}

void COrvaneFramework::InitializeLoadedScenes()
{
    auto& scenes = _host->Scenes();
    OnNewScene(Scene());
    // The list is taken once: scenes that load meanwhile are announced, and so initialized, on their own.
    for (auto* scene : scenes.Scenes())
    {
        if (scene != &scenes.Persistent())
        {
            OnNewScene(*scene);
        }
    }
    scenes.SceneLoaded.Connect(*this, [this](Platform::CScene& scene) { OnNewScene(scene); });
    scenes.SceneUnloading.Connect(*this, [this](Platform::CScene& scene) { DestroyScene(scene.Name()); });
}

void COrvaneFramework::InitializeBuiltScene(Platform::CScene& scene)
{
    // A framework that has not started yet initializes every scene there is when it starts, this one included.
    if (_projectContext)
    {
        OnNewScene(scene);
    }
}

// An error ends the work on this scene only; it is logged, and InitializeLoadedScenes goes on to
// the next scene.
void COrvaneFramework::OnNewScene(Platform::CScene& scene)
{
    try
    {
        InitializeScene(scene);
    }
    catch (...)
    {
        LogReadable(std::current_exception());
    }
}

// A scene with a context is injected from that context's container, other scenes straight from the
// project's. The context's token given to the hook lets plain objects injected there count as dead
// once the context goes.
void COrvaneFramework::InitializeScene(Platform::CScene& scene)
{
    _initializableManager.StartInitializationScope();
    const Platform::CObject* projectObject = &_projectContext->Object();
    Platform::CContainer* container = &ProjectContainer();
    if (auto* context = CSceneObjectsCrawler::FindSceneContext(scene))
    {
        context->Run(context->ParentContainer(*container));
        HookContainer(context->Container(), context);
        context->Resolve(projectObject);
        container = &context->Container();
    }
    // Life tokens are taken before the first injection, while the pointers are still good;
    // afterwards the token, not the pointer, tells whether a component remains.
    std::vector<SFrameworkComponentRef> found;
    for (auto* component : CSceneObjectsCrawler::GetAllObjectsInScene(scene, projectObject))
    {
        found.push_back(SFrameworkComponentRef::Of(*component));
    }
    for (const auto& component : found)
    {
        // A Construct or a child may have destroyed an object that was found earlier.
        if (component.IsAlive())
        {
            container->Inject(*component.Component);
        }
    }
    _initializableManager.Execute();
}

void COrvaneFramework::HookContainer(Platform::CContainer& container, const Platform::CLifetimeOwner* owner)
{
    std::shared_ptr<Platform::SLifeToken> ownerToken = owner ? owner->Lifetime().Token() : nullptr;
    container.AddInjectionHook(
        [framework = Platform::CRef<COrvaneFramework>(this), ownerToken](const Platform::SInjected& injected, Platform::CContainer& from)
        {
            // A container may outlive the framework at the very end of the process.
            if (auto* alive = framework.Get())
            {
                alive->OnInjected(injected, from, ownerToken);
            }
        });
}

void COrvaneFramework::OnContainerInjectsObject(const Platform::SInjected& injected, Platform::CContainer& container)
{
    OnInjected(injected, container, nullptr);
}

void COrvaneFramework::OnInjected(const Platform::SInjected& injected, Platform::CContainer& container,
                                  const std::shared_ptr<Platform::SLifeToken>& ownerToken)
{
    auto* component = injected.As<IOrvaneFrameworkComponent>();
    if (!component)
    {
        return;
    }
    // A plain object lives by the parent that lists it, else by the context whose container injects it.
    auto fallback = _parentTokens.empty() ? ownerToken : _parentTokens.back();
    Process(SFrameworkComponentRef::Of(*component, fallback), container);
}

void COrvaneFramework::TryProcessOrvaneComponent(IOrvaneFrameworkComponent& object, Platform::CContainer& container)
{
    Process(SFrameworkComponentRef::Of(object), container);
}

// Injecting a child comes back here through the container's hook before the parent is queued. A
// parent P with children A and B is constructed in the order P, A, B, but queued as A, B, P, so
// with equal script orders the children initialize first.
void COrvaneFramework::Process(const SFrameworkComponentRef& component, Platform::CContainer& container)
{
    CConstructablesManager::TryConstruct(*component.Component);
    if (auto* parent = component.As<IIHaveChildFrameworkComponents>())
    {
        auto children = parent->GetChildFrameworkComponents();
        _parentTokens.push_back(component.Token);
        // Pops even when a child's injection throws; a leftover token would tie later plain
        // objects to the wrong parent.
        Platform::CScopeGuard popParent([this] { _parentTokens.pop_back(); });
        for (std::size_t i = 0; i < children.size(); ++i)
        {
            container.Inject(*children[i]);
        }
    }
    // Registered before the Add below, which may run Initialize at once when no scope is open.
    _referencedComponents.Add(component, container.SceneName());
    _initializableManager.Add(component);
}

void COrvaneFramework::DestroyScene(const std::string& sceneName)
{
    _referencedComponents.DestroyScene(sceneName);
}

void COrvaneFramework::DestroyAllScenes()
{
    _referencedComponents.DestroyAll();
}

void COrvaneFramework::RemoveSceneObjectReferences(Platform::CObject& sceneObject, const std::string& parentSceneName)
{
    _referencedComponents.Remove(CSceneObjectsCrawler::GetAllObjectsInTree(sceneObject), parentSceneName);
}

// Injects a fresh copy under a template scope, so no component's Initialize runs until the copy's
// injections are finished. When called inside another open template scope, initialization waits
// for the outer one to close as well.
void COrvaneFramework::InjectNewSceneObjectInstance(Platform::CObject& object, Platform::CContainer& container)
{
    // Any object serves as the scope's key; this one is unique while the scope is open.
    const char key = 0;
    _initializableManager.StartTemplateInitializationScope(&key);
    try
    {
        // Every component of the copy, as a scene's context injects its scene: plain components (an animator, a
        // rifle's sway) take their services too, not only the framework's.
        for (auto* component : object.GetComponentsInChildren<Platform::CComponent>(true))
        {
            if (component->IsAlive())
            {
                container.Inject(*component);
            }
        }
    }
    catch (...)
    {
        LogReadable(std::current_exception());
    }
    // Reached after a failed injection too: a key left behind would keep later initializables
    // waiting in the template queue.
    _initializableManager.StopTemplateInitializationScope(&key);
}

} // namespace OrvaneEngine::OrvaneFramework
