#include "engine/lifecycle/OrvaneFrameworkInvoker.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFramework.h"

namespace OrvaneEngine::OrvaneFramework
{

namespace
{

COrvaneFramework* FindActiveFramework(const Platform::CSceneManager& scenes)
{
    for (auto* scene : scenes.Scenes())
    {
        for (auto* root : scene->Roots())
        {
            if (auto* found = root->GetComponentInChildren<COrvaneFramework>(false); found && found->IsActiveAndEnabled())
            {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

COrvaneFramework& COrvaneFrameworkInvoker::EnsureExistence()
{
    auto& host = CEngineHost::Current();
    if (auto* existing = FindActiveFramework(host.Scenes()))
    {
        return *existing;
    }
    if (const auto* stored = host.Resources().FindTemplate(COrvaneFramework::ObjectName))
    {
        return Platform::CloneObject(*stored, nullptr, host.ActiveScene()).RequireComponent<COrvaneFramework>();
    }
    auto& object = host.ActiveScene().CreateObject(std::string(COrvaneFramework::ObjectName));
    return object.AddComponent<COrvaneFramework>();
}

} // namespace OrvaneEngine::OrvaneFramework
