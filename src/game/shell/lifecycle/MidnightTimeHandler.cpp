#include "game/shell/lifecycle/MidnightTimeHandler.h"

#include "engine/events/EventBus.h"
#include "game/clock/LocalTime.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/shell/ConnectionStatusProvider.h"

namespace Morvik
{

void CMidnightTimeHandler::Initialize()
{
    _targetLocalTimeMidnight = STime(_localTime.GetTimeToMidnight());
    _eventBus.AddTaskHandler(this, &CMidnightTimeHandler::GetLocalMidnight);
    _eventBus.AddTaskHandler(this, &CMidnightTimeHandler::GetServerMidnight);
    _eventBus.Subscribe(this, &CMidnightTimeHandler::OnServerConnected);
}

void CMidnightTimeHandler::Tick()
{
    if (_localTime.GetCurrent() / 1000 >= _targetLocalTimeMidnight.InSeconds())
    {
        const STime passed = _targetLocalTimeMidnight;
        // Moved on before the signal, so a listener that throws cannot make the same midnight fire every frame.
        _targetLocalTimeMidnight = STime(_localTime.GetTimeToMidnight());
        _eventBus.Send(CLocalTimeMidnightSignal(passed));
    }
    if (_connectionStatusProvider.ServerConnectionEstablished() && _targetServerTimeMidnight.InMilliseconds() >= 1000 &&
        _serverTime.GetTimestampInMs() / 1000 >= _targetServerTimeMidnight.InSeconds())
    {
        const STime passed = _targetServerTimeMidnight;
        // A clock moved on by days passes all their midnights at once: one signal, then the next midnight from the new
        // clock. One a frame for each day skipped would ask the server for the day's offers again and again, and a
        // lapsed session's refusals would then drop the connect that opens the new one.
        const std::int64_t nowSeconds = _serverTime.GetTimestampInMs() / 1000;
        do
        {
            _serverTime.OnMidnightReset();
        } while (_serverTime.GetDayRefreshTimeInMs() / 1000 <= nowSeconds);
        _targetServerTimeMidnight = STime(_serverTime.GetDayRefreshTimeInMs());
        _eventBus.Send(CServerTimeMidnightSignal(passed));
    }
}

CGetLocalMidnightResponse CMidnightTimeHandler::GetLocalMidnight(const CGetLocalMidnightRequest&)
{
    return CGetLocalMidnightResponse(STime(_localTime.GetTimeToMidnight()));
}

CGetServerMidnightResponse CMidnightTimeHandler::GetServerMidnight(const CGetServerMidnightRequest&)
{
    return CGetServerMidnightResponse(STime(_serverTime.GetDayRefreshTimeInMs()));
}

void CMidnightTimeHandler::OnServerConnected(const CServerConnectResponseSignal&)
{
    _targetServerTimeMidnight = STime(_serverTime.GetDayRefreshTimeInMs());
}

} // namespace Morvik
