/*
 * Sends the player's data to the server, either as the whole player or as a batch of
 * modifications. Bus signals reach CDataSyncController, which tracks whether the server is
 * connected and picks the form; CUserUpdateHandler builds and sends the whole player. The
 * controller's gate opens only through CConnectionStatusChangedSignal, so Initialize has to run
 * before the connection is made.
 */
#include "game/sync/DataSyncController.h"

#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/net/hits/UserUpdateHits.h"
#include "services/auth/AuthService.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/sync/ModifiedDataBatchHandler.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/connection/DeviceDataDtoProvider.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitDispatcher.h"

namespace Morvik
{

using namespace ServerData;

// The task is owned by this handler, which ties a send still in progress to the handler's
// lifetime.
void CUserUpdateHandler::TrySendUserUpdate()
{
    SendUserUpdateAsync({}).OwnedBy(*this).Forget();
}

Platform::CTask<> CUserUpdateHandler::SendUserUpdateAsync(Platform::CCancellationToken token)
{
    // All three are needed: the request carries the communication token and a timestamp from the
    // server clock, and the status alone proves neither.
    const bool established = _connectionStatus.Status() == EConnectionStatus::ServerConnected &&
                             _communicationTokenProvider.IsCommunicationInitialized() && _serverTime.IsInitialized();
    if (!established)
    {
        co_return;
    }
    auto user = _eventBus.ProcessTask<CGetUserDtoRequest, CGetUserDtoResponse>(CGetUserDtoRequest());
    const auto auth = _authService.GetAuthData();
    // Token and timestamp are taken before the wait for the device data, so they belong to the
    // moment of the call.
    const std::string communicationToken = _communicationTokenProvider.CommunicationToken();
    const std::int64_t clientTime = _serverTime.GetTimestampInMs();
    CDeviceDataDto deviceData = co_await _deviceDataDtoProvider.GetDeviceData(token);
    std::optional<CUserDto> whole;
    // Without a user response, or with one that has no data, the optional stays empty and the
    // request is still sent.
    if (user && user->Data)
    {
        whole = *user->Data;
    }
    auto request = std::make_shared<CUserUpdateRequest>(communicationToken, clientTime, auth, std::move(deviceData), std::move(whole));
    _hitBuilder.GetBuilder(std::move(request))
        .SetOnSuccess<CUserUpdateResponse>(
            [this](const std::shared_ptr<CUserUpdateResponse>& reply)
            {
                // An empty reply leaves the current token in use.
                if (reply)
                {
                    _eventBus.ProcessTask(CRefreshCommunicationTokenRequest(reply->ActiveCommunicationToken));
                }
            })
        .BoundTo(*this)
        .BuildAndSend();
}

void CDataSyncController::Initialize()
{
    _eventBus.Subscribe(this, &CDataSyncController::OnConnectionStatusChanged);
    _eventBus.AddTaskHandler<CRequestUserUpdateTask>([this](const CRequestUserUpdateTask&) { _allDataHandler.TrySendUserUpdate(); });
    _eventBus.AddAsyncTaskHandler(this, &CDataSyncController::ResyncUser);
    _eventBus.Subscribe(this, &CDataSyncController::OnGameModeLoaded);
    _eventBus.Subscribe<CApplicationQuitSignal>(*this, [this](const CApplicationQuitSignal&) { TrySendModifiedData(); });
    _eventBus.Subscribe<CLeagueRankUpSignal>(*this, [this](const CLeagueRankUpSignal&) { TrySendModifiedData(); });
    _eventBus.Subscribe<CApplicationPauseSignal>(*this, [this](const CApplicationPauseSignal&) { TrySendModifiedData(); });
    _eventBus.Subscribe(this, &CDataSyncController::OnMenuClosed);
}

void CDataSyncController::OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal)
{
    // Any status other than ServerConnected closes the gate, including Online and ServerReachable.
    _isServerAvailable = signal.Status == EConnectionStatus::ServerConnected;
    if (!_isServerAvailable)
    {
        return;
    }
    // The connect request carried the whole player the first time; after each reconnection it goes again.
    if (_wasConnectedToServerBefore)
    {
        _allDataHandler.TrySendUserUpdate();
    }
    _wasConnectedToServerBefore = true;
}

// True means that a send was handed on, not that the server took it; the whole-player path still
// makes its own session check and may send nothing.
bool CDataSyncController::TrySyncDataWithServer()
{
    if (!_isServerAvailable)
    {
        return false;
    }
    // A batch holds only modifications, so a server that lacks the player gets the whole one
    // instead.
    if (_hitsDispatcher.IsExpectingUserMissingFromDatabase())
    {
        _allDataHandler.TrySendUserUpdate();
    }
    else
    {
        _modifiedDataHandler.TrySendBatchUpdate();
    }
    return true;
}

void CDataSyncController::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    // Only a known mode with the id None is skipped; a signal without a game mode counts as a
    // loaded one.
    if (signal.GameMode && signal.GameMode->Id() == EGameMode::None)
    {
        return;
    }
    TrySendModifiedData();
}

void CDataSyncController::TrySendModifiedData()
{
    if (_firstGameModeLoaded)
    {
        TrySyncDataWithServer();
    }
    // Set even when the server is unavailable. The first call, whichever signal caused it, sends
    // nothing, and the second is the first that can sync.
    _firstGameModeLoaded = true;
}

// Closing one of these two menus syncs directly, without the arming step in TrySendModifiedData,
// and so does not arm it either.
void CDataSyncController::OnMenuClosed(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ContractsMenu) ||
        signal.MenuId == static_cast<std::int32_t>(EMenuId::DailyRewardsMenu))
    {
        TrySyncDataWithServer();
    }
}

// Finishes once the request is handed to the hit builder. The server's answer is not awaited here;
// it arrives in the success handler, which refreshes the token.
Platform::CTask<> CDataSyncController::ResyncUser(const CResyncUserTask&, Platform::CCancellationToken token)
{
    co_await _allDataHandler.SendUserUpdateAsync(token);
}

} // namespace Morvik
