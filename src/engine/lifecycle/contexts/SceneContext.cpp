/*
 * Chooses a parent for the scene's container, creates the container, and later injects the scene's
 * objects from it. Run has to precede Resolve, which uses the container and bindings that Run
 * made.
 */
#include "engine/lifecycle/contexts/SceneContext.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/SceneObjectsCrawler.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CSceneContext);

Platform::CContainer& CSceneContext::ParentContainer(Platform::CContainer& fallback) const
{
    if (!CEngineHost::HasCurrent())
    {
        return fallback;
    }
    auto& scenes = CEngineHost::Current().Scenes();
    // List order decides. With A and B listed, and A loaded but its context still without a
    // container, the result is B's container.
    for (const auto& name : _parentScenes)
    {
        const Platform::CScene* scene = scenes.Find(name);
        // A scene that lists itself is passed over, since its container cannot be its own parent.
        if (!scene || scene == &Scene())
        {
            continue;
        }
        if (auto* context = OrvaneFramework::CSceneObjectsCrawler::FindSceneContext(*scene); context && context->HasContainer())
        {
            return context->Container();
        }
    }
    return fallback;
}

void CSceneContext::Run(Platform::CContainer& parent)
{
    CreateContainer(&parent, Scene().Name());
    InstallBindings();
}

void CSceneContext::Resolve(const Platform::CObject* skippedRoot)
{
    ResolveRootsAndQueue();
    auto& container = Container();
    for (auto* root : Scene().Roots())
    {
        if (root == skippedRoot)
        {
            continue;
        }
        for (auto* component : root->GetComponentsInChildren<Platform::CComponent>(true))
        {
            // An earlier injection may have destroyed it.
            if (component->IsAlive())
            {
                container.Inject(*component);
            }
        }
    }
}

} // namespace OrvaneEngine
