#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// Binds the agents' services in a gameplay scene's container: the agent factory and the agent bullet factory (singles),
/// and the scene's character model pool, which is made on its own object when the scene holds none.
void InstallActors(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
