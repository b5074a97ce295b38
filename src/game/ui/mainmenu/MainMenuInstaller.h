#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// The main menu's services in the base scene: the badges' pool, the pre-mission offers and the play-mission flow,
/// which the main-menu HUD's map reaches.
void InstallMainMenu(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
