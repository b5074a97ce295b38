#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// The gameplay scene's container: the player's mission results (the snipe and side-job providers behind their
/// dispatcher) and the economy they read.
void InstallResults(Platform::CContainer& container);

} // namespace Morvik
