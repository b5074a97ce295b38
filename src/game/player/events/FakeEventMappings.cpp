#include "game/player/events/FakeEventMappings.h"

#include "engine/mapper/Mapper.h"
#include "data/values/IValueEntity.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/mapping/EntityMapper.h"

namespace Morvik::FakeEventMappings
{

CSavedHeadshotManiaData ToSaved(const CHeadshotManiaFakeEvent& event, const OrvaneEngine::IMapper& mapper)
{
    if (event.GetEventState() == EHeadshotManiaEventState::NotInitialized)
    {
        if (const auto& restored = event.PendingRestoredRecord())
        {
            return *restored;
        }
        return CSavedHeadshotManiaData::Empty();
    }
    CSavedHeadshotManiaData data;
    for (const auto& position : event.Leaderboard().Positions())
    {
        data.Positions.push_back({position->Position(), position->HeadshotCount(), position->IsPlayer(), position->FinalHeadShotCount(),
                                  position->TimeToReachFinalCount().InSeconds, position->ProfileIconIndex(), position->IsUserAvatarIcon(),
                                  position->BotType(), position->HeadshotCountCeilingForCompetitiveBot()});
    }
    data.PrizePoolRewards = mapper.Map<PValueEntity, CSavedEntityData>(event.PrizePoolRewards());
    data.EventState = event.GetEventState();
    data.CycleIndexValue = event.CycleIndex();
    data.StartTimeInSeconds = event.CurrentStateStartTime().InSeconds;
    data.EndTimeInSeconds = event.NextStateStartTime().InSeconds;
    // The initial position, not the current one: after a reload the queue's line is drawn from the initial
    // position again, and starting it from the current one would make the queue fall twice as fast.
    data.InitialQueuePosition = event.InitialQueuePosition();
    data.IsEventRewardClaimed = event.IsEventRewardClaimed();
    data.LastClaimedPersonalRewardTier = event.PersonalRewards().CurrentTier();
    data.LastReachedPersonalRewardTier = event.PersonalRewards().LastReachedTier();
    return data;
}

} // namespace Morvik::FakeEventMappings
