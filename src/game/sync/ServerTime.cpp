/*
 * Keeps the server clock as two readings taken together at Init, the server's and the device's.
 */
#include "game/sync/ServerTime.h"

#include "engine/events/EventBus.h"
#include "engine/time/UnixTime.h"
#include "game/messages/ServerSignals.h"

#include <limits>

namespace Morvik
{

void CServerTime::Init(std::int64_t serverTimeInMs)
{
    _serverTimeAtInit = serverTimeInMs;
    _deviceTimeAtInit = OrvaneEngine::CUnixTime::TimestampInMs();
    // Set before the signal, so that its handlers can already read the clock.
    _initialized = true;
    _eventBus.Send(CServerTimeInitializedSignal());
}

std::int64_t CServerTime::GetTimestampInMs() const
{
    if (!_initialized)
    {
        return std::numeric_limits<std::int64_t>::max();
    }
    // With 10000 from the server and 4000 on the device at Init, a device clock of 4500 gives
    // 10500.
    return _serverTimeAtInit + (OrvaneEngine::CUnixTime::TimestampInMs() - _deviceTimeAtInit);
}

} // namespace Morvik
