/*
 * Decides which address the client connects to and writes it into the shared _tcpEndPoint.
 * StartAsync branches on the config: one route reads the built-in table without waiting, the other
 * awaits the database record and drops to the table's Master entry when that record is missing or
 * unusable. The assigned instance links the two steps of the second route, since the record may
 * replace it before the fallback lookup reads it.
 */
#include "game/shell/boot/ServerEndpointInitThread.h"

#include "platform/core/Log.h"
#include "engine/build/ConfigVersion.h"
#include "data/net/ClientEndPoints.h"
#include "game/config/ServerConfig.h"
#include "game/shell/boot/ServerConfigFetch.h"
#include "game/shell/boot/ServerConnectionStatusUtils.h"
#include "game/sync/connection/AssignedServerInstanceProvider.h"

namespace Morvik
{

CServerEndpointInitThread::CServerEndpointInitThread(IAssignedServerInstanceProvider& assignedInstance,
                                                     OrvaneEngine::IApplicationVersionProvider& versionProvider,
                                                     ServerData::CClientEndPoints& clientEndPoints,
                                                     Tessaro::IRemoteDatabase& remoteDatabase, ServerData::CTcpEndPoint& tcpEndPoint,
                                                     const CServerConfig& serverConfig, CServerConnectionStatusUtils& statusUtils)
    : _assignedInstance(assignedInstance),
      _versionProvider(versionProvider),
      _clientEndPoints(clientEndPoints),
      _remoteDatabase(remoteDatabase),
      _tcpEndPoint(tcpEndPoint),
      _serverConfig(serverConfig),
      _statusUtils(statusUtils)
{
}

Platform::CTask<> CServerEndpointInitThread::StartAsync()
{
    if (_isInitialized)
    {
        co_return;
    }
    if (_serverConfig.IsLocal() || _serverConfig.ServerType() == ServerData::EServerType::Develop)
    {
        InitDebugEndPoint();
    }
    else
    {
        co_await InitRemoteEndPointAsync();
    }
    // Reached only when the chosen route has finished: an exception or a cancellation leaves the
    // flag false, so a later call starts over.
    _isInitialized = true;
}

void CServerEndpointInitThread::InitDebugEndPoint()
{
    const auto& entry = _clientEndPoints.GetEndPointConfig(_serverConfig.ServerType(), _assignedInstance.Instance());
    _tcpEndPoint.Init(_serverConfig.ServerType(), _statusUtils.GetServerIp(entry), entry.Port());
}

Platform::CTask<> CServerEndpointInitThread::InitRemoteEndPointAsync()
{
    // Carries the decision out of the try block, so an exception from the fallback lookup reaches
    // StartAsync's caller instead of being caught and logged here.
    bool fallBack = false;
    try
    {
        CServerConfigFetch fetch(_remoteDatabase, _versionProvider.GetVersion());
        std::optional<ServerData::CRemoteServerConfig> record = co_await fetch.FetchServerConfig();
        if (!record)
        {
            fallBack = true;
        }
        else
        {
            // The instance is taken before the address is parsed, so a bad address falls back to the named instance.
            _assignedInstance.SetInstance(record->ServerInstance);
            _tcpEndPoint.Init(record->ServerType, Platform::CIpAddress::Parse(record->Ip), record->Port);
        }
    }
    catch (const Platform::CTaskCancelled&)
    {
        // Caught ahead of std::exception so that a cancelled start ends here rather than passing
        // for a bad record and getting the fallback endpoint.
        throw;
    }
    catch (const std::exception& error)
    {
        Platform::LogError("The server endpoint record could not be used: {}", error.what());
        fallBack = true;
    }
    if (fallBack)
    {
        InitFallbackEndPointToMaster();
    }
}

void CServerEndpointInitThread::InitFallbackEndPointToMaster()
{
    // The type is Master whatever the config names, and the address is the entry's own, not one
    // chosen by _statusUtils as in InitDebugEndPoint.
    const auto& entry = _clientEndPoints.GetEndPointConfig(ServerData::EServerType::Master, _assignedInstance.Instance());
    _tcpEndPoint.Init(ServerData::EServerType::Master, entry.IpAddress(), entry.Port());
}

} // namespace Morvik
