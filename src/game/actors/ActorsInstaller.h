#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// Binds the actors' pools that a gameplay scene holds (ragdolls, parachutes, vehicles), after the world's own; the
/// play-mode scene (it holds the mission clock) also gets the ragdoll collection, the actors' pools as the mission
/// warms and empties them, and the mission's pools loader.
void InstallActorsWorld(Platform::CContainer& container, Platform::CScene& scene);
/// Binds the agents' services in the play-mode scene's container, after the mission's: the agent factory and the agent
/// bullet factory (singles), the scene's character model pool, which is made on its own object when the scene holds
/// none, and the vehicle collection with the vehicle factory where the scene holds the vehicle pool.
void InstallActors(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
