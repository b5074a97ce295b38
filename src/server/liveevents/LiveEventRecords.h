#pragma once

#include "data/records/liveevents/LiveEventsDto.h"
#include "server/store/AccountStore.h"

#include <cstdint>
#include <optional>
#include <string>

namespace LocalServer
{

// A player's live events as the server keeps and answers them. Which instances exist is the calendar's alone, read
// at the server's own clock; of what a client writes, the server keeps only its progress records (an instance id and
// its claim flags) and the instance it takes part in, and only for instances the calendar has served. A record of an
// instance the calendar never had is refused, and claim flags past the instance's milestones are dropped, each with a
// log line that names no account secret.

/// The batch item kept of one the client sent: a live-event record or the active instance; nothing when it is
/// refused. Items of other fields pass unchanged.
std::optional<CAccountStore::SBatchItem> AdmittedLiveEventItem(CAccountStore::SBatchItem item, std::int64_t nowInMs);

/// The player's wire text with its live events as the server keeps them: the admitted records and active instance,
/// and no schedule or pending claims, which the server makes itself.
std::string UserWithAdmittedLiveEvents(const std::string& userJson, std::int64_t nowInMs);

/// What a player is told of the live events at a time: the instances the calendar serves, the player's stored
/// records of those instances, those of them in their last chance as pending claims, and the stored active instance.
/// The arrays are never null. The user is the wire text of the stored player's live events with its batch items laid
/// over them (MergedLiveEvents), or of the whole player; empty for a player the server does not have yet.
ServerData::CLiveEventsDto LiveEventsAnswer(const std::string& userJson, std::int64_t nowInMs);

} // namespace LocalServer
