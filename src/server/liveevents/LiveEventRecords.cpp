/*
 * Cuts the live-event data a client writes down to what the calendar vouches for, and builds the
 * live-event answer from what was stored. The two writing paths, one batch item and a whole user
 * text, share AdmittedRecord and IsAdmittedActiveInstance, so a record is judged by the same rules
 * on both. The answering path runs the other way round: it starts from the instances served now
 * and looks up stored records for them. This code keeps no state of its own between calls; the
 * time is passed in to each.
 */
#include "server/liveevents/LiveEventRecords.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "data/features/liveevents/LiveEventCalendar.h"
#include "data/net/WireFormat.h"

#include <map>
#include <string_view>
#include <vector>

namespace LocalServer
{

namespace LiveEventRecordsDetail
{

using Platform::CJson;
using ServerData::CLiveEventCalendar;
using ServerData::CLiveEventDto;

constexpr std::string_view InstanceIdKey = "EventInstanceId";
constexpr std::string_view ClaimStatesKey = "ProgressRewardClaimStates";

// Empty stands for three cases: the record is no object, the key is absent, or its value is no
// string. AdmittedRecord can therefore refuse all of them with one test.
std::string InstanceIdOf(const CJson& record)
{
    const auto* id = record.IsObject() ? record.Find(InstanceIdKey) : nullptr;
    return id && id->IsString() ? id->AsString() : std::string();
}

// An instance without a reward list counts as zero milestones, so claim flags sent for it all lie
// past the end and are dropped.
int MilestonesOf(const CLiveEventDto& instance)
{
    return instance.ProgressRewards() ? static_cast<int>(instance.ProgressRewards()->size()) : 0;
}

/// The record as the server keeps it: the instance id and at most one claim flag per milestone of the instance;
/// nothing for a record of no instance the calendar has served. Anything else a record carries is left behind.
std::optional<CJson> AdmittedRecord(const CJson& record, std::int64_t nowInMs)
{
    const std::string id = InstanceIdOf(record);
    // The id is the client's text: a refused one is described, never repeated.
    if (id.empty())
    {
        Platform::LogWarning("server: a live-event record without an instance id is not kept");
        return std::nullopt;
    }
    const auto instance = CLiveEventCalendar::FindServed(id, nowInMs);
    if (!instance)
    {
        Platform::LogWarning("server: a live-event record of an instance the calendar never served ({} characters) is not kept", id.size());
        return std::nullopt;
    }
    // Built up from nothing rather than trimmed, so a field has to be copied by name to survive.
    // The id is one the calendar knows by now, which is why the warnings below print it in full.
    CJson kept = CJson::MakeObject();
    kept.Set(InstanceIdKey, CJson(id));
    const auto* claims = record.Find(ClaimStatesKey);
    // Missing and null flags pass without a warning: the record is kept with its id and no flag
    // list.
    if (!claims || claims->IsNull())
    {
        return kept;
    }
    if (!claims->IsArray())
    {
        Platform::LogWarning("server: the claim flags of live-event record {} are not a list; none are kept", id);
        return kept;
    }
    const std::size_t milestones = static_cast<std::size_t>(MilestonesOf(*instance));
    const auto& flags = claims->AsArray();
    if (flags.size() > milestones)
    {
        Platform::LogWarning("server: live-event record {} has {} claim flags for {} milestones; the rest are dropped", id, flags.size(),
                             milestones);
    }
    CJson keptFlags = CJson::MakeArray();
    // With 3 milestones and 4 flags the first 3 are kept; with 5 milestones and 2 flags just those
    // 2 are written, as the list is not padded.
    for (std::size_t index = 0; index < flags.size() && index < milestones; ++index)
    {
        // A flag's position is its milestone, so leaving out one bad flag would shift the later
        // ones onto the wrong rewards. The whole record is refused instead, whereas a flag value
        // that is no list costs only the flags.
        if (!flags[index].IsBool())
        {
            Platform::LogWarning("server: live-event record {} has a claim flag that is not true or false; it is not kept", id);
            return std::nullopt;
        }
        keptFlags.PushBack(flags[index]);
    }
    kept.Set(ClaimStatesKey, std::move(keptFlags));
    return kept;
}

/// The active instance the server keeps: empty, or one the calendar has served.
bool IsAdmittedActiveInstance(const std::string& id, std::int64_t nowInMs)
{
    if (id.empty() || CLiveEventCalendar::FindServed(id, nowInMs))
    {
        return true;
    }
    Platform::LogWarning("server: an active live event the calendar never served ({} characters) is not kept", id.size());
    return false;
}

// Null unless the user and its LiveEvents are both objects, which gives the caller one test for a
// player without live events and for text of another shape.
const CJson* LiveEventsOf(const CJson& user)
{
    const auto* liveEvents = user.IsObject() ? user.Find("LiveEvents") : nullptr;
    return liveEvents && liveEvents->IsObject() ? liveEvents : nullptr;
}

} // namespace LiveEventRecordsDetail

std::optional<CAccountStore::SBatchItem> AdmittedLiveEventItem(CAccountStore::SBatchItem item, std::int64_t nowInMs)
{
    using namespace LiveEventRecordsDetail;
    if (item.Field == "LiveEvents")
    {
        auto record = AdmittedRecord(CJson::Parse(item.Json), nowInMs);
        if (!record)
        {
            return std::nullopt;
        }
        // The client's text is replaced by the rebuilt record, so extra fields it carried go no
        // further. An admitted active id is a plain string with nothing to strip and stays as
        // sent.
        item.Json = record->Dump();
    }
    else if (item.Field == "ActiveEventInstanceId")
    {
        const CJson id = CJson::Parse(item.Json);
        if (!id.IsString() || !IsAdmittedActiveInstance(id.AsString(), nowInMs))
        {
            return std::nullopt;
        }
    }
    return item;
}

std::string UserWithAdmittedLiveEvents(const std::string& userJson, std::int64_t nowInMs)
{
    using namespace LiveEventRecordsDetail;
    CJson user = CJson::Parse(userJson);
    auto* liveEvents = user.IsObject() ? user.Find("LiveEvents") : nullptr;
    if (!liveEvents || !liveEvents->IsObject())
    {
        return userJson;
    }
    // The replacement is finished before it is assigned, because the records are still read from
    // the old value through liveEvents. That pointer leads into user, so the assignment changes
    // what Dump writes.
    CJson kept = CJson::MakeObject();
    if (const auto* records = liveEvents->Find("EventsData"); records && records->IsArray())
    {
        CJson admitted = CJson::MakeArray();
        for (const auto& record : records->AsArray())
        {
            // A refused record drops out alone; the others of the same player stay.
            if (auto keptRecord = AdmittedRecord(record, nowInMs))
            {
                admitted.PushBack(std::move(*keptRecord));
            }
        }
        kept.Set("EventsData", std::move(admitted));
    }
    if (const auto* active = liveEvents->Find("ActiveEventInstanceId");
        active && active->IsString() && IsAdmittedActiveInstance(active->AsString(), nowInMs))
    {
        kept.Set("ActiveEventInstanceId", *active);
    }
    *liveEvents = std::move(kept);
    return user.Dump();
}

ServerData::CLiveEventsDto LiveEventsAnswer(const std::string& userJson, std::int64_t nowInMs)
{
    using namespace LiveEventRecordsDetail;
    std::vector<CLiveEventDto> served = CLiveEventCalendar::ServedAt(nowInMs);
    // The stored records by instance; of two for one instance, the later one, as a batch lays them.
    std::map<std::string, const CJson*> records;
    std::string active;
    // The map holds pointers into this document, so it has to stay alive and unchanged until the
    // loop over the served instances is done.
    const CJson user = userJson.empty() ? CJson() : CJson::Parse(userJson);
    if (const auto* liveEvents = LiveEventsOf(user))
    {
        if (const auto* stored = liveEvents->Find("EventsData"); stored && stored->IsArray())
        {
            for (const auto& record : stored->AsArray())
            {
                records[InstanceIdOf(record)] = &record;
            }
        }
        active = liveEvents->GetString("ActiveEventInstanceId", "");
    }
    std::vector<ServerData::CLiveEventDataDto> eventsData;
    std::vector<ServerData::CLiveEventDataDto> pendingClaims;
    for (const auto& instance : served)
    {
        const std::string id = ServerData::CLiveEventExtensions::GetInstanceId(instance);
        const auto found = records.find(id);
        // A served instance without a stored record gets no entry. A stored record whose instance
        // is no longer served is not looked up, so it is left out of the answer.
        if (found == records.end())
        {
            continue;
        }
        ServerData::CNullableArray<bool> claims;
        if (const auto* flags = found->second->Find(ClaimStatesKey); flags && flags->IsArray())
        {
            claims.emplace();
            for (const auto& flag : flags->AsArray())
            {
                // Stored flags are cut again, to the milestones of the instance as served now. One
                // that is no boolean counts as unclaimed instead of being skipped, which keeps the
                // later flags in position.
                if (static_cast<int>(claims->size()) < MilestonesOf(instance))
                {
                    claims->push_back(flag.IsBool() && flag.AsBool());
                }
            }
        }
        // Copied here because the pending entry below may move the same flags away; the order of
        // the two matters.
        eventsData.emplace_back(id, claims);
        // Ended and not yet closed: the rewards earned can still be claimed.
        if (instance.EndTimeInMs() < nowInMs)
        {
            // The comparison is strict: an instance that ends at 1000 is not pending at 1000, but
            // is at 1001.
            pendingClaims.emplace_back(id, std::move(claims));
        }
    }
    return ServerData::CLiveEventsDto(std::move(served), std::move(eventsData), std::move(pendingClaims), std::move(active));
}

} // namespace LocalServer
