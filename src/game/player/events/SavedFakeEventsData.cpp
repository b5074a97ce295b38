#include "game/player/events/SavedFakeEventsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

CJson CSavedHeadshotManiaData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("EventState", static_cast<int>(EventState));
    json.Set("CycleIndex", CycleIndexValue);
    json.Set("StartTimeInSeconds", StartTimeInSeconds);
    json.Set("EndTimeInSeconds", EndTimeInSeconds);
    json.Set("InitialQueuePosition", InitialQueuePosition);
    json.Set("Positions", J::ArrayOf(Positions,
                                     [](const CSavedHeadshotManiaPositionData& position)
                                     {
                                         CJson item = CJson::MakeObject();
                                         item.Set("Position", position.Position);
                                         item.Set("HeadshotCount", position.HeadshotCount);
                                         item.Set("IsPlayer", position.IsPlayer);
                                         item.Set("FinalHeadShotCount", position.FinalHeadShotCount);
                                         item.Set("TimeToReachFinalCountInSeconds", position.TimeToReachFinalCountInSeconds);
                                         item.Set("ProfileIconIndex", position.ProfileIconIndex);
                                         item.Set("IsUserAvatarIcon", position.IsUserAvatarIcon);
                                         item.Set("BotType", static_cast<int>(position.BotType));
                                         item.Set("HeadshotCountCeilingForCompetitiveBot", position.HeadshotCountCeilingForCompetitiveBot);
                                         return item;
                                     }));
    json.Set("PrizePoolRewards", J::ArrayOf(PrizePoolRewards, [](const CSavedEntityData& entity) { return entity.ToJson(); }));
    json.Set("IsEventRewardClaimed", IsEventRewardClaimed);
    json.Set("LastClaimedPersonalRewardTier", LastClaimedPersonalRewardTier);
    json.Set("LastReachedPersonalRewardTier", LastReachedPersonalRewardTier);
    return json;
}

CSavedHeadshotManiaData CSavedHeadshotManiaData::FromJson(const CJson& json)
{
    CSavedHeadshotManiaData data;
    data.EventState = J::Enum<EHeadshotManiaEventState>(json, "EventState");
    data.CycleIndexValue = J::Int(json, "CycleIndex");
    data.StartTimeInSeconds = J::Long(json, "StartTimeInSeconds");
    data.EndTimeInSeconds = J::Long(json, "EndTimeInSeconds");
    data.InitialQueuePosition = J::Int(json, "InitialQueuePosition");
    for (const CJson& item : J::Array(json, "Positions"))
    {
        data.Positions.push_back({J::Int(item, "Position"), J::Int(item, "HeadshotCount"), J::Bool(item, "IsPlayer"),
                                  J::Int(item, "FinalHeadShotCount"), J::Long(item, "TimeToReachFinalCountInSeconds"),
                                  J::Int(item, "ProfileIconIndex", -1), J::Bool(item, "IsUserAvatarIcon"),
                                  J::Enum<EFakeEventBotType>(item, "BotType"), J::Int(item, "HeadshotCountCeilingForCompetitiveBot")});
    }
    for (const CJson& item : J::Array(json, "PrizePoolRewards"))
    {
        data.PrizePoolRewards.push_back(CSavedEntityData::FromJson(item));
    }
    data.IsEventRewardClaimed = J::Bool(json, "IsEventRewardClaimed");
    data.LastClaimedPersonalRewardTier = J::Int(json, "LastClaimedPersonalRewardTier");
    data.LastReachedPersonalRewardTier = J::Int(json, "LastReachedPersonalRewardTier");
    return data;
}

CSavedFakeEventsData::CSavedFakeEventsData(const std::vector<std::shared_ptr<IFakeEventSavedData>>& events)
{
    for (const auto& event : events)
    {
        if (const auto* headshotMania = dynamic_cast<const CSavedHeadshotManiaData*>(event.get()))
        {
            _HeadshotMania = *headshotMania;
        }
    }
    _events = _HeadshotMania ? std::vector{*_HeadshotMania} : std::vector<CSavedHeadshotManiaData>{};
}

CJson CSavedFakeEventsData::ToJson() const
{
    CJson json = CJson::MakeObject();
    if (_HeadshotMania)
    {
        json.Set("_HeadshotMania", _HeadshotMania->ToJson());
    }
    return json;
}

CSavedFakeEventsData CSavedFakeEventsData::FromJson(const CJson& json)
{
    if (const CJson* headshotMania = J::Member(json, "_HeadshotMania"); headshotMania && headshotMania->IsObject())
    {
        return CSavedFakeEventsData(CSavedHeadshotManiaData::FromJson(*headshotMania));
    }
    return {};
}

} // namespace Morvik
