#pragma once

#include <filesystem>

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// Project container: the mission tuning, read once from the settings below the content folder.
void InstallGameplayConfig(Platform::CContainer& container, const std::filesystem::path& contentFolder);

/// Base scene's container: the mission bundle converter beside the game loader, the start-up bracket (non-lazy), the
/// reward dispatcher and the main menu's claim of parked rewards (non-lazy).
void InstallMissionBase(Platform::CContainer& container);

/// A gameplay scene's container. The play-mode scene (it holds the mission clock) gets the mission spine: clock,
/// targets, director, start and end rules, cleaner and tutorial state. The mission scene (it holds the mission root)
/// gets its root, far clip, object switcher, player point and path data from their instances, the enemy health and
/// the mission starter (non-lazy). Throws, naming what is missing, when a mission scene lacks one of them.
void InstallMission(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
