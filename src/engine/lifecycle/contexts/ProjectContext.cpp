/*
 * Finds or creates the project context and sets it up in stages. Ensure only yields the component;
 * EnsureInstalled then makes its container, and ResolveRoots, which has no guard of its own, must
 * come after that.
 */
#include "engine/lifecycle/contexts/ProjectContext.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneQueries.h"
#include "engine/lifecycle/EngineHost.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CProjectContext);

namespace
{

CProjectContext* FindLoadedProjectContext(Platform::CSceneManager& scenes)
{
    for (auto* scene : scenes.Scenes())
    {
        if (auto* found = Platform::FindInScene<CProjectContext>(*scene))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace

CProjectContext& CProjectContext::Ensure(CEngineHost& host)
{
    CProjectContext* context = FindLoadedProjectContext(host.Scenes());
    if (!context)
    {
        auto& scene = host.Scenes().Persistent();
        if (const auto* stored = host.Resources().FindTemplate(ObjectName))
        {
            context = &Platform::CloneObject(*stored, nullptr, scene).RequireComponent<CProjectContext>();
        }
        else
        {
            context = &scene.CreateObject(std::string(ObjectName)).AddComponent<CProjectContext>();
        }
    }
    // A context found in an ordinary loaded scene needs this too, or it would go away with that
    // scene.
    host.Scenes().KeepAcrossLoads(context->Object());
    return *context;
}

void CProjectContext::EnsureInstalled()
{
    if (_installed)
    {
        return;
    }
    // Set before the work, so a nested call made while the installers run returns at once instead
    // of creating a second container.
    _installed = true;
    CreateContainer(nullptr, {});
    InstallBindings();
}

void CProjectContext::ResolveRoots()
{
    ResolveRootsAndQueue();
}

} // namespace OrvaneEngine
