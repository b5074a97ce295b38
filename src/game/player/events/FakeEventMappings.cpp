#include "game/player/events/FakeEventMappings.h"

#include "data/values/IValueEntity.h"
#include "game/player/events/UserFakeEvents.h"

#include <stdexcept>

namespace Morvik::FakeEventMappings
{

CSavedHeadshotManiaData ToSaved(const CHeadshotManiaFakeEvent& event)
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
    for (const auto& prize : event.PrizePoolRewards())
    {
        data.PrizePoolRewards.push_back(CSavedEntityData::FromEntity(*prize));
    }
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

std::shared_ptr<ServerData::IFakeEventSavedData> ToSaved(const IFakeEvent& event)
{
    if (const auto* headshotMania = dynamic_cast<const CHeadshotManiaFakeEvent*>(&event))
    {
        return std::make_shared<CSavedHeadshotManiaData>(ToSaved(*headshotMania));
    }
    throw std::out_of_range("fakeEventData: Unknown fake event data type");
}

CSavedFakeEventsData ToSaved(const CUserFakeEvents& fakeEvents)
{
    std::vector<std::shared_ptr<ServerData::IFakeEventSavedData>> records;
    for (const auto& event : fakeEvents.AllEvents())
    {
        records.push_back(ToSaved(*event));
    }
    return CSavedFakeEventsData(records);
}

} // namespace Morvik::FakeEventMappings
