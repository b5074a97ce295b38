#pragma once

#include <filesystem>

namespace Platform
{
class CContainer;
}

namespace Morvik
{

class CLocationInstaller;
class CMissionInstaller;
class CSnipeInstaller;

/// Project container: the mission tuning, read once from the settings below the content folder.
void InstallGameplayConfig(Platform::CContainer& container, const std::filesystem::path& contentFolder);

/// Base scene's container: the mission bundle converter beside the game loader, the start-up bracket (non-lazy), the
/// reward dispatcher and the main menu's claim of parked rewards (non-lazy).
void InstallMissionBase(Platform::CContainer& container);

/// Gameplay scene's container: the mission spine (clock, targets, director, start and end rules, tutorial state)
/// and the scene instances the installer holds.
void InstallSnipe(Platform::CContainer& container, CSnipeInstaller& installer);

/// Mission scene's container: the mission root, player point, path graph data, object disabler, shot bounds and
/// far-clip override from their scene instances, then the mission starter (non-lazy).
void InstallMissionScene(Platform::CContainer& container, CMissionInstaller& installer);

/// Location scene's container: reflections, points, shot bounds and the scene activator from their instances.
void InstallLocationScene(Platform::CContainer& container, CLocationInstaller& installer);

} // namespace Morvik
