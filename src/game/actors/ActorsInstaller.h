#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

class CCharacterModelPool;

/// Binds the agents' services in the mission's gameplay-scene container: the agent factory and the agent bullet
/// factory (singles), and the scene's character model pool as an instance.
void InstallActors(Platform::CContainer& container, CCharacterModelPool& characterModelPool);

} // namespace Morvik
