#pragma once

#include "platform/core/tasks/Task.h"
#include "data/net/ClientEndPoints.h"

namespace Tessaro
{
class IRemoteDatabase;
}

namespace Morvik
{

struct CServerConfig;

/// Where a built-in endpoint points for this build, and whether the cloud says the server is up.
class CServerConnectionStatusUtils final
{
public:
    CServerConnectionStatusUtils(const CServerConfig& serverConfig, Tessaro::IRemoteDatabase& remoteDatabase)
        : _serverConfig(serverConfig), _remoteDatabase(remoteDatabase)
    {
    }

    /// The device's own first host address when the server config is local, else the entry's address. Throws
    /// std::invalid_argument for an entry whose address does not parse.
    Platform::CIpAddress GetServerIp(const ServerData::CClientEndPointConfig& endPoint) const;
    /// True only when the database's "ServerStatus" entry reads as the integer 1; a missing or other value is false.
    Platform::CTask<bool> GetServerStatusFromDb();

private:
    const CServerConfig& _serverConfig;
    Tessaro::IRemoteDatabase& _remoteDatabase;
};

} // namespace Morvik
