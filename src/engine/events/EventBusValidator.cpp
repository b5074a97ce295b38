/*
 * Logs an error when a scene component outside the persistent scene subscribes to the root bus.
 */
#include "engine/events/EventBusValidator.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"

namespace OrvaneEngine
{

CEventBusValidator::CEventBusValidator(Platform::CSceneManager& sceneManager) : _sceneManager(sceneManager) {}

void CEventBusValidator::Validate(std::type_index, const Platform::CInjectable* receiver)
{
    // A null receiver, or one that is not a component, casts to null and passes silently, since it
    // has no scene to compare.
    auto* component = dynamic_cast<const Platform::CComponent*>(receiver);
    if (!component || &component->Scene() == &_sceneManager.Persistent())
    {
        return;
    }
    Platform::LogError("Non-persistent object {} is subscribing to root event bus. This can cause memory leaks.",
                       component->Object().Name());
}

} // namespace OrvaneEngine
