/*
 * Keeps a table of server addresses and parses the address of a separate server from text. The
 * table is two maps, one by type and one by type and instance. InitEndPoints fills both through
 * AddEndPoint, and lookups try the more exact map first.
 */
#include "data/net/ClientEndPoints.h"

#include "platform/core/text/EnumNames.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace ServerData
{

void CBaseClientEndPoints::AddEndPoint(EServerType serverType, CClientEndPointConfig endPoint)
{
    // emplace leaves an existing entry as it was, so a duplicate throws without changing the
    // table.
    if (!_serverEndPoints.emplace(serverType, std::move(endPoint)).second)
    {
        throw std::invalid_argument("an endpoint for " + Platform::EnumName(serverType) + " exists already");
    }
}

void CBaseClientEndPoints::AddEndPoint(EServerType serverType, EServerInstance serverInstance, CClientEndPointConfig endPoint)
{
    if (!_serverInstanceEndPoints.emplace(std::pair(serverType, serverInstance), std::move(endPoint)).second)
    {
        throw std::invalid_argument("an endpoint for " + Platform::EnumName(serverType) + " " + Platform::EnumName(serverInstance) +
                                    " exists already");
    }
}

const CClientEndPointConfig& CBaseClientEndPoints::GetEndPointConfig(EServerType type, EServerInstance serverInstance) const
{
    // Develop with instance B has no entry of its own and falls back to the Develop entry, port
    // 1820. Master is entered by instance only, so an instance other than A or B makes at() throw.
    if (auto found = _serverInstanceEndPoints.find(std::pair(type, serverInstance)); found != _serverInstanceEndPoints.end())
    {
        return found->second;
    }
    return _serverEndPoints.at(type);
}

bool CBaseClientEndPoints::DoesEndPointExistForServerInstance(EServerType type, EServerInstance serverInstance) const
{
    return _serverInstanceEndPoints.contains(std::pair(type, serverInstance));
}

void CClientEndPoints::InitEndPoints(const SServerHosts& hosts)
{
    AddEndPoint(EServerType::Develop, CClientEndPointConfig(hosts.DevelopIp, 1820));
    AddEndPoint(EServerType::Approval, CClientEndPointConfig(hosts.ProductionIp, 1810));
    AddEndPoint(EServerType::Master, EServerInstance::A, CClientEndPointConfig(hosts.ProductionIp, 1800));
    AddEndPoint(EServerType::Master, EServerInstance::B, CClientEndPointConfig(hosts.ProductionIp, 1850));
}

SServerAddress SServerAddress::Parse(const std::string& text)
{
    // Splitting at the last colon leaves any earlier one in the host, where the character check
    // refuses it: "a:b:80" gives the host "a:b" and throws.
    const auto colon = text.rfind(':');
    const std::string host = colon == std::string::npos ? std::string() : text.substr(0, colon);
    const std::string port = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    const bool hostFits =
        !host.empty() && host.size() <= 253 && host.front() != '-' && host.front() != '.' &&
        std::ranges::all_of(host, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; });
    // At most five digits keeps std::stoi within int, so "99999" converts and is then refused by
    // the range check.
    const bool portFits =
        !port.empty() && port.size() <= 5 && std::ranges::all_of(port, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    // Zero stands for an unfit port, so the range check below covers both cases.
    const int number = portFits ? std::stoi(port) : 0;
    // The upper limit is 65534 because HttpPortFor adds one, and 65535 is the highest port there
    // is.
    if (!hostFits || number < 1 || number > 65534)
    {
        throw std::invalid_argument("the server must be given as HOST:PORT with a port from 1 to 65534, not \"" + text + "\"");
    }
    return SServerAddress{host, number};
}

std::string SServerAddress::HttpBaseUrl() const
{
    // With Port 1820 the address names port 1821.
    return "http://" + Host + ":" + std::to_string(HttpPortFor(Port));
}

} // namespace ServerData
