#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// The base scene's top bar and flying reward particles: the particles manager of the scene, the count rule, the
/// handler that turns gained rewards into particles, the avatar painter, and the floating tooltip, the one view that
/// shows the game's tooltips.
void InstallTopBar(Platform::CContainer& container, Platform::CScene& scene);
/// The main menu's view model of the player's currencies.
void InstallTopBarMainMenu(Platform::CContainer& container);

} // namespace Morvik
