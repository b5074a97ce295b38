#pragma once

#include "engine/time/TimeConst.h"
#include "data/features/headshot/FakeEventConfig.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/events/HeadshotManiaPersonalRewards.h"
#include "game/player/events/SavedFakeEventsData.h"

#include <memory>
#include <optional>
#include <vector>

namespace ServerData
{
class CFakeEventsConfigBase;
class CHeadshotManiaConfig;
class IFakeEventData;
} // namespace ServerData

namespace Morvik
{

/// A competition run on the device alone, against generated opponents.
class IFakeEvent
{
public:
    virtual ~IFakeEvent() = default;
    virtual ServerData::EFakeEvent Id() const = 0;
    virtual void Setup(const ServerData::IFakeEventData& data) = 0;
};

/// The headshot event's state: its stage and when it began and ends, the leaderboard, the prize pool, the personal
/// milestones and the queue before the next event. The handler runs the schedule; this holds what it changes.
class CHeadshotManiaFakeEvent final : public IFakeEvent
{
public:
    CHeadshotManiaFakeEvent(CSoftCurrencyInflationHandler& inflation, ServerData::CFakeEventsConfigBase& fakeEventsConfig,
                            IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);

    ServerData::EFakeEvent Id() const override { return ServerData::EFakeEvent::HeadshotMania; }
    /// Takes a saved headshot-event record; any other kind leaves the event as it is.
    void Setup(const ServerData::IFakeEventData& data) override;

    CHeadshotManiaLeaderboard& Leaderboard() { return _leaderboard; }
    const CHeadshotManiaLeaderboard& Leaderboard() const { return _leaderboard; }
    CHeadshotManiaPersonalRewards& PersonalRewards() { return _personalRewards; }
    const CHeadshotManiaPersonalRewards& PersonalRewards() const { return _personalRewards; }
    const ServerData::CHeadshotManiaConfig& Config() const { return _config; }

    /// Counts the events closed so far.
    int CycleIndex() const { return _cycleIndex; }
    /// Unix seconds of the device clock.
    OrvaneEngine::CTimeValue CurrentStateStartTime() const { return _currentStateStartTime; }
    OrvaneEngine::CTimeValue NextStateStartTime() const { return _nextStateStartTime; }
    const std::vector<std::shared_ptr<ServerData::IValueEntity>>& PrizePoolRewards() const { return _prizePoolRewards; }
    int InitialQueuePosition() const { return _initialQueuePosition; }
    int QueuePosition() const { return _queuePosition; }
    bool IsEventRewardClaimed() const { return _isEventRewardClaimed; }

    /// NotInitialized until the handler has marked the state initialized, then the stored state.
    EHeadshotManiaEventState GetEventState() const;
    EHeadshotManiaEventState GetEventStateRaw() const { return _eventState; }
    bool IsEventStateInitialized() const { return _isEventStateInitialized; }
    bool IsEventActive() const { return GetEventState() == EHeadshotManiaEventState::Active; }
    std::int64_t CurrentStateTotalDurationInSeconds() const { return _nextStateStartTime.InSeconds - _currentStateStartTime.InSeconds; }
    /// The record restored from the save, kept while the state is not yet marked initialized so that a save made
    /// before then writes it back as it was.
    const std::optional<CSavedHeadshotManiaData>& PendingRestoredRecord() const { return _restoredRecord; }

    void SetCurrentStateStartTime(std::int64_t unixSeconds) { _currentStateStartTime = OrvaneEngine::CTimeValue(unixSeconds); }
    /// The current state lasts this many seconds from its start.
    void SetNextStateStartTime(std::int64_t seconds)
    {
        _nextStateStartTime = OrvaneEngine::CTimeValue(_currentStateStartTime.InSeconds + seconds);
    }
    void SetInitialQueuePosition(int position);
    void SetQueuePosition(int position) { _queuePosition = position; }
    void SetEventState(EHeadshotManiaEventState state) { _eventState = state; }
    void SetEventInitialized();
    void SetEventRewardClaimed(bool claimed) { _isEventRewardClaimed = claimed; }
    void SetPrizePoolRewards(std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards) { _prizePoolRewards = std::move(rewards); }
    void IncrementCycleNumber() { ++_cycleIndex; }
    void ResetPersonalRewards() { _personalRewards.ResetTier(); }

private:
    const ServerData::CHeadshotManiaConfig& _config;
    CHeadshotManiaLeaderboard _leaderboard;
    CHeadshotManiaPersonalRewards _personalRewards;
    int _cycleIndex = 0;
    OrvaneEngine::CTimeValue _currentStateStartTime{0};
    OrvaneEngine::CTimeValue _nextStateStartTime{0};
    std::vector<std::shared_ptr<ServerData::IValueEntity>> _prizePoolRewards;
    int _initialQueuePosition = 0;
    int _queuePosition = 0;
    bool _isEventRewardClaimed = false;
    bool _isEventStateInitialized = false;
    EHeadshotManiaEventState _eventState = EHeadshotManiaEventState::NotInitialized;
    std::optional<CSavedHeadshotManiaData> _restoredRecord;
};

} // namespace Morvik
