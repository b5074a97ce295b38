#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
struct CMenuCloseEndSignal;
} // namespace OrvaneEngine

namespace Tessaro
{
class IAuthService;
} // namespace Tessaro

namespace Morvik
{

class CConnectionStatus;
class CDeviceDataDtoProvider;
class CHitBuilder;
class CModifiedDataBatchHandler;
class ICommunicationTokenProvider;
class IHitDispatcher;
class IServerTime;
struct CConnectionStatusChangedSignal;
struct CGameModeLoadedSignal;
struct CResyncUserTask;

/// Sends the whole player to the server, which replaces its copy, and keeps the session's token it answers with.
class CUserUpdateHandler final : public Platform::CLifetimeOwner
{
public:
    CUserUpdateHandler(ICommunicationTokenProvider& communicationTokenProvider, CDeviceDataDtoProvider& deviceDataDtoProvider,
                       CConnectionStatus& connectionStatus, Tessaro::IAuthService& authService, CHitBuilder& hitBuilder,
                       IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus)
        : _communicationTokenProvider(communicationTokenProvider),
          _deviceDataDtoProvider(deviceDataDtoProvider),
          _connectionStatus(connectionStatus),
          _authService(authService),
          _hitBuilder(hitBuilder),
          _serverTime(serverTime),
          _eventBus(eventBus)
    {
    }

    /// Sends without waiting; a failure only reaches the log.
    void TrySendUserUpdate();
    /// Sends nothing without an established session: status ServerConnected, a token and the server clock.
    Platform::CTask<> SendUserUpdateAsync(Platform::CCancellationToken token);

private:
    ICommunicationTokenProvider& _communicationTokenProvider;
    CDeviceDataDtoProvider& _deviceDataDtoProvider;
    CConnectionStatus& _connectionStatus;
    Tessaro::IAuthService& _authService;
    CHitBuilder& _hitBuilder;
    IServerTime& _serverTime;
    OrvaneEngine::IEventBus& _eventBus;
};

/// Decides when the player's changes go to the server and in which form: the batch at fixed moments of play, the
/// whole player after every reconnection and whenever the server may have lost it.
class CDataSyncController final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CDataSyncController(CUserUpdateHandler& allDataHandler, CModifiedDataBatchHandler& modifiedDataHandler, IHitDispatcher& hitsDispatcher,
                        OrvaneEngine::IEventBus& eventBus)
        : _allDataHandler(allDataHandler), _modifiedDataHandler(modifiedDataHandler), _hitsDispatcher(hitsDispatcher), _eventBus(eventBus)
    {
    }

    void Initialize() override;

    /// Sends the batch, or the whole player when the server is expected to lack it; false while not connected.
    bool TrySyncDataWithServer();

private:
    void OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMenuClosed(const OrvaneEngine::CMenuCloseEndSignal& signal);
    /// The first of the sync moments after the start only arms the controller.
    void TrySendModifiedData();
    Platform::CTask<> ResyncUser(const CResyncUserTask& task, Platform::CCancellationToken token);

    CUserUpdateHandler& _allDataHandler;
    CModifiedDataBatchHandler& _modifiedDataHandler;
    IHitDispatcher& _hitsDispatcher;
    OrvaneEngine::IEventBus& _eventBus;
    bool _wasConnectedToServerBefore = false;
    bool _isServerAvailable = false;
    bool _firstGameModeLoaded = false;
};

} // namespace Morvik
