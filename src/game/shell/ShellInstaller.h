#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

class CLazyStartupQueue;

/// Base scene's container: the midnight timer and the daily reset, both built at once, and the scene's lazy start-up
/// queue under ILazyStartupQueue when the scene has one (it needs the main menu's gate, the loading screen and the menu
/// manager).
void InstallShellBaseScene(Platform::CContainer& container, CLazyStartupQueue* lazyStartupQueue);

} // namespace Morvik
