#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/contexts/BaseDiInstaller.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Platform
{
class CApplication;
}

namespace OrvaneEngine
{
class IAppTeardown;
}

namespace Tessaro
{
class CGoogleSignIn;
}

namespace Morvik
{

namespace Detail
{
struct SProjectServices;
}

/// What the project's installers take from the running program rather than from the container.
struct SProjectSettings
{
    std::filesystem::path DataFolder;
    std::filesystem::path ContentFolder;
    /// "HOST:PORT" of the game server.
    std::string Server;
    /// The server's HTTP side ("http://127.0.0.1:PORT"): the reachability probe, the endpoint record and the remote
    /// configuration come from there.
    std::string HttpBaseUrl;
    /// What an exit uses to take the game apart; the composition owns it, as it outlives the project container.
    OrvaneEngine::IAppTeardown* Teardown = nullptr;
    /// Whether the level scripts include the proving grounds, the variants only the driver plays.
    bool ProvingGrounds = false;
};

/// Fills the project container: the services that survive every scene change (transport, save, platform services,
/// balance tables, the root bus, translation, logging, bundles, scene management), feature by feature.
class CProjectInstaller final : public OrvaneEngine::CBaseDiInstaller
{
public:
    void Setup(Platform::CApplication& application, SProjectSettings settings);
    void InstallBindings() override;

    /// The product's web client that the store's sign-in names.
    static constexpr const char* WebClientId = "morvik-game.apps.local";

private:
    /// The server transport and hit building.
    void InstallServer(Platform::CContainer& container);
    /// The save file, its autosaver and versions.
    void InstallSave(Platform::CContainer& container);
    /// The platform services and their local backends, the analytics funnels, sign-in and purchasing.
    void InstallServices(Platform::CContainer& container);
    /// The resource and balance tables, the level scripts, the features' and the store's configs.
    void InstallConfigs(Platform::CContainer& container);
    static std::unique_ptr<Tessaro::CGoogleSignIn> GetGoogleSignIn();

    Platform::CServiceRef<Platform::CApplication> _application;
    SProjectSettings _settings;
    std::shared_ptr<Detail::SProjectServices> _services;
};

/// The project's infrastructure: the server client, the bundle manager, time and the scene activation awaiter.
class CProjectInfrastructureInstaller final : public OrvaneEngine::CBaseDiInstaller
{
public:
    void InstallBindings() override;
};

} // namespace Morvik
