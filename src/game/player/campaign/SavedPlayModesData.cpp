#include "game/player/campaign/SavedPlayModesData.h"

#include "data/values/IValueEntity.h"
#include "game/player/SaveJson.h"
#include "game/player/holdings/ValueEntityMappings.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

namespace SavedPlayModesDataDetail
{

CJson MissionsToJson(const CViewArray<IMissionData>& missions)
{
    CJson array = CJson::MakeArray();
    for (const IMissionData& mission : missions)
    {
        CJson json = CJson::MakeObject();
        json.Set("MissionIndex", mission.Index());
        json.Set("IsComplete", mission.Complete());
        array.PushBack(std::move(json));
    }
    return array;
}

std::vector<CSavedMissionData> MissionsFromJson(const CJson& json, std::string_view key)
{
    std::vector<CSavedMissionData> missions;
    for (const auto& item : J::Array(json, key))
    {
        missions.emplace_back(J::Int(item, "MissionIndex"), J::Bool(item, "IsComplete"));
    }
    return missions;
}

} // namespace SavedPlayModesDataDetail

CJson CSavedCampaignChapterData::ToJson() const
{
    using namespace SavedPlayModesDataDetail;
    CJson json = CJson::MakeObject();
    json.Set("Id", static_cast<int>(_id));
    json.Set("NormalMissions", MissionsToJson(NormalMissionData()));
    json.Set("BossesMissions", MissionsToJson(BossesMissionData()));
    json.Set("GrindingMissions", MissionsToJson(GrindingMissionData()));
    json.Set("IsUnlocked", _isUnlocked);
    json.Set("IsComplete", _isComplete);
    json.Set("MissionCount", _missionCount);
    return json;
}

CSavedCampaignChapterData CSavedCampaignChapterData::FromJson(const CJson& json)
{
    using namespace SavedPlayModesDataDetail;
    return CSavedCampaignChapterData(J::Enum<EChapterId>(json, "Id"), MissionsFromJson(json, "NormalMissions"),
                                     MissionsFromJson(json, "BossesMissions"), MissionsFromJson(json, "GrindingMissions"),
                                     J::Bool(json, "IsUnlocked"), J::Bool(json, "IsComplete"), J::Int(json, "MissionCount"));
}

CJson CSavedCampaignData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("Chapters", J::ArrayOf(_chapters, [](const CSavedCampaignChapterData& chapter) { return chapter.ToJson(); }));
    json.Set("ChosenLocations", J::EnumArray(_chosenLocations.value_or(std::vector<EMissionLocationId>{})));
    return json;
}

CSavedCampaignData CSavedCampaignData::FromJson(const CJson& json)
{
    std::vector<CSavedCampaignChapterData> chapters;
    for (const auto& item : J::Array(json, "Chapters"))
    {
        chapters.push_back(CSavedCampaignChapterData::FromJson(item));
    }
    return CSavedCampaignData(std::move(chapters), J::ReadEnumArray<EMissionLocationId>(json, "ChosenLocations"));
}

CSavedMissionReward::CSavedMissionReward(std::vector<CSavedEntityData> rewards) : _rewards(std::move(rewards))
{
    std::vector<std::shared_ptr<IValueEntityDto>> view;
    for (const auto& reward : _rewards)
    {
        view.push_back(ValueEntityMappings::ToDto(*reward.ToEntity()));
    }
    _rewardsView = std::move(view);
}

CJson CSavedMissionReward::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_rewards", J::ArrayOf(_rewards, [](const CSavedEntityData& reward) { return reward.ToJson(); }));
    return json;
}

CSavedMissionReward CSavedMissionReward::FromJson(const CJson& json)
{
    std::vector<CSavedEntityData> rewards;
    for (const auto& item : J::Array(json, "_rewards"))
    {
        rewards.push_back(CSavedEntityData::FromJson(item));
    }
    return CSavedMissionReward(std::move(rewards));
}

CJson CSavedPlayModesData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_campaignData", _campaignData.ToJson());
    json.Set("_unclaimedMissionReward", _unclaimedMissionReward.ToJson());
    return json;
}

CSavedPlayModesData CSavedPlayModesData::FromJson(const CJson& json)
{
    return CSavedPlayModesData(CSavedCampaignData::FromJson(J::Object(json, "_campaignData")),
                               CSavedMissionReward::FromJson(J::Object(json, "_unclaimedMissionReward")));
}

} // namespace Morvik
