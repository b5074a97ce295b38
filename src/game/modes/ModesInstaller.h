#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

class CMorvikBundleManager;
class CSceneBuilders;

/// Project container: the scene manager and its companions, the waiting-screen provider, and the bundle manager
/// under both of its contracts.
void InstallSceneManagement(Platform::CContainer& container, CSceneBuilders& sceneBuilders, CMorvikBundleManager& bundleManager);

} // namespace Morvik
