#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"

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

/// The cloud suite's database, read once a node and only after the suite has started. The local suite keeps its
/// nodes on the game server's HTTP side; the only one the game reads is the server endpoint record ("ServerConfig" /
/// version key), which that side serves as "/endpoint" for every version, and any other node reads as missing.
class CFirebaseDatabase final : public IRemoteDatabase, public Platform::CLifetimeOwner
{
public:
    CFirebaseDatabase(Platform::CHttpClient& httpClient, const SCloudSettings& settings) : _httpClient(httpClient), _settings(settings) {}

    Platform::CTask<> InitializeAsync() override;
    /// Empty, without a word in the log, when the read takes longer than the limit (in scaled game time); empty
    /// and logged as an error when it fails any other way, an unstarted suite included.
    Platform::CTask<std::string> TryGetValueAsync(std::vector<std::string> paths) override;
    /// The node's raw JSON text; throws when it cannot be read, and CTimeoutError after the limit.
    Platform::CTask<std::string> GetValueAsync(std::vector<std::string> paths);

private:
    Platform::CTask<std::string> ReadNodeAsync(std::vector<std::string> paths);

    Platform::CHttpClient& _httpClient;
    SCloudSettings _settings;
};

} // namespace Tessaro
