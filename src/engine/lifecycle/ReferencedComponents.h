#pragma once

#include "platform/core/OrderedMap.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/lifecycle/TickableManager.h"

#include <string>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{

/// The tear-down registry: per scene name, the referenced components in registration order, kept in step
/// with the tick list. A scene's list is made by its first registration and only ever emptied.
class CReferencedComponents
{
public:
    explicit CReferencedComponents(CTickableManager& tickableManager) : _tickableManager(&tickableManager) {}

    /// Ticks a tickable whatever the scene name; registers a referenced component under a non-empty scene name.
    void Add(const SFrameworkComponentRef& component, const std::string& parentSceneName);
    /// Unticks and tells the given components, last registered first, and forgets them.
    void Remove(const std::vector<IOrvaneFrameworkComponent*>& components, const std::string& parentSceneName);
    /// Unticks and tells every component of the scene in registration order, then empties its list.
    void DestroyScene(const std::string& parentSceneName);
    void DestroyAll();

    std::size_t CountFor(const std::string& parentSceneName) const;

private:
    void TearDown(const SFrameworkComponentRef& component);

    Platform::COrderedMap<std::string, std::vector<SFrameworkComponentRef>> _objectsByScene;
    CTickableManager* _tickableManager;
};

} // namespace OrvaneEngine::OrvaneFramework
