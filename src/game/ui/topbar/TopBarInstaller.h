#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// The base scene's top bar and flying reward particles: the particles manager of the scene, the count rule, the
/// handler that turns gained rewards into particles, and the avatar painter.
void InstallTopBar(Platform::CContainer& container, Platform::CScene& scene);
/// The main menu's view model of the player's currencies.
void InstallTopBarMainMenu(Platform::CContainer& container);

} // namespace Morvik
