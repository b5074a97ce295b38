#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// Binds the loading screen (as ILoadingScreen) and the processing screen found in the scene.
void InstallLoading(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
