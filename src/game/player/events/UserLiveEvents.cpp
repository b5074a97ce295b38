#include "game/player/events/UserLiveEvents.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/mapper/Mapper.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/clock/LocalTime.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/rewards/UserRewardsGenerator.h"

namespace Morvik
{

using namespace ServerData;

// Connection status and server time may be null: Now() then falls back to the local clock, and the
// offline check takes a missing status as no connection. The other dependencies are used without a
// test.
void CUserLiveEvents::Inject(IConnectionStatusProvider* connectionStatus, CUserOwnedValueEntities& ownedValueEntities,
                             CUserRewardsGenerator& rewardsGenerator, IRemoteConfig& remoteConfig, IServerTime* serverTime,
                             ILocalTime& localTime, OrvaneEngine::IEventBus& eventBus, const OrvaneEngine::IMapper& mapper)
{
    _connectionStatus = connectionStatus;
    _ownedValueEntities = &ownedValueEntities;
    _rewardsGenerator = &rewardsGenerator;
    _remoteConfig = &remoteConfig;
    _serverTime = serverTime;
    _localTime = &localTime;
    _eventBus = &eventBus;
    _mapper = &mapper;
}

void CUserLiveEvents::Initialize()
{
    _eventBus->Subscribe(this, &CUserLiveEvents::OnRemoteConfigFetched);
    _eventBus->Subscribe(this, &CUserLiveEvents::OnChapterChanged);
    _eventBus->Subscribe(this, &CUserLiveEvents::OnGameModeLoaded);
    // Reads the switch once at the start instead of waiting for a fetch, and replays whatever
    // setup or sync was parked before this point.
    RefreshAbTestEnabledState();
}

void CUserLiveEvents::Tick()
{
    if (!_enabled)
    {
        return;
    }
    if (++_tickCounter % TickInterval == 0)
    {
        _tickCounter = 0;
        // The state is updated before the end is announced, so the announcement concerns the event
        // still held after any switch in this same pass.
        UpdateActiveEventState();
        AnnounceActiveEventEnd();
    }
}

void CUserLiveEvents::AnnounceActiveEventEnd()
{
    // Forgetting the announced id while the event is running lets an event whose schedule was
    // extended after its end be announced a second time when the new end comes.
    if (!_activeEvent || !_activeEvent->IsEnded())
    {
        _endAnnouncedFor.reset();
        return;
    }
    std::string id = _activeEvent->InstanceId();
    if (_endAnnouncedFor == id)
    {
        return;
    }
    _endAnnouncedFor = std::move(id);
    _eventBus->Send(CLiveEventEndedSignal(_activeEvent));
}

std::int64_t CUserLiveEvents::Now() const
{
    if (_serverTime && _serverTime->IsInitialized())
    {
        return _serverTime->GetTimestampInMs();
    }
    // The local clock is shifted by the time zone; the schedule is in Unix milliseconds.
    return _localTime->GetCurrent() - _localTime->TimeZoneOffsetInMs();
}

int CUserLiveEvents::OwnedEventPoints() const
{
    return _ownedValueEntities->GetConsumable(EValueEntity::EventPoint)->Count();
}

void CUserLiveEvents::InjectAndInitialize(CLiveEvent& event)
{
    event.Inject(_serverTime.Get(), *_localTime, *_eventBus);
    event.Initialize();
}

// Drops the state without signals and without touching event points, since a reload is not the end
// of an event; DeactivateCurrentEvent is the way to end one. The last server event list is kept on
// purpose, because Setup from a save applies it again after clearing.
void CUserLiveEvents::Clear()
{
    _activeEvent = nullptr;
    _events.clear();
    _eventsMap.Clear();
    _eventsDataMap.Clear();
    _pendingClaimsMap.Clear();
    _activeEventInstanceId.reset();
    _eventPointInstanceId.reset();
    _unreadInstanceIds.clear();
    _isInitializedFromServerData = false;
}

void CUserLiveEvents::Setup(const CSavedLiveEventsData* data)
{
    if (!_enabled)
    {
        _deferredSetupData = data ? decltype(_deferredSetupData)(*data) : decltype(_deferredSetupData)();
        // A setup replaces everything, so a sync parked before it is out of date and must not be
        // replayed on top of it.
        _deferredSyncData.reset();
        _hasDeferredSetup = true;
        return;
    }
    Clear();
    if (data)
    {
        ApplySetup(*data);
    }
    // A save set up after the server answered (its own copy, restored at a reinstall) keeps the events that answer
    // listed: the server sends them again only at the next connection, or in a batch reply once they change. Only the
    // calendar is taken again; the records and the active instance are the save's.
    if (!!_lastServerEvents)
    {
        // The record lists are empty but present, because Sync rejects an answer without a record
        // list. Passing the save's own active id back keeps Sync from replacing it with nothing.
        const CLiveEventsDto calendar(_lastServerEvents, std::vector<CLiveEventDataDto>{}, std::vector<CLiveEventDataDto>{},
                                      _activeEventInstanceId.value_or(""));
        Sync(&calendar);
    }
    // The save may come after the first game mode loaded, and the stand-in made then went with the records it replaced.
    TryActivateOfflineUnlockedBlacklistEvent();
}

void CUserLiveEvents::ApplySetup(const CSavedLiveEventsData& data)
{
    const auto idOf = [](const std::string& id) { return id.empty() ? std::nullopt : std::optional<std::string>(id); };
    // Both ids must be in place before RestoreSnapshot, which checks the snapshot against the
    // active one. The save writes a missing id as an empty string, which becomes an empty optional
    // here so that comparisons treat it as no instance.
    _eventPointInstanceId = idOf(data.EventPointInstanceId());
    _activeEventInstanceId = idOf(data.ActiveEventInstanceId());
    MergeEventsData(data);
    RestoreSnapshot(data);
    _eventBus->Send(CLiveEventsSetupDataCompletedSignal());
}

void CUserLiveEvents::RestoreSnapshot(const CSavedLiveEventsData& data)
{
    const auto& snapshot = data.ActiveEventSnapshot();
    if (!snapshot || !snapshot->IsValid() || !_activeEventInstanceId)
    {
        return;
    }
    auto event = _mapper->Map<CSavedLiveEventSnapshotData, std::shared_ptr<CLiveEvent>>(*snapshot);
    // A snapshot of another instance than the one saved as active is ignored, so the two parts of
    // the save cannot disagree about which event is running.
    if (event->InstanceId() != *_activeEventInstanceId)
    {
        return;
    }
    InjectAndInitialize(*event);
    if (event->LastChanceClaimStateEndTimeInMs() >= Now())
    {
        // The restored event is held only as the active one and is not added to the list. After
        // the next server answer, UpdateActiveEventState therefore does not find it there and puts
        // the listed object in its place.
        _activeEvent = std::move(event);
    }
}

namespace UserLiveEventsDetail
{

/// The server always lists the player's records, empty when there are none: live events without that list are an
/// answer the game cannot trust, so they are left out, and said so.
bool HasRecords(const CLiveEventsDto* data)
{
    // A null answer is rejected silently; the warning is for an answer that came without its
    // record list.
    if (data && !data->EventsDataRecords())
    {
        Platform::LogWarning("live events: the server's answer has no list of the player's records; its events are ignored");
    }
    return data && data->EventsDataRecords();
}

} // namespace UserLiveEventsDetail

void CUserLiveEvents::Setup(const CLiveEventsDto* data)
{
    if (!_enabled)
    {
        _deferredSetupData = data ? decltype(_deferredSetupData)(*data) : decltype(_deferredSetupData)();
        _deferredSyncData.reset();
        _hasDeferredSetup = true;
        return;
    }
    Clear();
    if (!UserLiveEventsDetail::HasRecords(data))
    {
        return;
    }
    // Taking the server's active id as the owner of the points before Sync means that activating
    // that same instance finds no change and spends nothing.
    _eventPointInstanceId =
        data->ActiveEventInstanceId().empty() ? std::nullopt : std::optional<std::string>(data->ActiveEventInstanceId());
    Sync(data);
}

void CUserLiveEvents::Sync(const CLiveEventsDto* data)
{
    if (!UserLiveEventsDetail::HasRecords(data))
    {
        return;
    }
    if (!_enabled)
    {
        // Only the latest sync is kept while switched off; it is replayed after any parked setup.
        _deferredSyncData = *data;
        return;
    }
    _lastServerEvents = data->Events();
    const std::optional<std::string> serverActive =
        data->ActiveEventInstanceId().empty() ? std::nullopt : std::optional<std::string>(data->ActiveEventInstanceId());
    _activeEventInstanceId = serverActive;
    // An owner already known is kept even if the server now names another instance. That
    // difference is what makes SetActive spend the points left over from the earlier event.
    if (!_eventPointInstanceId)
    {
        _eventPointInstanceId = serverActive;
    }
    // Events the server no longer lists leave; their records stay.
    std::vector<std::string> listed;
    if (!!data->Events())
    {
        for (const CLiveEventDto& dto : *data->Events())
        {
            listed.push_back(CLiveEventExtensions::GetInstanceId(dto));
        }
    }
    // An id stays marked as unread until its event is listed again or the state is cleared. The
    // mark protects its event points in ResetEventPointsIfActiveInstanceChanged.
    std::erase_if(_unreadInstanceIds, [&listed](const std::string& id) { return std::ranges::find(listed, id) != listed.end(); });
    for (const std::string& id : data->LeftOutEventInstanceIds())
    {
        if (std::ranges::find(_unreadInstanceIds, id) == _unreadInstanceIds.end())
        {
            _unreadInstanceIds.push_back(id);
        }
    }
    // Iterates over a copy, because RemoveEvent erases from the list itself; the copy also keeps
    // the removed events alive until the loop ends.
    for (const auto& event : std::vector(_events))
    {
        const std::string id = event->InstanceId();
        if (std::find(listed.begin(), listed.end(), id) == listed.end())
        {
            RemoveEvent(id);
        }
    }
    if (!!data->Events())
    {
        for (const CLiveEventDto& dto : *data->Events())
        {
            auto incoming = _mapper->Map<CLiveEventDto, std::shared_ptr<CLiveEvent>>(dto);
            // A known event is overwritten in place rather than replaced, so the active event
            // stays the same object as the list entry. UpdateActiveEventState compares those
            // pointers, and a new object would look like a change of event.
            if (const auto* existing = _eventsMap.Find(incoming->InstanceId()))
            {
                (*existing)->OverwriteFrom(*incoming);
            }
            else
            {
                AddEvent(std::move(incoming));
            }
        }
    }
    // Pending claims are not merged: each sync rebuilds them, and an answer without any leaves the
    // map empty.
    _pendingClaimsMap.Clear();
    if (!!data->PendingClaimEvents())
    {
        for (const CLiveEventDataDto& claim : *data->PendingClaimEvents())
        {
            if (claim.EventInstanceId().empty())
            {
                continue;
            }
            std::vector<bool> flags = claim.ProgressRewardClaimStates() ? *claim.ProgressRewardClaimStates() : std::vector<bool>{};
            _pendingClaimsMap.Insert(claim.EventInstanceId(),
                                     std::make_shared<CUserLiveEventData>(claim.EventInstanceId(), std::nullopt, std::nullopt, flags));
        }
    }
    _isInitializedFromServerData = true;
    MergeEventsData(*data);
    // Runs after the merge, so that records first seen in this answer get rewards, and before
    // expired events are removed, because drawing needs the event's definitions from the map.
    RefreshRewards();
    for (const auto& event : std::vector(_events))
    {
        // The comparison is strict: an event whose claim period ends exactly now stays for this
        // pass, in agreement with the check in UpdateActiveEventState.
        if (event->LastChanceClaimStateEndTimeInMs() < Now())
        {
            RemoveEvent(event->InstanceId());
        }
    }
    UpdateActiveEventState();
    _eventBus->Send(CLiveEventsSetupDataCompletedSignal());
}

void CUserLiveEvents::AddEvent(std::shared_ptr<CLiveEvent> event)
{
    // The map and the list must hold the same object, since lookups by id use the one and
    // activation walks the other. RemoveEvent keeps them paired and leaves the player's record
    // alone.
    _eventsMap.Insert(event->InstanceId(), event);
    _events.push_back(event);
    InjectAndInitialize(*event);
}

void CUserLiveEvents::RemoveEvent(const std::string& instanceId)
{
    _eventsMap.Erase(instanceId);
    std::erase_if(_events, [&instanceId](const auto& event) { return event->InstanceId() == instanceId; });
}

void CUserLiveEvents::MergeRecord(const std::string& id, const std::vector<bool>& claims,
                                  std::optional<CUserLiveEventData::CRewards> rewards, std::optional<std::string> checksum)
{
    if (id.empty())
    {
        return;
    }
    // For a known record only the claims are merged, and the incoming rewards and checksum are
    // dropped. Stored flags true, false merged with false, true give true, true.
    if (auto* existing = _eventsDataMap.Find(id))
    {
        (*existing)->MergeClaimStates(claims);
        return;
    }
    _eventsDataMap.Insert(id, std::make_shared<CUserLiveEventData>(id, std::move(rewards), std::move(checksum), claims));
}

void CUserLiveEvents::MergeEventsData(const CSavedLiveEventsData& data)
{
    for (const CSavedLiveEventData& record : data.EventsData())
    {
        std::optional<CUserLiveEventData::CRewards> rewards;
        // An empty reward list or checksum is read as never drawn, so the next refresh that finds
        // the event draws the rewards.
        if (!record.GeneratedProgressRewards().empty())
        {
            rewards.emplace();
            for (const CSavedEntityData& reward : record.GeneratedProgressRewards())
            {
                rewards->push_back(reward.ToEntity());
            }
        }
        std::optional<std::string> checksum;
        if (!record.ProgressRewardsChecksum().empty())
        {
            checksum = record.ProgressRewardsChecksum();
        }
        MergeRecord(record.EventInstanceId(), record.ProgressRewardClaimStates(), std::move(rewards), std::move(checksum));
    }
}

void CUserLiveEvents::MergeEventsData(const CLiveEventsDto& data)
{
    if (!data.EventsDataRecords())
    {
        return;
    }
    // The server keeps no rewards and no checksum: a record first seen from it gets its rewards on the device.
    for (const CLiveEventDataDto& record : *data.EventsDataRecords())
    {
        const std::vector<bool> claims = record.ProgressRewardClaimStates() ? *record.ProgressRewardClaimStates() : std::vector<bool>{};
        MergeRecord(record.EventInstanceId(), claims, std::nullopt, std::nullopt);
    }
}

// Draws a record's rewards again only when the event's checksum differs from the stored one or
// none is stored. A record whose event is not listed is left as it is. With three milestones and
// only the first claimed, entry 0 is carried over and entries 1 and 2 are generated anew.
void CUserLiveEvents::RefreshRewards(CUserLiveEventData& data)
{
    const auto* found = _eventsMap.Find(data.EventInstanceId());
    if (!found)
    {
        return;
    }
    const CLiveEvent& event = **found;
    std::string checksum = event.GetProgressRewardsChecksum();
    if (data.ProgressRewardsChecksum() && *data.ProgressRewardsChecksum() == checksum)
    {
        return;
    }
    // This refers to the record's own list, so the new rewards are gathered separately and written
    // back only after the loop.
    const auto& old = data.GeneratedProgressRewards();
    CUserLiveEventData::CRewards rewards;
    const auto& definitions = event.ProgressRewards();
    for (std::size_t i = 0; i < definitions.size(); ++i)
    {
        // A claimed milestone keeps what the player was given; the others follow the current definitions.
        if (old && i < old->size() && data.IsProgressRewardClaimed(static_cast<int>(i)))
        {
            rewards.push_back((*old)[i]);
        }
        else
        {
            // A claimed milestone also comes here when the record has no earlier reward for it, as
            // with a record that came from the server, which brings claims only.
            rewards.push_back(_rewardsGenerator->GenerateReward(definitions[i].RewardGenerator(), event.CycleIndex(), 0));
        }
    }
    data.OverwriteProgressRewards(std::move(rewards), std::move(checksum));
}

void CUserLiveEvents::RefreshRewards()
{
    for (const auto& [id, data] : _eventsDataMap)
    {
        RefreshRewards(*data);
    }
}

// Clearing the checksum forces a new draw even though the definitions have not changed; claimed
// rewards still survive it. A record whose event is not listed keeps its rewards but loses its
// checksum, so it is drawn again once the event is back.
void CUserLiveEvents::RegenerateRewards()
{
    for (const auto& [id, data] : _eventsDataMap)
    {
        data->InvalidateProgressRewards();
        RefreshRewards(*data);
    }
}

// Keeps the held event while it is listed and its claim period is open, and otherwise looks for a
// successor. If the held event A has expired and B can start, A is deactivated and B set active.
// If a restored snapshot of A is held and A is listed, the ids agree, so the listed object takes
// over without a deactivation.
void CUserLiveEvents::UpdateActiveEventState()
{
    if (!_isInitializedFromServerData)
    {
        return;
    }
    const std::int64_t now = Now();
    if (_activeEvent && _activeEvent->LastChanceClaimStateEndTimeInMs() >= now &&
        std::find(_events.begin(), _events.end(), _activeEvent) != _events.end())
    {
        return;
    }
    std::shared_ptr<CLiveEvent> candidate;
    // The first match in list order wins, not the earliest start. Events keep their place across
    // syncs and new ones are appended.
    for (const auto& event : _events)
    {
        if (event->CanBeActivated(now))
        {
            candidate = event;
            break;
        }
    }
    const std::optional<std::string> candidateId = candidate ? std::optional<std::string>(candidate->InstanceId()) : std::nullopt;
    // The held event counts too: a sync takes the stored id from the server, which may already have let go of an
    // event it withdrew, and that event must still end the way an expired one does.
    const bool heldEventLeaves = _activeEvent && _activeEvent->InstanceId() != candidateId;
    if (candidateId != _activeEventInstanceId || heldEventLeaves)
    {
        DeactivateCurrentEvent();
    }
    if (candidate)
    {
        SetActive(candidate);
    }
    else if (_activeEvent && _activeEvent->IsOfflinePlaceholder())
    {
        DeactivateCurrentEvent();
    }
}

void CUserLiveEvents::SetActive(const std::shared_ptr<CLiveEvent>& event)
{
    _activeEvent = event;
    _activeEventInstanceId = event->InstanceId();
    // If the points already belong to this instance, as after a restart during the event, nothing
    // is spent.
    ResetEventPointsIfActiveInstanceChanged(_activeEventInstanceId);
    _eventBus->Send(CLiveEventsStateChangedSignal(event, static_cast<int>(event->EventId()), true));
}

void CUserLiveEvents::DeactivateCurrentEvent()
{
    // The local copy keeps the event available for the test below after the member is cleared. It
    // can be null when only a stored id is being let go; the signal then carries no event and id
    // 0.
    const std::shared_ptr<CLiveEvent> event = _activeEvent;
    _eventBus->Send(CLiveEventsStateChangedSignal(event, event ? static_cast<int>(event->EventId()) : 0, false));
    _activeEvent = nullptr;
    _activeEventInstanceId.reset();
    if (!event || !event->IsOfflinePlaceholder())
    {
        ResetEventPointsIfActiveInstanceChanged(std::nullopt);
    }
}

// Event points belong to one instance at a time. If A owns 40 points, passing A changes nothing,
// while passing B or no id records the new owner and spends all 40.
void CUserLiveEvents::ResetEventPointsIfActiveInstanceChanged(const std::optional<std::string>& id)
{
    if (id == _eventPointInstanceId)
    {
        return;
    }
    // An event closed because its instance came unreadable keeps its points until another event takes its place.
    if (!id && _eventPointInstanceId && std::ranges::find(_unreadInstanceIds, *_eventPointInstanceId) != _unreadInstanceIds.end())
    {
        return;
    }
    _eventPointInstanceId = id;
    if (const int points = OwnedEventPoints(); points > 0)
    {
        _eventBus->Send(
            CEntitiesSpendSignal(EEntityModificationSource::LiveEventPointsReset, "", {CConsumableValueEntity::EventPoint(points)}));
    }
}

void CUserLiveEvents::TryActivateOfflineUnlockedBlacklistEvent()
{
    if (!_enabled || _isInitializedFromServerData || _activeEvent ||
        (_connectionStatus && _connectionStatus->ServerConnectionEstablished()))
    {
        return;
    }
    const int requirement = _remoteConfig->GetValue(ERemoteConfigKey::BlacklistEventUnlockMission).IntValue;
    if (requirement < 1)
    {
        return;
    }
    const auto completed = _eventBus->ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    if (!completed || completed->CompletedNormalMissions < requirement)
    {
        return;
    }
    const std::int64_t start = PlaceholderStartTimeInMs(Now());
    auto placeholder =
        CLiveEvent::CreateOfflinePlaceholder(ELiveEvent::BlacklistEvent, 0, requirement, start, start, start + PlaceholderEventDurationInMs,
                                             start + 2 * PlaceholderEventDurationInMs, {});
    InjectAndInitialize(*placeholder);
    _activeEvent = std::move(placeholder);
    _eventBus->Send(CLiveEventsSetupDataCompletedSignal());
}

std::int64_t CUserLiveEvents::PlaceholderStartTimeInMs(std::int64_t nowInMs)
{
    // Floored, so that a moment before the epoch falls in the week before it too.
    const std::int64_t intoWeek = ((nowInMs % PlaceholderEventDurationInMs) + PlaceholderEventDurationInMs) % PlaceholderEventDurationInMs;
    return nowInMs - intoWeek;
}

void CUserLiveEvents::RefreshAbTestEnabledState()
{
    // The switch must be stored before the replay below, or Setup and Sync would park their data
    // again.
    _enabled = _remoteConfig->GetValue(ERemoteConfigKey::LiveEventsEnabled).BoolValue;
    if (_enabled)
    {
        auto setup = std::exchange(_deferredSetupData, std::monostate());
        auto sync = std::exchange(_deferredSyncData, std::nullopt);
        // The separate flag tells a setup parked with null, which must still clear the state, from
        // no setup at all; the variant is empty in both cases.
        if (std::exchange(_hasDeferredSetup, false))
        {
            if (const auto* saved = std::get_if<CSavedLiveEventsData>(&setup))
            {
                Setup(saved);
            }
            else if (const auto* server = std::get_if<CLiveEventsDto>(&setup))
            {
                Setup(server);
            }
            else
            {
                Setup(static_cast<const CSavedLiveEventsData*>(nullptr));
            }
        }
        if (sync)
        {
            Sync(&*sync);
        }
        return;
    }
    if (_activeEvent)
    {
        DeactivateCurrentEvent();
    }
    _events.clear();
}

// The list is a new one but the records are shared, so a change made through an entry changes the
// stored record. PendingClaims works the same way.
std::vector<std::shared_ptr<CUserLiveEventData>> CUserLiveEvents::EventsData() const
{
    std::vector<std::shared_ptr<CUserLiveEventData>> records;
    for (const auto& [id, data] : _eventsDataMap)
    {
        records.push_back(data);
    }
    return records;
}

std::vector<std::shared_ptr<CUserLiveEventData>> CUserLiveEvents::PendingClaims() const
{
    std::vector<std::shared_ptr<CUserLiveEventData>> records;
    for (const auto& [id, data] : _pendingClaimsMap)
    {
        records.push_back(data);
    }
    return records;
}

std::optional<int> CUserLiveEvents::ActiveEventId() const
{
    return _activeEvent ? std::optional<int>(static_cast<int>(_activeEvent->EventId())) : std::nullopt;
}

std::shared_ptr<CLiveEvent> CUserLiveEvents::TryGetFirstEventByStateFlags(ELiveEventStateFlags stateFlags) const
{
    for (const auto& event : _events)
    {
        if (event->HasAnyOfStateFlags(stateFlags, Now()))
        {
            return event;
        }
    }
    return nullptr;
}

std::int64_t CUserLiveEvents::GetRemainingTimeToNextEventInMs() const
{
    const auto next = TryGetFirstEventByStateFlags(ELiveEventStateFlags::Future | ELiveEventStateFlags::Upcoming);
    // Returns -1 when no event is still to come; a start at 5000 seen at 2000 gives 3000.
    return next ? next->StartTimeInMs() - Now() : -1;
}

std::shared_ptr<CLiveEvent> CUserLiveEvents::TryGetEventByInstanceId(const std::string& id) const
{
    const auto* event = _eventsMap.Find(id);
    return event ? *event : nullptr;
}

std::shared_ptr<CUserLiveEventData> CUserLiveEvents::TryGetEventDataByInstanceId(const std::string& id) const
{
    const auto* data = _eventsDataMap.Find(id);
    return data ? *data : nullptr;
}

std::shared_ptr<CUserLiveEventData> CUserLiveEvents::GetOrCreateEventDataByInstanceId(const std::string& id)
{
    if (auto existing = TryGetEventDataByInstanceId(id))
    {
        return existing;
    }
    auto data = std::make_shared<CUserLiveEventData>(id, std::nullopt, std::nullopt, std::vector<bool>{});
    _eventsDataMap.Insert(id, data);
    // The record is drawn at once if its event is listed; otherwise it stays without rewards until
    // a later refresh finds the event.
    RefreshRewards(*data);
    return data;
}

bool CUserLiveEvents::IsProgressRewardClaimed(const std::string& instanceId, int index) const
{
    const auto data = TryGetEventDataByInstanceId(instanceId);
    // Asking about an unknown instance answers false without creating a record, whereas setting a
    // claim creates one.
    return data && data->IsProgressRewardClaimed(index);
}

void CUserLiveEvents::SetProgressRewardClaimState(const std::string& instanceId, int index, bool isClaimed)
{
    GetOrCreateEventDataByInstanceId(instanceId)->SetProgressRewardClaimState(index, isClaimed);
}

int CUserLiveEvents::GetCountProgressRewardsToClaim(const CLiveEvent* event) const
{
    // Null stands for the active event; with none held the count is zero.
    if (!event)
    {
        event = _activeEvent.get();
    }
    if (!event)
    {
        return 0;
    }
    const int points = OwnedEventPoints();
    const std::string id = event->InstanceId();
    int count = 0;
    const auto& rewards = event->ProgressRewards();
    // Stops at the first milestone the points do not reach, so required points must be in
    // ascending order. With 25 points, milestones at 10, 20 and 30 and the first one claimed, the
    // count is 1.
    for (std::size_t i = 0; i < rewards.size() && points >= rewards[i].RequiredPoints(); ++i)
    {
        if (!IsProgressRewardClaimed(id, static_cast<int>(i)))
        {
            ++count;
        }
    }
    return count;
}

void CUserLiveEvents::OnRemoteConfigFetched(const CRemoteConfigFetchedSignal&)
{
    RefreshAbTestEnabledState();
    // A configuration activated after the first game mode loaded (its fetch outlasted the boot's wait) must not leave
    // an offline player without the stand-in until the next load. Before that load the player may not be set up to
    // count its missions, and the load makes the stand-in anyway.
    if (_hasLoadedGameMode)
    {
        TryActivateOfflineUnlockedBlacklistEvent();
    }
}

void CUserLiveEvents::OnChapterChanged(const CPlaymodeChapterChangedSignal&)
{
    // A new chapter leaves the event definitions and their checksum as they were, so an ordinary
    // refresh would skip the records; this forces the unclaimed rewards to be drawn again.
    RegenerateRewards();
}

void CUserLiveEvents::OnGameModeLoaded(const CGameModeLoadedSignal&)
{
    _hasLoadedGameMode = true;
    TryActivateOfflineUnlockedBlacklistEvent();
}

} // namespace Morvik
