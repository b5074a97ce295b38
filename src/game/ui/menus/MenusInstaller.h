#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// Binds the game's menu frame in a scene's container: the game menu manager and the event system found in the
/// scene (as the engine's and the dialog queue's), the dialog queue, both back-key handlers, the go-to manager and
/// the main menu's presentation gate. The menu manager's references come from the scene's layout.
void InstallMenus(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
