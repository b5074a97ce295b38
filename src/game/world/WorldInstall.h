#pragma once

#include "platform/di/Container.h"
#include "platform/scene/SceneQueries.h"

namespace Morvik
{

/// Binds a scene's component as an instance, unless the container binds the class itself already.
template <class T>
void BindInstanceOnce(Platform::CContainer& container, T& instance)
{
    if (!container.HasBinding(typeid(T), false))
    {
        container.Bind<T>().FromInstance(instance);
    }
}

/// Binds the scene's first component of the class, where it holds one, as BindInstanceOnce does.
template <class T>
void BindSceneInstance(Platform::CContainer& container, Platform::CScene& scene)
{
    if (T* found = Platform::FindInScene<T>(scene))
    {
        BindInstanceOnce(container, *found);
    }
}

/// A gameplay scene's container: the mission world and the player's shots. The play-mode scene (it holds the mission
/// clock) gets the shot queries, shot alerts, point handler, player health and target, and the effect, impact and damage
/// pop-up collections; every gameplay scene gets its own pools (effects, impacts, pop-ups, items), player rotation,
/// pathfinding graph, shot bounds and waypoints where the scene holds them. Scene instances another feature has bound
/// already are left as they are.
void InstallMissionWorld(Platform::CContainer& container, Platform::CScene& scene);

/// The process's physics layer table; the project installs it once before any scene loads.
void InstallPhysicsLayers();

} // namespace Morvik
