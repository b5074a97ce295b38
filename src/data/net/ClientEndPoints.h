#pragma once

#include "data/net/TcpEndPoint.h"

#include <map>
#include <string>
#include <utility>

namespace ServerData
{

/// One known server address. The address is parsed at every read, so a bad text fails where it is used.
class CClientEndPointConfig final
{
public:
    CClientEndPointConfig(std::string ip, int port) : _ip(std::move(ip)), _port(port) {}

    const std::string& Ip() const { return _ip; }
    int Port() const { return _port; }
    /// Throws std::invalid_argument when Ip is not an IP address.
    Platform::CIpAddress IpAddress() const { return Platform::CIpAddress::Parse(_ip); }

private:
    std::string _ip;
    int _port;
};

/// Known server addresses by server type, and by type and instance.
class CBaseClientEndPoints
{
public:
    virtual ~CBaseClientEndPoints() = default;

    /// Throws std::invalid_argument when the key is there already.
    void AddEndPoint(EServerType serverType, CClientEndPointConfig endPoint);
    void AddEndPoint(EServerType serverType, EServerInstance serverInstance, CClientEndPointConfig endPoint);

    /// The entry of the type and instance, else that of the type; throws std::out_of_range when neither exists.
    const CClientEndPointConfig& GetEndPointConfig(EServerType type, EServerInstance serverInstance) const;
    /// Whether the type and instance have an entry of their own (the type alone is not asked).
    bool DoesEndPointExistForServerInstance(EServerType type, EServerInstance serverInstance) const;

private:
    std::map<EServerType, CClientEndPointConfig> _serverEndPoints;
    std::map<std::pair<EServerType, EServerInstance>, CClientEndPointConfig> _serverInstanceEndPoints;
};

/// Where the two server hosts are; a deployment setting, not part of the code.
struct SServerHosts
{
    std::string DevelopIp = "127.0.0.1";
    std::string ProductionIp = "127.0.0.1";
};

/// The game's table: Develop on 1820, Approval on 1810, Master A on 1800 and Master B on 1850.
class CClientEndPoints final : public CBaseClientEndPoints
{
public:
    explicit CClientEndPoints(const SServerHosts& hosts = {}) { InitEndPoints(hosts); }

private:
    void InitEndPoints(const SServerHosts& hosts);
};

/// A separate game server as a player names it, "HOST:PORT" of its game protocol. Its HTTP side (the reachability
/// probe, the endpoint record and the remote configuration) listens one port above, unless it was told otherwise.
struct SServerAddress
{
    std::string Host;
    int Port = 0;

    /// Throws std::invalid_argument unless the text is a host name or IPv4 address, a colon and a port from 1 to
    /// 65534: the host ends up in addresses the game fetches, so nothing else may come through.
    static SServerAddress Parse(const std::string& text);
    static int HttpPortFor(int port) { return port + 1; }
    /// "http://HOST:PORT" of the HTTP side.
    std::string HttpBaseUrl() const;
};

/// The endpoint record of the remote database.
struct CRemoteServerConfig
{
    EServerType ServerType = EServerType::None;
    EServerInstance ServerInstance = EServerInstance::A;
    std::string Ip;
    int Port = 0;
};

} // namespace ServerData
