#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <vector>

namespace OrvaneEngine
{

/// Change-only activation of scene objects and behaviours, and component lookups that create what is missing.
/// Main thread only.
class CEngineObjectExtensions final
{
public:
    CEngineObjectExtensions() = delete;

    /// Sets the object's own active flag only when it differs, so nothing is notified for no change.
    static void SetActiveObject(Platform::CObject& sceneObject, bool state)
    {
        if (sceneObject.ActiveSelf() != state)
        {
            sceneObject.SetActive(state);
        }
    }

    /// Sets a behaviour's enabled flag only when it differs.
    static void SetActiveBehaviour(Platform::CComponent& component, bool state)
    {
        if (component.IsEnabled() != state)
        {
            component.SetEnabled(state);
        }
    }

    /// The object's component of type T, added when it has none.
    template <class T>
    static T& GetOrCreateComponent(Platform::CObject& sceneObject)
    {
        if (T* found = sceneObject.GetComponent<T>())
        {
            return *found;
        }
        return sceneObject.AddComponent<T>();
    }
    template <class T>
    static T& GetOrCreateComponent(Platform::CComponent& component)
    {
        return GetOrCreateComponent<T>(component.Object());
    }

    /// The first component of type T on the component's object, or null. The lookup allocates nothing.
    template <class T>
    static T* GetComponentNoAlloc(const Platform::CComponent& component)
    {
        return component.Object().GetComponent<T>();
    }

    /// The same, filling the caller's list with every such component (left filled) and answering the first.
    template <class T>
    static T* GetComponentNoAlloc(const Platform::CObject& sceneObject, std::vector<T*>& tempList)
    {
        tempList.clear();
        for (T* found : sceneObject.GetComponents<T>())
        {
            tempList.push_back(found);
        }
        return tempList.empty() ? nullptr : tempList.front();
    }
};

} // namespace OrvaneEngine
