#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// The registry of named controls, which screens fill as they are made.
void InstallTutorials(Platform::CContainer& container);
/// The tutorial manager, which lives across every game mode and needs the player.
void InstallTutorialsManager(Platform::CContainer& container);

} // namespace Morvik
