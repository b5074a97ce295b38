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

/// Base scene's container: the game loader (built at once), the initial game-mode loader, the bundle providers,
/// downloaders and analytics, and the background download.
void InstallGameLoader(Platform::CContainer& container);

} // namespace Morvik
