#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"

namespace OrvaneEngine
{
class IApplicationVersionProvider;
}

namespace ServerData
{
class CClientEndPoints;
class CTcpEndPoint;
} // namespace ServerData

namespace Tessaro
{
class IRemoteDatabase;
}

namespace Morvik
{

class CServerConnectionStatusUtils;
class IAssignedServerInstanceProvider;
struct CServerConfig;

/// Chooses, once, which game server the client talks to, and writes it into the transport's endpoint: the built-in
/// table for a local or development config, else this version's record from the remote database, falling back to the
/// production server of the assigned instance.
class CServerEndpointInitThread final : public Platform::CLifetimeOwner
{
public:
    CServerEndpointInitThread(IAssignedServerInstanceProvider& assignedInstance, OrvaneEngine::IApplicationVersionProvider& versionProvider,
                              ServerData::CClientEndPoints& clientEndPoints, Tessaro::IRemoteDatabase& remoteDatabase,
                              ServerData::CTcpEndPoint& tcpEndPoint, const CServerConfig& serverConfig,
                              CServerConnectionStatusUtils& statusUtils);

    /// Completes at once when initialised already. A built-in lookup of a type without an entry throws and leaves it
    /// uninitialised.
    Platform::CTask<> StartAsync();
    bool IsInitialized() const { return _isInitialized; }

private:
    void InitDebugEndPoint();
    Platform::CTask<> InitRemoteEndPointAsync();
    void InitFallbackEndPointToMaster();

    IAssignedServerInstanceProvider& _assignedInstance;
    OrvaneEngine::IApplicationVersionProvider& _versionProvider;
    ServerData::CClientEndPoints& _clientEndPoints;
    Tessaro::IRemoteDatabase& _remoteDatabase;
    ServerData::CTcpEndPoint& _tcpEndPoint;
    const CServerConfig& _serverConfig;
    CServerConnectionStatusUtils& _statusUtils;
    bool _isInitialized = false;
};

} // namespace Morvik
