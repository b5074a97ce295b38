#include "engine/lifecycle/SceneObjectsCrawler.h"

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneQueries.h"
#include "engine/lifecycle/contexts/SceneContext.h"

#include <deque>

namespace OrvaneEngine::OrvaneFramework
{

CSceneContext* CSceneObjectsCrawler::FindSceneContext(const Platform::CScene& scene)
{
    return Platform::FindInScene<CSceneContext>(scene, false);
}

std::vector<IOrvaneFrameworkComponent*> CSceneObjectsCrawler::GetAllObjectsInTree(const Platform::CObject& root)
{
    return root.GetComponentsInChildren<IOrvaneFrameworkComponent>(true);
}

std::vector<IOrvaneFrameworkComponent*> CSceneObjectsCrawler::GetAllObjectsInScene(const Platform::CScene& scene,
                                                                                   const Platform::CObject* skippedRoot)
{
    std::vector<IOrvaneFrameworkComponent*> all;
    for (auto* root : scene.Roots())
    {
        if (root == skippedRoot)
        {
            continue;
        }
        for (auto* component : GetAllObjectsInTree(*root))
        {
            all.push_back(component);
        }
    }
    FindAllChildComponents(all);
    return all;
}

void CSceneObjectsCrawler::FindAllChildComponents(std::vector<IOrvaneFrameworkComponent*>& list)
{
    std::deque<IOrvaneFrameworkComponent*> work(list.begin(), list.end());
    while (!work.empty())
    {
        if (auto* parent = dynamic_cast<IIHaveChildFrameworkComponents*>(work.front()))
        {
            for (auto* child : parent->GetChildFrameworkComponents())
            {
                list.push_back(child);
                work.push_back(child);
            }
        }
        work.pop_front();
    }
}

} // namespace OrvaneEngine::OrvaneFramework
