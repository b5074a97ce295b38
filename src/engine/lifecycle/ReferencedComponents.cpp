#include "engine/lifecycle/ReferencedComponents.h"

#include <algorithm>

namespace OrvaneEngine::OrvaneFramework
{

void CReferencedComponents::Add(const SFrameworkComponentRef& component, const std::string& parentSceneName)
{
    _tickableManager->Add(component);
    if (component.As<IReferencedComponent>() && !parentSceneName.empty())
    {
        _objectsByScene[parentSceneName].push_back(component);
    }
}

void CReferencedComponents::TearDown(const SFrameworkComponentRef& component)
{
    // An object destroyed by other means is only forgotten: its memory may be gone.
    if (!component.IsAlive())
    {
        return;
    }
    if (auto* tickable = component.As<ITickable>())
    {
        _tickableManager->Remove(*tickable);
    }
    if (auto* destroyable = component.As<IDestroyable>())
    {
        destroyable->OnObjectDestroy();
    }
}

void CReferencedComponents::Remove(const std::vector<IOrvaneFrameworkComponent*>& components, const std::string& parentSceneName)
{
    if (!_objectsByScene.Find(parentSceneName))
    {
        return;
    }
    // From the last entry down, looking the list up again each step: a destroy callback may register or remove others.
    for (std::size_t i = _objectsByScene.At(parentSceneName).size(); i-- > 0;)
    {
        const auto& list = _objectsByScene.At(parentSceneName);
        if (i >= list.size() || std::find(components.begin(), components.end(), list[i].Component) == components.end())
        {
            continue;
        }
        SFrameworkComponentRef entry = list[i];
        TearDown(entry);
        auto& after = _objectsByScene.At(parentSceneName);
        auto found =
            std::find_if(after.begin(), after.end(), [&](const SFrameworkComponentRef& e) { return e.Component == entry.Component; });
        if (found != after.end())
        {
            after.erase(found);
        }
    }
}

void CReferencedComponents::DestroyScene(const std::string& parentSceneName)
{
    if (!_objectsByScene.Find(parentSceneName))
    {
        return;
    }
    // Looked up again each step: a destroy callback may register components, which adds to the map.
    for (std::size_t i = 0; i < _objectsByScene.At(parentSceneName).size(); ++i)
    {
        SFrameworkComponentRef entry = _objectsByScene.At(parentSceneName)[i];
        TearDown(entry);
    }
    _objectsByScene.At(parentSceneName).clear();
}

void CReferencedComponents::DestroyAll()
{
    for (const auto& sceneName : _objectsByScene.Keys())
    {
        DestroyScene(sceneName);
    }
}

std::size_t CReferencedComponents::CountFor(const std::string& parentSceneName) const
{
    const auto* list = _objectsByScene.Find(parentSceneName);
    return list ? list->size() : 0;
}

} // namespace OrvaneEngine::OrvaneFramework
