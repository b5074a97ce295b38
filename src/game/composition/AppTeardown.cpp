#include "game/composition/AppTeardown.h"

#include "platform/app/Application.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "game/modes/bundles/MorvikBundleManager.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/modes/scenes/SceneManager.h"

namespace Morvik
{

Platform::CContainer& CAppTeardown::Project() const
{
    return OrvaneEngine::CProjectContext::Ensure(_host).Container();
}

void CAppTeardown::KeepAcrossSceneLoads(Platform::CObject& root)
{
    _host.Scenes().KeepAcrossLoads(root);
}

void CAppTeardown::KillAllTweens()
{
    _application.Tweens().KillAll(false);
}

Platform::CTask<> CAppTeardown::LoadBlankScene()
{
    // Scenes are built in the frame they are asked for, so there is nothing to wait for.
    Project().Resolve<CSceneBuilders>().Load(CSceneManager::BlankSceneName, ESceneLoadMode::Single);
    return Platform::CompletedTask();
}

void CAppTeardown::DestroyAllSceneObjects(const Platform::CObject& kept)
{
    // The loaded scenes; the persistent one, which survives loads, goes in a step of its own.
    for (Platform::CScene* scene : _host.Scenes().Scenes())
    {
        if (scene == &_host.Scenes().Persistent())
        {
            continue;
        }
        for (Platform::CObject* root : scene->Roots())
        {
            if (root != &kept && !root->IsDestroyed())
            {
                root->Destroy();
            }
        }
    }
}

void CAppTeardown::DestroyPersistentScene(const Platform::CObject& kept)
{
    // The project context goes here with the rest, so that nothing of the project (the scene manager's loads among
    // it) outlives the framework it calls.
    for (Platform::CObject* root : kept.Scene().Roots())
    {
        if (root != &kept && !root->IsDestroyed())
        {
            root->Destroy();
        }
    }
}

void CAppTeardown::UnloadAllBundles()
{
    // The bundles went with the project context and its bundle manager, unless something kept the context.
    if (!FindProjectContext())
    {
        return;
    }
    auto& bundles = Project().Resolve<OrvaneEngine::IBundleManager>();
    for (std::int32_t bundleId : Project().Resolve<IMorvikBundleManager>().GetAllBundles())
    {
        if (bundles.IsBundleLoaded(bundleId))
        {
            bundles.UnloadBundle(bundleId, true);
        }
    }
}

OrvaneEngine::CProjectContext* CAppTeardown::FindProjectContext() const
{
    // Looked for among the loaded scenes: asking the host for it would make a new one once it is gone.
    for (Platform::CScene* scene : _host.Scenes().Scenes())
    {
        for (Platform::CObject* root : scene->Roots())
        {
            if (root->IsDestroyed())
            {
                continue;
            }
            if (auto* context = root->GetComponentInChildren<OrvaneEngine::CProjectContext>(true))
            {
                return context;
            }
        }
    }
    return nullptr;
}

void CAppTeardown::DestroyProjectContext()
{
    if (auto* context = FindProjectContext())
    {
        context->Object().Destroy();
    }
}

Platform::CTask<> CAppTeardown::UnloadUnusedAssets()
{
    // Assets are shared by those who use them and go with their last user.
    return Platform::CompletedTask();
}

void CAppTeardown::Quit()
{
    _application.RequestQuit();
}

} // namespace Morvik
