#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/reset/ExitAppHandler.h"
#include "engine/reset/RestartGameHandler.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
class CConnectResponse;
class CUserDto;
enum class EBadGameVersionResponse : int;
} // namespace ServerData

namespace Tessaro
{
class IAuthService;
}

namespace Morvik
{

class CConnectionStatus;
class CDeviceDataDtoProvider;
class CHitBuilder;
class CServerErrorHandler;
class CServerUserHandler;
class IRemoteConfig;
enum class EConnectionStatus : int;

/// The connect request and what follows it: the game-version check, the migration of a conflicting player and the
/// connected flag; after the boot's first connection, a new connect whenever the server becomes reachable again.
class CServerConnectionHandler final : public Platform::CLifetimeOwner
{
public:
    /// Time between two connect attempts of the automatic reconnection.
    static constexpr double ReconnectInterval = 3.0;

    CServerConnectionHandler(OrvaneEngine::IEventBus& eventBus, CHitBuilder& hitBuilder, CConnectionStatus& connectionStatus,
                             CDeviceDataDtoProvider& deviceData, Tessaro::IAuthService& authService, CServerUserHandler& serverUserHandler,
                             CServerErrorHandler& errorHandler, IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider);
    /// The exit and restart handlers live in the scene of the running game, bound after this handler.
    void Inject(OrvaneEngine::IExitAppHandler* exitAppHandler, OrvaneEngine::IRestartGameHandler* restartGameHandler)
    {
        _exitAppHandler = exitAppHandler;
        _restartGameHandler = restartGameHandler;
    }

    /// Sends the connect request with the local player; yields the answer, or null when the server answered with an
    /// error (handed to the error handler), reported the account as awaiting deletion, or could not be reached.
    Platform::CTask<std::shared_ptr<ServerData::CConnectResponse>> SendConnectHit(Platform::CCancellationToken token);
    /// For None completes at once; otherwise shows the bad-version dialog and completes when it is closed.
    Platform::CTask<> ProcessGameUpdate(ServerData::EBadGameVersionResponse badGameVersionResponse, Platform::CCancellationToken token);
    /// Lets the migration resolve a conflict between the local and the remote player; completes when it is handled.
    Platform::CTask<> ProcessMigration(std::optional<ServerData::CUserDto> conflictUser, Platform::CCancellationToken token);
    /// Records that the server is connected: ServerReachable becomes ServerConnected.
    void SetConnectedToServer();
    /// From now on, every change of the status to ServerReachable starts a new connect attempt (cancelling one that
    /// runs), repeated every 3 s while unanswered and the status stays ServerReachable. Each attempt follows the
    /// running game's token, so a reset of the game ends it before the next boot connects.
    void BeginAutoConnection();
    /// The automatic connection: connect requests every 3 s while the status is ServerReachable, until one is
    /// answered; the answer's version verdict, player data and migration are applied, then the status is connected.
    Platform::CTask<> ConnectToServer(Platform::CCancellationToken token);

    /// The player does not cancel a pending deletion: the game closes; a cancelled one restarts the game.
    Platform::CTask<> ProcessAccountDeletionAsync(std::int64_t timeToDeletionInMs);

    /// The A/B values of the remote configuration; empty when they are not decimal integers.
    std::optional<int> GetBlacklistUnlockMissionOrDefault() const;
    std::optional<int> GetBlacklistEventDurationHoursOrDefault() const;

    bool IsAutoConnecting() const { return _autoConnecting; }

private:
    void OnConnectionStatusChanged(EConnectionStatus status);

    OrvaneEngine::IEventBus& _eventBus;
    CHitBuilder& _hitBuilder;
    CConnectionStatus& _connectionStatus;
    CDeviceDataDtoProvider& _deviceData;
    Tessaro::IAuthService& _authService;
    CServerUserHandler& _serverUserHandler;
    CServerErrorHandler& _errorHandler;
    IRemoteConfig& _remoteConfig;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IExitAppHandler> _exitAppHandler;
    Platform::CServiceRef<OrvaneEngine::IRestartGameHandler> _restartGameHandler;
    bool _autoConnecting = false;
    /// The automatic connection now running; empty when none is.
    std::unique_ptr<Platform::CCancellationSource> _connectCts;
};

} // namespace Morvik
