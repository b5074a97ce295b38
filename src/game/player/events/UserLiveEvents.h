#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/SavedLiveEventsData.h"
#include "game/player/events/UserLiveEventData.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class IMapper;
} // namespace OrvaneEngine

namespace Morvik
{

class IConnectionStatusProvider;
class CUserOwnedValueEntities;
class CUserRewardsGenerator;
class ILocalTime;
class IRemoteConfig;
class IServerTime;
struct CGameModeLoadedSignal;
struct CPlaymodeChapterChangedSignal;
struct CRemoteConfigFetchedSignal;

/// The live events that the server schedules, the player's part of each instance, the claims still waiting for the
/// server, and which instance is active now (which may be a snapshot from the save or a stand-in made offline).
class CUserLiveEvents final : public Platform::CLifetimeOwner,
                              public OrvaneEngine::OrvaneFramework::IInitializable,
                              public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    static constexpr std::int64_t PlaceholderEventDurationInMs = 604'800'000;
    static constexpr int TickInterval = 120;

    /// The start of the offline stand-in that covers a moment: the start of its week, the weeks counted from the Unix
    /// epoch. Every start of the game within one week makes the same instance, under the same id.
    static std::int64_t PlaceholderStartTimeInMs(std::int64_t nowInMs);

    void Inject(IConnectionStatusProvider* connectionStatus, CUserOwnedValueEntities& ownedValueEntities,
                CUserRewardsGenerator& rewardsGenerator, IRemoteConfig& remoteConfig, IServerTime* serverTime, ILocalTime& localTime,
                OrvaneEngine::IEventBus& eventBus, const OrvaneEngine::IMapper& mapper);

    void Initialize() override;
    void Tick() override;

    /// From the save: the player's records and the active event's snapshot; the schedule waits for the server.
    void Setup(const CSavedLiveEventsData* data);
    /// From the server's player record: the schedule and the records.
    void Setup(const ServerData::CLiveEventsDto* data);
    /// A later server answer's events.
    void Sync(const ServerData::CLiveEventsDto* data);

    const std::vector<std::shared_ptr<CLiveEvent>>& Events() const { return _events; }
    std::vector<std::shared_ptr<CUserLiveEventData>> EventsData() const;
    std::vector<std::shared_ptr<CUserLiveEventData>> PendingClaims() const;
    const std::shared_ptr<CLiveEvent>& ActiveEvent() const { return _activeEvent; }
    /// The id of the active event's kind, as the screens pick its art.
    std::optional<int> ActiveEventId() const;
    const std::optional<std::string>& ActiveEventInstanceId() const { return _activeEventInstanceId; }
    const std::optional<std::string>& EventPointInstanceId() const { return _eventPointInstanceId; }
    bool Enabled() const { return _enabled; }
    bool IsInitializedFromServerData() const { return _isInitializedFromServerData; }

    std::shared_ptr<CLiveEvent> TryGetFirstEventByStateFlags(ELiveEventStateFlags stateFlags) const;
    /// Until the start of the first event still to come; -1 when none is to come.
    std::int64_t GetRemainingTimeToNextEventInMs() const;
    std::shared_ptr<CLiveEvent> TryGetEventByInstanceId(const std::string& id) const;
    std::shared_ptr<CUserLiveEventData> TryGetEventDataByInstanceId(const std::string& id) const;
    /// An existing record, or a new one whose rewards are drawn at once when the instance is scheduled.
    std::shared_ptr<CUserLiveEventData> GetOrCreateEventDataByInstanceId(const std::string& id);
    bool IsProgressRewardClaimed(const std::string& instanceId, int index) const;
    void SetProgressRewardClaimState(const std::string& instanceId, int index, bool isClaimed);
    /// Milestones the player's event points reach and that are not claimed yet (of the active event by default).
    int GetCountProgressRewardsToClaim(const CLiveEvent* event = nullptr) const;

private:
    void Clear();
    void ApplySetup(const CSavedLiveEventsData& data);
    void MergeEventsData(const CSavedLiveEventsData& data);
    void MergeEventsData(const ServerData::CLiveEventsDto& data);
    void MergeRecord(const std::string& id, const std::vector<bool>& claims, std::optional<CUserLiveEventData::CRewards> rewards,
                     std::optional<std::string> checksum);
    void RestoreSnapshot(const CSavedLiveEventsData& data);
    void RefreshRewards(CUserLiveEventData& data);
    void RefreshRewards();
    void RegenerateRewards();
    void RemoveEvent(const std::string& instanceId);
    void AddEvent(std::shared_ptr<CLiveEvent> event);
    void UpdateActiveEventState();
    void SetActive(const std::shared_ptr<CLiveEvent>& event);
    void DeactivateCurrentEvent();
    void ResetEventPointsIfActiveInstanceChanged(const std::optional<std::string>& id);
    void TryActivateOfflineUnlockedBlacklistEvent();
    /// Tells, once an instance, that the active event's end has passed.
    void AnnounceActiveEventEnd();
    void RefreshAbTestEnabledState();
    void InjectAndInitialize(CLiveEvent& event);
    std::int64_t Now() const;
    int OwnedEventPoints() const;

    void OnRemoteConfigFetched(const CRemoteConfigFetchedSignal& signal);
    void OnChapterChanged(const CPlaymodeChapterChangedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);

    Platform::CServiceRef<IConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<CUserOwnedValueEntities> _ownedValueEntities;
    Platform::CServiceRef<CUserRewardsGenerator> _rewardsGenerator;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<ILocalTime> _localTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<const OrvaneEngine::IMapper> _mapper;

    Platform::COrderedMap<std::string, std::shared_ptr<CLiveEvent>> _eventsMap;
    std::vector<std::shared_ptr<CLiveEvent>> _events;
    Platform::COrderedMap<std::string, std::shared_ptr<CUserLiveEventData>> _eventsDataMap;
    Platform::COrderedMap<std::string, std::shared_ptr<CUserLiveEventData>> _pendingClaimsMap;
    std::shared_ptr<CLiveEvent> _activeEvent;
    std::optional<std::string> _activeEventInstanceId;
    std::optional<std::string> _eventPointInstanceId;
    bool _enabled = false;
    bool _isInitializedFromServerData = false;
    /// Data that came while the feature was off, applied when it is switched on.
    std::variant<std::monostate, CSavedLiveEventsData, ServerData::CLiveEventsDto> _deferredSetupData;
    bool _hasDeferredSetup = false;
    std::optional<ServerData::CLiveEventsDto> _deferredSyncData;
    /// The events the server listed last (its calendar, the same for every player), for a save set up after it.
    ServerData::CNullableArray<ServerData::CLiveEventDto> _lastServerEvents;
    /// The instances the server last sent in a form the game could not read, until it lists them readably: such an
    /// event is closed, not over, so the points won in it stay.
    std::vector<std::string> _unreadInstanceIds;
    /// The active instance whose end was announced last; none while the active event still runs.
    std::optional<std::string> _endAnnouncedFor;
    /// A game mode has loaded since the start, so the player can be asked for its missions.
    bool _hasLoadedGameMode = false;
    int _tickCounter = 0;
};

} // namespace Morvik
