#include "game/composition/AppTeardown.h"

#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/ProjectContext.h"
#include "game/modes/MorvikBundleManager.h"
#include "game/modes/SceneBuilders.h"
#include "game/modes/SceneManager.h"
#include "platform/app/Application.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"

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
    // The project context stays for the two steps after this one: its bundle manager unloads the bundles, and then
    // it goes itself.
    for (Platform::CObject* root : kept.Scene().Roots())
    {
        if (root != &kept && !root->IsDestroyed() && !root->GetComponent<OrvaneEngine::CProjectContext>())
        {
            root->Destroy();
        }
    }
}

void CAppTeardown::UnloadAllBundles()
{
    auto& bundles = Project().Resolve<OrvaneEngine::IBundleManager>();
    for (std::int32_t bundleId : Project().Resolve<IMorvikBundleManager>().GetAllBundles())
    {
        if (bundles.IsBundleLoaded(bundleId))
        {
            bundles.UnloadBundle(bundleId, true);
        }
    }
}

void CAppTeardown::DestroyProjectContext()
{
    // Found among the loaded scenes: asking the host for it would make a new one once it is gone.
    for (Platform::CScene* scene : _host.Scenes().Scenes())
    {
        for (Platform::CObject* root : scene->Roots())
        {
            if (!root->IsDestroyed() && root->GetComponentInChildren<OrvaneEngine::CProjectContext>(true))
            {
                root->Destroy();
            }
        }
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
