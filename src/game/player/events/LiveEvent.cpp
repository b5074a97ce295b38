/*
 * Works out which stage a scheduled event is in by comparing its times with a clock, and
 * fingerprints the milestones that belong to it. The stage also depends on the player's progress,
 * cached in _lastSeenPlayerLevel and fetched over the event bus on Initialize, after a game-mode
 * load and after an overwrite. Inject has to precede Initialize, which subscribes on the bus
 * without a check. Until a level has been read the cache holds 0, so an event that needs at least
 * one mission counts as locked.
 */
#include "game/player/events/LiveEvent.h"

#include "platform/core/text/Format.h"
#include "platform/crypto/Sha256.h"
#include "engine/events/EventBus.h"
#include "data/values/ChecksumWriter.h"
#include "data/values/rewards/IRewardGenerator.h"
#include "game/clock/LocalTime.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/LoadingSignals.h"

#include <algorithm>

namespace Morvik
{

CLiveEvent::CLiveEvent(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock, std::int64_t upcomingStateStartTimeInMs,
                       std::int64_t startTimeInMs, std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs,
                       std::vector<CLiveEventProgressReward> progressRewards)
    : CLiveEventSchedule(eventId, cycleIndex, numCompletedNormalMissionsToUnlock, upcomingStateStartTimeInMs, startTimeInMs, endTimeInMs,
                         lastChanceClaimStateEndTimeInMs),
      _progressRewards(std::move(progressRewards))
{
}

std::shared_ptr<CLiveEvent> CLiveEvent::CreateRestoredFromSave(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock,
                                                               std::int64_t upcomingStateStartTimeInMs, std::int64_t startTimeInMs,
                                                               std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs,
                                                               std::vector<CLiveEventProgressReward> progressRewards)
{
    auto event = std::make_shared<CLiveEvent>(eventId, cycleIndex, numCompletedNormalMissionsToUnlock, upcomingStateStartTimeInMs,
                                              startTimeInMs, endTimeInMs, lastChanceClaimStateEndTimeInMs, std::move(progressRewards));
    event->_isRestoredFromSave = true;
    return event;
}

std::shared_ptr<CLiveEvent> CLiveEvent::CreateOfflinePlaceholder(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock,
                                                                 std::int64_t upcomingStateStartTimeInMs, std::int64_t startTimeInMs,
                                                                 std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs,
                                                                 std::vector<CLiveEventProgressReward> progressRewards)
{
    // A placeholder carries the restored flag as well, so code that must tell the two apart has to
    // ask IsOfflinePlaceholder.
    auto event = CreateRestoredFromSave(eventId, cycleIndex, numCompletedNormalMissionsToUnlock, upcomingStateStartTimeInMs, startTimeInMs,
                                        endTimeInMs, lastChanceClaimStateEndTimeInMs, std::move(progressRewards));
    event->_isOfflinePlaceholder = true;
    return event;
}

void CLiveEvent::Inject(IServerTime* serverTime, ILocalTime& localTime, OrvaneEngine::IEventBus& eventBus)
{
    _serverTime = serverTime;
    _localTime = &localTime;
    _eventBus = &eventBus;
}

void CLiveEvent::Initialize()
{
    ReadPlayerLevel();
    _eventBus->Subscribe(this, &CLiveEvent::OnGameModeLoaded);
}

void CLiveEvent::ReadPlayerLevel()
{
    // OverwriteFrom can get here on an event that was not injected; the cached level then stays as
    // it was.
    if (!_eventBus)
    {
        return;
    }
    const auto response = _eventBus->ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    // Without an answer the earlier level is kept, since falling back to 0 could lock a running
    // event again.
    if (response)
    {
        _lastSeenPlayerLevel = response->CompletedNormalMissions;
    }
}

void CLiveEvent::OnGameModeLoaded(const CGameModeLoadedSignal&)
{
    ReadPlayerLevel();
}

std::int64_t CLiveEvent::GetCurrentTimeInMs() const
{
    if (_serverTime && _serverTime->IsInitialized())
    {
        return _serverTime->GetTimestampInMs();
    }
    // Takes the time-zone offset off the device's reading: with an offset of 7200000 ms, 10:00
    // becomes 08:00. With neither clock the time is 0, which is before any event with positive
    // times.
    return _localTime ? _localTime->GetCurrent() - _localTime->TimeZoneOffsetInMs() : 0;
}

ELiveEventStateFlags CLiveEvent::EvaluateState(std::int64_t currentTimeInMs) const
{
    const std::int64_t t = currentTimeInMs < 1 ? GetCurrentTimeInMs() : currentTimeInMs;
    // The latest limit is tested first, so each later test can rely on the earlier ones having
    // failed. The limits are inclusive: with an end of 2000 and a claim end of 3000, an unlocked,
    // started event is InProgress at 2000, Finished from 2001 to 3000 and Expired at 3001.
    if (_lastChanceClaimStateEndTimeInMs < t)
    {
        return ELiveEventStateFlags::Expired;
    }
    if (_endTimeInMs < t)
    {
        return ELiveEventStateFlags::Finished;
    }
    // A locked event stays Upcoming past its start: announced at 500 and running from 1000 to
    // 2000, it is Upcoming at 1500 until enough missions are done, then InProgress. The lock does
    // not hold back Finished or Expired, which are decided above.
    if (t < _startTimeInMs || !IsUnlocked())
    {
        return t < _upcomingStateStartTimeInMs ? ELiveEventStateFlags::Future : ELiveEventStateFlags::Upcoming;
    }
    return ELiveEventStateFlags::InProgress;
}

bool CLiveEvent::HasAnyOfStateFlags(ELiveEventStateFlags stateFlags, std::int64_t currentTimeInMs) const
{
    return HasAnyFlag(EvaluateState(currentTimeInMs), stateFlags);
}

bool CLiveEvent::HasTimesInOrder() const
{
    // Only start and end must differ; an event may be announced at the moment it starts and have
    // no claim period after its end.
    return _upcomingStateStartTimeInMs <= _startTimeInMs && _startTimeInMs < _endTimeInMs &&
           _endTimeInMs <= _lastChanceClaimStateEndTimeInMs;
}

bool CLiveEvent::HasRisingMilestones() const
{
    // Searches for a neighbouring pair that does not rise, so finding none means success. Points
    // 10, 20, 20 fail on the last pair; an empty list or a single milestone passes.
    return std::adjacent_find(_progressRewards.begin(), _progressRewards.end(), [](const auto& before, const auto& after)
                              { return after.RequiredPoints() <= before.RequiredPoints(); }) == _progressRewards.end();
}

bool CLiveEvent::CanBeActivated(std::int64_t currentTimeInMs) const
{
    // Finished is included, so activation remains possible during the claim period after the end.
    return HasAnyOfStateFlags(ELiveEventStateFlags::InProgress | ELiveEventStateFlags::Finished, currentTimeInMs);
}

std::string CLiveEvent::GetProgressRewardsChecksum() const
{
    ServerData::CChecksumWriter writer;
    for (const CLiveEventProgressReward& reward : _progressRewards)
    {
        writer.WriteInt32(reward.RequiredPoints());
        if (reward.RewardGenerator())
        {
            reward.RewardGenerator()->WriteToChecksum(writer);
        }
        // The separator closes every milestone, even one without a reward rule, so the boundaries
        // between milestones go into the hash too.
        writer.WriteChar(U'|');
    }
    const auto bytes = writer.Bytes();
    return Platform::ToUpper(Platform::CSha256::Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

void CLiveEvent::OverwriteFrom(const CLiveEvent& other)
{
    _eventId = other._eventId;
    _numCompletedNormalMissionsToUnlock = other._numCompletedNormalMissionsToUnlock;
    _progressRewards = other._progressRewards;
    _upcomingStateStartTimeInMs = other._upcomingStateStartTimeInMs;
    _startTimeInMs = other._startTimeInMs;
    _endTimeInMs = other._endTimeInMs;
    _lastChanceClaimStateEndTimeInMs = other._lastChanceClaimStateEndTimeInMs;
    // Both flags are cleared whatever the other event's flags say, so a placeholder stops being
    // one after any overwrite.
    _isOfflinePlaceholder = false;
    _isRestoredFromSave = false;
    ReadPlayerLevel();
}

} // namespace Morvik
