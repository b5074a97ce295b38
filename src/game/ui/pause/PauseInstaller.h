#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// What the pause menu asks for beyond the menus: the check that a mission may be entered. The base scene's.
void InstallPauseMenu(Platform::CContainer& container);

} // namespace Morvik
