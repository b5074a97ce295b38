#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "data/records/liveevents/LiveEventDto.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class IRewardGenerator;
}

namespace Morvik
{

class ILocalTime;
class IServerTime;
struct CGameModeLoadedSignal;

using ServerData::ELiveEvent;

/// Where an event stands in time; an event is in one state, callers ask for unions.
enum class ELiveEventStateFlags : int
{
    Undefined = 0,
    Future = 1,
    Upcoming = 2,
    InProgress = 4,
    Finished = 8,
    Expired = 16,
};
ENUM_NAMES(ELiveEventStateFlags, Undefined, Future, Upcoming, InProgress, Finished, Expired)

constexpr ELiveEventStateFlags operator|(ELiveEventStateFlags a, ELiveEventStateFlags b)
{
    return static_cast<ELiveEventStateFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasAnyFlag(ELiveEventStateFlags value, ELiveEventStateFlags flags)
{
    return (static_cast<int>(value) & static_cast<int>(flags)) != 0;
}

/// A milestone of an event: the event points it needs and the rule of its reward (none in a snapshot from the save).
class CLiveEventProgressReward final
{
public:
    CLiveEventProgressReward(std::shared_ptr<ServerData::IRewardGenerator> rewardGenerator, int requiredPoints)
        : _rewardGenerator(std::move(rewardGenerator)), _requiredPoints(requiredPoints)
    {
    }

    const std::shared_ptr<ServerData::IRewardGenerator>& RewardGenerator() const { return _rewardGenerator; }
    int RequiredPoints() const { return _requiredPoints; }

private:
    std::shared_ptr<ServerData::IRewardGenerator> _rewardGenerator;
    int _requiredPoints;
};

/// One scheduled instance of a live event, as the server announced it (or as the device rebuilt it from the save or
/// made it up while offline), with its state at any time.
class CLiveEvent final : public ServerData::CLiveEventSchedule, public Platform::CLifetimeOwner
{
public:
    CLiveEvent(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock, std::int64_t upcomingStateStartTimeInMs,
               std::int64_t startTimeInMs, std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs,
               std::vector<CLiveEventProgressReward> progressRewards);

    static std::shared_ptr<CLiveEvent> CreateRestoredFromSave(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock,
                                                              std::int64_t upcomingStateStartTimeInMs, std::int64_t startTimeInMs,
                                                              std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs,
                                                              std::vector<CLiveEventProgressReward> progressRewards);
    static std::shared_ptr<CLiveEvent> CreateOfflinePlaceholder(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock,
                                                                std::int64_t upcomingStateStartTimeInMs, std::int64_t startTimeInMs,
                                                                std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs,
                                                                std::vector<CLiveEventProgressReward> progressRewards);

    void Inject(IServerTime* serverTime, ILocalTime& localTime, OrvaneEngine::IEventBus& eventBus);
    /// Reads the player's progress now and again after every game-mode load.
    void Initialize();

    const std::vector<CLiveEventProgressReward>& ProgressRewards() const { return _progressRewards; }
    bool IsOfflinePlaceholder() const { return _isOfflinePlaceholder; }
    bool IsRestoredFromSave() const { return _isRestoredFromSave; }
    std::string InstanceId() const { return ServerData::CLiveEventExtensions::GetInstanceId(*this); }

    /// The state at a time; a time below 1 means now.
    ELiveEventStateFlags EvaluateState(std::int64_t currentTimeInMs = 0) const;
    bool HasAnyOfStateFlags(ELiveEventStateFlags stateFlags, std::int64_t currentTimeInMs = 0) const;
    bool CanBeActivated(std::int64_t currentTimeInMs = 0) const;
    bool IsUnlocked() const { return _lastSeenPlayerLevel >= _numCompletedNormalMissionsToUnlock; }
    bool IsEnded() const { return _endTimeInMs < GetCurrentTimeInMs(); }
    bool IsExpired() const { return _lastChanceClaimStateEndTimeInMs < GetCurrentTimeInMs(); }
    /// Announced before it starts, started before it ends, ended before its last chance to claim ends.
    bool HasTimesInOrder() const;
    /// Every milestone needs more points than the one before it, as a track to climb.
    bool HasRisingMilestones() const;
    std::int64_t GetTimeToStartInMs() const { return _startTimeInMs - GetCurrentTimeInMs(); }
    /// The server clock once it is known, else the device's.
    std::int64_t GetCurrentTimeInMs() const;
    /// The fingerprint of the milestones' definitions: 64 upper-case hexadecimal digits.
    std::string GetProgressRewardsChecksum() const;

    /// Takes a newer schedule of the same instance; the cycle stays.
    void OverwriteFrom(const CLiveEvent& other);

private:
    void ReadPlayerLevel();
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);

    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<ILocalTime> _localTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    int _lastSeenPlayerLevel = 0;
    std::vector<CLiveEventProgressReward> _progressRewards;
    bool _isOfflinePlaceholder = false;
    bool _isRestoredFromSave = false;
};

} // namespace Morvik
