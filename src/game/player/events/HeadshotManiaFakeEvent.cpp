/*
 * Keeps the headshot event's state in memory and fills it from a saved record. A restore through
 * Setup copies the times, rows, tiers and prizes at once, yet GetEventState goes on answering
 * NotInitialized until SetEventInitialized is called. That call also drops the kept copy of the
 * record, so from then on the fields alone carry the state.
 */
#include "game/player/events/HeadshotManiaFakeEvent.h"

#include "data/features/headshot/FakeEventsConfigBase.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/values/IValueEntity.h"

namespace Morvik
{

using namespace ServerData;

// The rewards object keeps references to _config and _leaderboard, so both members must stay
// declared before it.
CHeadshotManiaFakeEvent::CHeadshotManiaFakeEvent(CSoftCurrencyInflationHandler& inflation, CFakeEventsConfigBase& fakeEventsConfig,
                                                 IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
    : _config(fakeEventsConfig.GetOrCreateEvent<CHeadshotManiaConfig>(EFakeEvent::HeadshotMania)),
      _personalRewards(inflation, _config, _leaderboard, remoteConfig, eventBus)
{
}

void CHeadshotManiaFakeEvent::Setup(const IFakeEventData& data)
{
    const auto* saved = dynamic_cast<const CSavedHeadshotManiaData*>(&data);
    if (!saved)
    {
        return;
    }
    // The state stays unmarked until the handler's first tick; the queue position follows from the queue's times.
    _eventState = saved->EventState;
    _cycleIndex = saved->CycleIndexValue;
    _currentStateStartTime = OrvaneEngine::CTimeValue(saved->StartTimeInSeconds);
    _nextStateStartTime = OrvaneEngine::CTimeValue(saved->EndTimeInSeconds);
    _initialQueuePosition = saved->InitialQueuePosition;
    _leaderboard.Setup(saved->Positions);
    _isEventRewardClaimed = saved->IsEventRewardClaimed;
    _personalRewards.Setup(saved->LastClaimedPersonalRewardTier, saved->LastReachedPersonalRewardTier);
    std::vector<std::shared_ptr<IValueEntity>> prizes;
    for (const CSavedEntityData& prize : saved->PrizePoolRewards)
    {
        prizes.push_back(prize.ToEntity());
    }
    _prizePoolRewards = std::move(prizes);
    _restoredRecord = *saved;
}

EHeadshotManiaEventState CHeadshotManiaFakeEvent::GetEventState() const
{
    return _isEventStateInitialized ? _eventState : EHeadshotManiaEventState::NotInitialized;
}

void CHeadshotManiaFakeEvent::SetInitialQueuePosition(int position)
{
    _initialQueuePosition = position;
    // A new initial position also restarts the running one, whereas Setup restores the initial
    // position alone.
    _queuePosition = position;
}

void CHeadshotManiaFakeEvent::SetEventInitialized()
{
    _isEventStateInitialized = true;
    // Marking the state initialized ends the need for the record, since later changes go to the
    // fields and would leave it stale.
    _restoredRecord.reset();
}

} // namespace Morvik
