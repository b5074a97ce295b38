#pragma once

#include "platform/core/Errors.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace Platform
{

/// The first component of the class anywhere in the scene, switched off or not, walking the roots in order and
/// each tree depth first; null when there is none.
template <class T>
T* FindInScene(const CScene& scene)
{
    for (CObject* root : scene.Roots())
    {
        if (auto* found = root->GetComponentInChildren<T>(true))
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
