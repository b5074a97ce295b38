/*
 * Turns both kinds of fetch outcome into analytics events that differ only in name, through one
 * shared Send.
 */
#include "game/config/remote/RemoteConfigAnalytics.h"

#include <string>

namespace Morvik
{

void CRemoteConfigAnalytics::SendBlockingFetchStatus(Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs)
{
    Send("RemoteConfigFetchStatus", status, durationInMs);
}

void CRemoteConfigAnalytics::SendBackgroundFetchStatus(Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs)
{
    Send("RemCfgStatusNoBlock", status, durationInMs);
}

void CRemoteConfigAnalytics::Send(std::string_view eventName, Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs)
{
    // The parameter set is a member reused between calls, so the previous event's entries must go
    // first.
    _parameters.Clear();
    _parameters.Insert("Status", Platform::EnumName(status));
    _parameters.Insert("DurationInMs", durationInMs);
    _analytics->SendData(eventName, _parameters);
}

} // namespace Morvik
