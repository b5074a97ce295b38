#include "game/shell/boot/ServerConnectionStatusUtils.h"

#include "game/shell/ServerConfig.h"

namespace Morvik
{

Platform::CIpAddress CServerConnectionStatusUtils::GetServerIp(const ServerData::CClientEndPointConfig& endPoint) const
{
    return _serverConfig.IsLocal() ? ServerData::CNetworkUtils::GetLocalIpAddress() : endPoint.IpAddress();
}

} // namespace Morvik
