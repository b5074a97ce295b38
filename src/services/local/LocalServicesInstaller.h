#pragma once

#include <filesystem>
#include <string>

namespace Platform
{
class CContainer;
}

namespace Tessaro
{

/// What the local service backends take from the running program.
struct SLocalServicesSettings
{
    /// Where analytics and crash reports are written.
    std::filesystem::path DataFolder;
    /// The game server's HTTP side, which stands in for the cloud suite: "http://127.0.0.1:PORT".
    std::string CloudBaseUrl;
};

/// Project container: the local backend of every vendor service the game starts: analytics and crash reports (JSON
/// lines in the data folder), the cloud database and installation id, push messaging and the notification
/// permission, the social network, attribution, the in-app update, sign-in, cross-promotion states, the
/// advertising id, and the ad network's consent service. The container must already hold the HTTP client.
void InstallLocalServices(Platform::CContainer& container, const SLocalServicesSettings& settings);

} // namespace Tessaro
