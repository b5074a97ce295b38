#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// Binds the boot's services; the project installer and the base scene's installer call these.
class CConnectingScreenInstallerExtension final
{
public:
    CConnectingScreenInstallerExtension() = delete;

    /// Project container. Transient, so each user runs its own: the connection status utilities, the internet wait,
    /// the server connection, the endpoint choice, the service start-up and the save loader. Single: the server user
    /// handler, the saved-data fetch, the persistent sprites and the restart. The scene manager they need is bound with
    /// the scene management.
    static void InstallLoadingScreen(Platform::CContainer& container);
    /// Base scene's container: the game loader and what feeds it (bundles, the first mode, the migration, background
    /// downloads).
    static void InstallGameLoader(Platform::CContainer& container);
    /// Project container: the handlers that send the player's data to the server, single and non-lazy.
    static void InstallDataToServerHandlers(Platform::CContainer& container);
};

} // namespace Morvik
