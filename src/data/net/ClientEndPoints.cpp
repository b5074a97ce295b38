#include "data/net/ClientEndPoints.h"

#include "platform/core/EnumNames.h"

#include <stdexcept>

namespace ServerData
{

void CBaseClientEndPoints::AddEndPoint(EServerType serverType, CClientEndPointConfig endPoint)
{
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

} // namespace ServerData
