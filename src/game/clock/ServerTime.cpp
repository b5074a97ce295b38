/*
 * Derives server time from a pair of readings taken together in Init, so reading the clock needs
 * no further request. Init must come before the throwing getters.
 */
#include "game/clock/ServerTime.h"

#include "engine/events/EventBus.h"
#include "engine/time/TimeConst.h"
#include "engine/time/UnixTime.h"
#include "game/messages/account/ServerSignals.h"

#include <stdexcept>

namespace Morvik
{

std::int64_t IServerTime::GetTimestampOrDeviceTimeInMs() const
{
    return IsInitialized() ? GetTimestampInMs() : OrvaneEngine::CUnixTime::TimestampInMs();
}

void CServerTime::Init(std::int64_t serverTimeInMs, std::int64_t dayRefreshTimeInMs)
{
    _serverTimeAtInit = serverTimeInMs;
    _deviceTimeAtInit = OrvaneEngine::CUnixTime::TimestampInMs();
    _dayRefreshTimeInMs = dayRefreshTimeInMs;
    // Raised after the values, so a thread that sees the first Init's flag sees them too, and
    // before the signal, so its handlers can already read the clock.
    _initialized = true;
    _eventBus.Send(CServerTimeInitializedSignal());
}

void CServerTime::Init(std::int64_t serverTimeInMs)
{
    Init(serverTimeInMs, OrvaneEngine::CUnixTime::GetNextMidnightInMs(serverTimeInMs, 0));
}

std::int64_t CServerTime::GetTimestampInMs() const
{
    if (!_initialized)
    {
        throw std::logic_error(NotInitializedMessage);
    }
    // Server 5000 and device 2000 at Init, device 2600 now: 5000 + (2600 - 2000) = 5600.
    return _serverTimeAtInit + (OrvaneEngine::CUnixTime::TimestampInMs() - _deviceTimeAtInit);
}

std::int64_t CServerTime::GetDayRefreshTimeInMs() const
{
    if (!_initialized)
    {
        throw std::logic_error(NotInitializedMessage);
    }
    return _dayRefreshTimeInMs;
}

void CServerTime::OnMidnightReset()
{
    _dayRefreshTimeInMs += OrvaneEngine::CTimeConst::Day.InMilliseconds();
}

} // namespace Morvik
