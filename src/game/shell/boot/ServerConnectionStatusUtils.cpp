/*
 * Picks the server address according to the server config, and reduces the database's status text
 * to a strict yes or no.
 */
#include "game/shell/boot/ServerConnectionStatusUtils.h"

#include "services/cloud/RemoteDatabase.h"
#include "game/config/ServerConfig.h"

#include <charconv>

namespace Morvik
{

Platform::CIpAddress CServerConnectionStatusUtils::GetServerIp(const ServerData::CClientEndPointConfig& endPoint) const
{
    return _serverConfig.IsLocal() ? ServerData::CNetworkUtils::GetLocalIpAddress() : endPoint.IpAddress();
}

Platform::CTask<bool> CServerConnectionStatusUtils::GetServerStatusFromDb()
{
    const std::string text = co_await _remoteDatabase.TryGetValueAsync({"ServerStatus"});
    // The node's JSON text: a number, or a quoted one.
    std::string_view value = text;
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    {
        value = value.substr(1, value.size() - 2);
    }
    int status = 0;
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // trailing text: 1 gives true, 1.0 stops at the dot and gives false, and an empty text fails
    // with an error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), status);
    co_return error == std::errc() && end == value.data() + value.size() && status == 1;
}

} // namespace Morvik
