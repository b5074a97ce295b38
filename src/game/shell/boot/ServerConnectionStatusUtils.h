#pragma once

#include "data/net/ClientEndPoints.h"

namespace Morvik
{

struct CServerConfig;

/// Where a built-in endpoint points for this build.
class CServerConnectionStatusUtils final
{
public:
    explicit CServerConnectionStatusUtils(const CServerConfig& serverConfig) : _serverConfig(serverConfig) {}

    /// The device's own first host address when the server config is local, else the entry's address. Throws
    /// std::invalid_argument for an entry whose address does not parse.
    Platform::CIpAddress GetServerIp(const ServerData::CClientEndPointConfig& endPoint) const;

private:
    const CServerConfig& _serverConfig;
};

} // namespace Morvik
