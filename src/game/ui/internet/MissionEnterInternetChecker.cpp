/*
 * Decides whether a mission may start without a connection and runs the wait for one.
 * TryConnectAndPlay checks the entry price, stores the action and starts a single flow. That flow
 * waits briefly, then again behind a processing screen, and ends by playing the action or showing
 * a dialog with a retry. Each wait starts a connection check, and the outcome is read from the
 * connection status, not from the check itself.
 */
#include "game/ui/internet/MissionEnterInternetChecker.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/campaign/CampaignConfig.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/sync/connection/ConnectionStatus.h"

#include <memory>

namespace Morvik
{

using namespace Platform;

CMissionEnterInternetChecker::CMissionEnterInternetChecker(CConnectionStatusProvider& connectionStatusProvider,
                                                           CConnectionStatus& connectionStatus, IRemoteConfig& remoteConfig,
                                                           OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                                                           CUser& user, const CServerConfig& serverConfig)
    : _connectionStatusProvider(connectionStatusProvider),
      _connectionStatus(connectionStatus),
      _remoteConfig(remoteConfig),
      _ctsProvider(ctsProvider),
      _eventBus(eventBus),
      _user(user),
      _serverConfig(serverConfig)
{
}

bool CMissionEnterInternetChecker::CanBlockEnterMission() const
{
    // Zero turns the block off. With 3, a player with 2 completed missions is let in offline,
    // while one with 3 is blocked until there is a connection.
    const int required = _remoteConfig.GetValue(ERemoteConfigKey::MissionInternetRequiredVariant).IntValue;
    if (required == 0)
    {
        return false;
    }
    auto completed = _eventBus.ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    // No answer to the request counts as no completed missions, so a positive requirement does not
    // block.
    const int count = completed ? completed->CompletedNormalMissions : 0;
    return count >= required && !HasConnection();
}

bool CMissionEnterInternetChecker::HasConnection() const
{
    if (_serverConfig.ForceClientOffline())
    {
        return false;
    }
    // Depends on the order of the enum: every status declared with a value above Offline counts as
    // connected.
    return _connectionStatusProvider.Status() > EConnectionStatus::Offline;
}

void CMissionEnterInternetChecker::TryConnectAndPlay(std::function<void()> playAction)
{
    // Checked before the action is stored, so a player who cannot pay leaves a flow already under
    // way with its earlier action.
    if (!_user.OwnedValueEntities().HaveEntity(*ServerData::CCampaignConfig::EnterPrice()))
    {
        _eventBus.Send(COpenMenuSignal(EMenuId::NotEnoughEnergy, false));
        return;
    }
    _playAction = std::move(playAction);
    // The flow under way plays whatever action came last; starting a second one would play, and charge, twice.
    if (_isWaiting)
    {
        return;
    }
    TryPlayAsync().Forget();
}

void CMissionEnterInternetChecker::StartMission()
{
    if (_playAction)
    {
        // The action may start another check, which must find this flow ended.
        auto action = _playAction;
        action();
    }
}

void CMissionEnterInternetChecker::ShowProcessingScreen(bool show)
{
    _eventBus.ProcessTask(CSetProcessingVisibleTask(show));
}

void CMissionEnterInternetChecker::ShowDialogMenu()
{
    auto retry = [this]
    {
        auto action = _playAction;
        // Retrying goes through the full entry point, so the price is checked again before a new
        // flow starts.
        TryConnectAndPlay(action);
    };
    _eventBus.Send(CNoInternetConnectionDialogSignal({}, retry, _playAction, true));
}

CTask<> CMissionEnterInternetChecker::TryPlayAsync()
{
    _isWaiting = true;
    // Covers the ways out by exception or cancellation, which would otherwise leave the flag set
    // and turn away every later attempt.
    CScopeGuard waiting([this] { _isWaiting = false; });
    co_await WaitForConnectionAsync(StartWaitingConnectionTimeoutInMs);
    if (HasConnection())
    {
        _isWaiting = false;
        StartMission();
        co_return;
    }
    ShowProcessingScreen(true);
    // Starts another check even if the first is still running; a late answer from the first can
    // also bring the status up. The constant is in seconds and the wait takes milliseconds, hence
    // the factor.
    co_await WaitForConnectionAsync(WaitingConnectionTimeoutInSecs * 1000.0);
    ShowProcessingScreen(false);
    // Cleared before the action or the dialog, since a call to TryConnectAndPlay from either would
    // return early while the flag is set.
    _isWaiting = false;
    if (HasConnection())
    {
        StartMission();
    }
    else
    {
        ShowDialogMenu();
    }
}

CTask<> CMissionEnterInternetChecker::RunConnectionCheckAsync(std::shared_ptr<bool> finished)
{
    // Set on success, failure and cancellation alike, so the waiting side stops as soon as the
    // check ends instead of running to its timeout.
    CScopeGuard done([finished] { *finished = true; });
    try
    {
        co_await _connectionStatus.CheckConnectionAndTrySetStatusAsync(_ctsProvider.Token());
    }
    catch (const CTaskCancelled&)
    {
        // Stands before the general handler so that a cancellation is passed on and not logged as
        // a failed check.
        throw;
    }
    catch (const std::exception& error)
    {
        LogError("Internet check failed: {}", error.what());
    }
}

namespace Detail
{

// Takes the pointer by value: the flag must outlive both the check and the wait, whichever ends
// first.
CTask<> WaitUntilSet(std::shared_ptr<bool> flag)
{
    co_await Until([flag] { return *flag; });
}

} // namespace Detail

CTask<> CMissionEnterInternetChecker::WaitForConnectionAsync(double timeoutInMs)
{
    // The check runs on its own: one that outlasts the wait still sets the status. Its answer is read afterwards
    // through the status.
    auto finished = std::make_shared<bool>(false);
    RunConnectionCheckAsync(finished).Forget();
    try
    {
        // WithTimeout gets seconds, so a limit of 1500 ms is passed as 1.5.
        co_await WithTimeout(Detail::WaitUntilSet(finished), timeoutInMs / 1000.0);
    }
    catch (const CTimeoutError&)
    {
        // Running out of time is not an error for the caller, which goes on to ask HasConnection.
        LogWarning("Internet check timed out");
    }
}

} // namespace Morvik
