#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// The tutorials of the base scene: the registry of named controls and the tutorial manager, which lives across
/// every game mode.
void InstallTutorials(Platform::CContainer& container);

} // namespace Morvik
