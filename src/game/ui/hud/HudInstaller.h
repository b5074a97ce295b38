#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// The base scene's HUD layer: the HUD factory found in the scene, when it has one, for the HUD manager that the
/// menus install.
void InstallHud(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
