#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// Binds the game-mode manager (built at once) and the game-mode factory in a scene's container.
class CGameModesInstallerExtension final
{
public:
    static void InstallGameModes(Platform::CContainer& container);
};

} // namespace Morvik
