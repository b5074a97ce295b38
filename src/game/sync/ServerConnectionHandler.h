#pragma once

#include "data/net/hits/ConnectHits.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{
class CAuthService;
}

namespace Morvik
{

class CConnectionStatus;
class CDeviceDataDtoProvider;
class CHitBuilder;
class CServerUserHandler;

/// The connect request and what follows it: the game-version check, the migration of a conflicting player and the
/// connected flag; after the boot's first connection, a new connect whenever the server becomes reachable again.
// PENDING: the local player's record in the connect request, the A/B settings, the server error handler's dialogs
// and the account-deletion dialog are to come with the server client.
class CServerConnectionHandler final : public Platform::CLifetimeOwner
{
public:
    /// Time between two connect attempts of the automatic reconnection.
    static constexpr double ReconnectInterval = 3.0;

    CServerConnectionHandler(OrvaneEngine::IEventBus& eventBus, CHitBuilder& hitBuilder, CConnectionStatus& connectionStatus,
                             CDeviceDataDtoProvider& deviceData, Tessaro::CAuthService& authService, CServerUserHandler& serverUserHandler);

    /// Sends the connect request; yields the answer, or null when the server answered with an error, reported the
    /// account as awaiting deletion, or could not be reached.
    Platform::CTask<std::shared_ptr<ServerData::CConnectResponse>> SendConnectHit(Platform::CCancellationToken token);
    /// For None completes at once; otherwise shows the bad-version dialog and completes when it is closed.
    Platform::CTask<> ProcessGameUpdate(ServerData::EBadGameVersionResponse badGameVersionResponse, Platform::CCancellationToken token);
    /// Lets the migration resolve a conflict between the local and the remote player; completes when it is handled.
    Platform::CTask<> ProcessMigration(std::optional<ServerData::CUserDto> conflictUser, Platform::CCancellationToken token);
    /// Records that the server is connected: ServerReachable becomes ServerConnected.
    void SetConnectedToServer();
    /// From now on, every change of the status to ServerReachable starts a new connect attempt (cancelling one that
    /// runs), repeated every 3 s while unanswered and the status stays ServerReachable.
    void BeginAutoConnection();

    bool IsAutoConnecting() const { return _autoConnecting; }

private:
    Platform::CTask<> ReconnectAsync(Platform::CCancellationToken token);

    OrvaneEngine::IEventBus& _eventBus;
    CHitBuilder& _hitBuilder;
    CConnectionStatus& _connectionStatus;
    CDeviceDataDtoProvider& _deviceData;
    Tessaro::CAuthService& _authService;
    CServerUserHandler& _serverUserHandler;
    bool _autoConnecting = false;
    std::unique_ptr<Platform::CCancellationSource> _reconnectSource;
};

} // namespace Morvik
