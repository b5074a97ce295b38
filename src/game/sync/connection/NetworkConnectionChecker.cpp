/*
 * Repeats a connection check while a duel is played. The first server connection opens the gate
 * for good; from then on a loaded mode replaces the loop and a mission's end stops it. The status
 * object takes in each result, so the loop drops the returned bool.
 */
#include "game/sync/connection/NetworkConnectionChecker.h"

#include "engine/events/EventBus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/sync/connection/ConnectionStatus.h"

namespace Morvik
{

void CNetworkConnectionChecker::Initialize()
{
    _eventBus.Subscribe(this, &CNetworkConnectionChecker::OnServerConnected);
    _eventBus.Subscribe(this, &CNetworkConnectionChecker::OnGameModeLoaded);
    _eventBus.Subscribe(this, &CNetworkConnectionChecker::OnMissionEnd);
}

void CNetworkConnectionChecker::OnServerConnected(const CServerConnectResponseSignal&)
{
    _isConnectedToServer = true;
}

void CNetworkConnectionChecker::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!_isConnectedToServer)
    {
        return;
    }
    // Stopped before the mode's kind is known, so that two loops never overlap and leaving a duel
    // for another mode also ends its checks.
    StopLoop();
    const auto* mission = dynamic_cast<const CGamePlayMode*>(signal.GameMode.get());
    if (mission && mission->DuelMatch())
    {
        _loop = CheckInLoopAsync();
        _loop.OwnedBy(*this).Forget();
    }
}

void CNetworkConnectionChecker::OnMissionEnd(const CMissionEndSignal&)
{
    StopLoop();
}

void CNetworkConnectionChecker::StopLoop()
{
    _loop.Cancel();
    _loop = {};
}

Platform::CTask<> CNetworkConnectionChecker::CheckInLoopAsync()
{
    // Cancellation ends the loop at either wait, quietly.
    while (true)
    {
        // The wait comes first: a duel's first check starts 5 s after loading, and each later one
        // 5 s after the previous check finished.
        co_await Platform::DelayUnscaled(RetryInterval);
        co_await CheckNetworkAsync();
    }
}

Platform::CTask<bool> CNetworkConnectionChecker::CheckNetworkAsync()
{
    co_return co_await _connectionStatus.CheckConnectionAndTrySetStatusAsync({});
}

} // namespace Morvik
