#pragma once

namespace Morvik
{

/// Counts the blacklist event's contract progress during a mission.
// PENDING: the blacklist event is to come with its own feature.
class CBlacklistContractRealtimeTracker final
{
};

} // namespace Morvik
