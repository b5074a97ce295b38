#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace Platform
{

/// The first component of the class anywhere in the scene, walking the roots in order and each tree depth first; null
/// when there is none. It looks inside switched-off objects too, unless includeInactive is false.
template <class T>
T* FindInScene(const CScene& scene, bool includeInactive = true)
{
    for (CObject* root : scene.Roots())
    {
        if (auto* found = root->GetComponentInChildren<T>(includeInactive))
        {
            return found;
        }
    }
    return nullptr;
}

/// As FindInScene, for what the scene must hold: throws std::logic_error naming the scene and the class.
template <class T>
T& RequireInScene(const CScene& scene)
{
    if (T* found = FindInScene<T>(scene))
    {
        return *found;
    }
    throw std::logic_error("the scene " + scene.Name() + " has no " + TypeName<T>());
}

} // namespace Platform
