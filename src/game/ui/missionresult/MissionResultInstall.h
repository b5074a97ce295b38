#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// The base scene's share of the result screens: where they read the results of the mission being played.
void InstallMissionResult(Platform::CContainer& container);
/// The gameplay scene's share, after its results are installed: lends the mission's results to the result screens
/// while the scene stands.
void InstallMissionResultLink(Platform::CContainer& container);

} // namespace Morvik
