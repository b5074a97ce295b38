/*
 * Looks up one text under a key built from the application version and turns it into an endpoint
 * record. An empty answer ends as nullopt before any parsing, while a malformed text throws out of
 * FetchServerConfig, so a caller can tell a missing record from a broken one.
 */
#include "game/shell/boot/ServerConfigFetch.h"

#include "platform/json/Json.h"
#include "services/cloud/RemoteDatabase.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

Platform::CTask<std::optional<ServerData::CRemoteServerConfig>> CServerConfigFetch::FetchServerConfig()
{
    const std::string text = co_await _remoteDatabase.TryGetValueAsync({"ServerConfig", GetVersionInFirebaseFormat()});
    if (text.empty())
    {
        co_return std::nullopt;
    }
    co_return ParseRecord(text);
}

std::string CServerConfigFetch::GetVersionInFirebaseFormat() const
{
    // Firebase Realtime Database keys must not contain a dot, so the raw version could not serve
    // as one.
    std::string key = _applicationVersion;
    std::ranges::replace(key, '.', '_');
    return key;
}

ServerData::CRemoteServerConfig CServerConfigFetch::ParseRecord(const std::string& text)
{
    const Platform::CJson json = Platform::CJson::Parse(text);
    // The text null is valid JSON and not empty, so it passes the caller's check and is refused
    // here.
    if (json.IsNull())
    {
        throw std::invalid_argument("the endpoint record is null");
    }
    if (!json.IsObject())
    {
        throw std::invalid_argument("the endpoint record is not an object");
    }
    ServerData::CRemoteServerConfig record;
    if (const auto* type = json.Find("ServerType"))
    {
        record.ServerType = static_cast<ServerData::EServerType>(type->AsInt32());
    }
    if (const auto* instance = json.Find("ServerInstance"))
    {
        record.ServerInstance = static_cast<ServerData::EServerInstance>(instance->AsInt32());
    }
    if (const auto* ip = json.Find("Ip"))
    {
        record.Ip = ip->AsString();
    }
    if (const auto* port = json.Find("Port"))
    {
        record.Port = port->AsInt32();
    }
    return record;
}

} // namespace Morvik
