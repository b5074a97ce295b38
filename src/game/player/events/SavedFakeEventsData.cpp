/*
 * Turns the headshot event's saved record and its leaderboard rows into JSON and back, using
 * tables that pair each key with a field. Writing and reading share one table, so a member is
 * listed only once for both. The outer class holds an optional record and a list copied from it,
 * and its constructors keep the two in step.
 */
#include "game/player/events/SavedFakeEventsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
using SaveJson::SMember;

auto CSavedHeadshotManiaPositionData::SavedMembers()
{
    using Self = CSavedHeadshotManiaPositionData;
    // A row without its icon reads as -1, as a new row starts, not as the first icon.
    return std::tuple{SMember{"Position", &Self::Position},
                      SMember{"HeadshotCount", &Self::HeadshotCount},
                      SMember{"IsPlayer", &Self::IsPlayer},
                      SMember{"FinalHeadShotCount", &Self::FinalHeadShotCount},
                      SMember{"TimeToReachFinalCountInSeconds", &Self::TimeToReachFinalCountInSeconds},
                      SMember{"ProfileIconIndex", &Self::ProfileIconIndex, -1},
                      SMember{"IsUserAvatarIcon", &Self::IsUserAvatarIcon},
                      SMember{"BotType", &Self::BotType},
                      SMember{"HeadshotCountCeilingForCompetitiveBot", &Self::HeadshotCountCeilingForCompetitiveBot}};
}

// The return type is deduced, so this definition has to stand above ToJson and FromJson, which
// call it.
auto CSavedHeadshotManiaData::SavedMembers()
{
    using Self = CSavedHeadshotManiaData;
    // The keys are the save format: a renamed key would no longer match saves already written.
    return std::tuple{SMember{"EventState", &Self::EventState},
                      SMember{"CycleIndex", &Self::CycleIndexValue},
                      SMember{"StartTimeInSeconds", &Self::StartTimeInSeconds},
                      SMember{"EndTimeInSeconds", &Self::EndTimeInSeconds},
                      SMember{"InitialQueuePosition", &Self::InitialQueuePosition},
                      SMember{"Positions", &Self::Positions},
                      SMember{"PrizePoolRewards", &Self::PrizePoolRewards},
                      SMember{"IsEventRewardClaimed", &Self::IsEventRewardClaimed},
                      SMember{"LastClaimedPersonalRewardTier", &Self::LastClaimedPersonalRewardTier},
                      SMember{"LastReachedPersonalRewardTier", &Self::LastReachedPersonalRewardTier}};
}

// The class's operator== compares this output, so a field left out of the table is also ignored
// when two records are compared.
CJson CSavedHeadshotManiaData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedHeadshotManiaData CSavedHeadshotManiaData::FromJson(const CJson& json)
{
    return SaveJson::ReadMembers<CSavedHeadshotManiaData>(json, SavedMembers());
}

CSavedFakeEventsData::CSavedFakeEventsData(const std::vector<std::shared_ptr<IFakeEventSavedData>>& events)
{
    for (const auto& event : events)
    {
        // The cast gives null for another kind of event and for an empty pointer, so both are
        // skipped; a later match replaces an earlier one.
        if (const auto* headshotMania = dynamic_cast<const CSavedHeadshotManiaData*>(event.get()))
        {
            _HeadshotMania = *headshotMania;
        }
    }
    // The initializer of _events ran before this body, while the record was still empty, so the
    // list has to be built again here.
    _events = _HeadshotMania ? std::vector{*_HeadshotMania} : std::vector<CSavedHeadshotManiaData>{};
}

auto CSavedFakeEventsData::SavedMembers()
{
    // The list is left out because it is only a copy of this record.
    return std::tuple{SMember{"_HeadshotMania", &CSavedFakeEventsData::_HeadshotMania}};
}

CJson CSavedFakeEventsData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedFakeEventsData CSavedFakeEventsData::FromJson(const CJson& json)
{
    // Through the constructor, which makes the list of fake events that the view shows.
    return CSavedFakeEventsData(SaveJson::ReadMembers<CSavedFakeEventsData>(json, SavedMembers())._HeadshotMania);
}

} // namespace Morvik
