#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

#include <string>
#include <vector>

namespace Platform
{
class CHttpClient;
}

namespace Tessaro
{

/// The cloud suite's realtime database, read only.
class IRemoteDatabase
{
public:
    virtual ~IRemoteDatabase() = default;

    virtual Platform::CTask<> InitializeAsync() = 0;
    /// The raw JSON text of the node at the path, walked segment by segment from the root; an empty text when the read
    /// fails or takes longer than ReadLimitInSecs (the error is logged). Never throws but for cancellation.
    virtual Platform::CTask<std::string> TryGetValueAsync(std::vector<std::string> paths) = 0;

    static constexpr double ReadLimitInSecs = 4;
};

/// Where the local stand-in of the cloud suite answers: the game server's HTTP side.
struct SCloudSettings
{
    /// "http://127.0.0.1:PORT", without a trailing slash; empty when there is no such side.
    std::string BaseUrl;
};

/// The database's local backend over the game server's HTTP side. The only node the game reads is the server
/// endpoint record ("ServerConfig" / version key), which that side serves as "/endpoint" for every version.
// PENDING: other nodes of the database are to come with the cloud services; they read as empty.
class CLocalRemoteDatabase final : public IRemoteDatabase, public Platform::CLifetimeOwner
{
public:
    CLocalRemoteDatabase(Platform::CHttpClient& httpClient, const SCloudSettings& settings) : _httpClient(httpClient), _settings(settings)
    {
    }

    Platform::CTask<> InitializeAsync() override;
    Platform::CTask<std::string> TryGetValueAsync(std::vector<std::string> paths) override;

    bool IsInitialized() const { return _initialized; }

private:
    Platform::CHttpClient& _httpClient;
    SCloudSettings _settings;
    bool _initialized = false;
};

} // namespace Tessaro
