#include "engine/lifecycle/SceneContext.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CSceneContext);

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
