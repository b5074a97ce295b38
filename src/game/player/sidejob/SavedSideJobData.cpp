#include "game/player/sidejob/SavedSideJobData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

namespace SavedSideJobDataDetail
{

CJson IntArray(const std::vector<int>& values)
{
    return J::ArrayOf(values, [](int value) { return CJson(value); });
}

} // namespace SavedSideJobDataDetail

CJson CSavedSideJobData::ToJson() const
{
    using SavedSideJobDataDetail::IntArray;
    CJson json = CJson::MakeObject();
    json.Set("_clients", J::ArrayOf(_fields.Clients,
                                    [](const CSavedSideJobClientData& client)
                                    {
                                        CJson item = CJson::MakeObject();
                                        item.Set("_difficulty", static_cast<int>(client.Difficulty()));
                                        item.Set("_state", static_cast<int>(client.State()));
                                        item.Set("_missionType", static_cast<int>(client.MissionType()));
                                        item.Set("_missionIndex", client.MissionIndex());
                                        item.Set("_avatarIndex", client.AvatarIndex());
                                        item.Set("_nameIndex", client.NameIndex());
                                        return item;
                                    }));
    json.Set("_careerBoosts", J::ArrayOf(_fields.CareerBoosts,
                                         [](const CSavedCareerBoostData& boost)
                                         {
                                             CJson item = CJson::MakeObject();
                                             item.Set("_id", static_cast<int>(boost.Id()));
                                             item.Set("_targetPerk", static_cast<int>(boost.TargetPerk()));
                                             item.Set("_value", boost.Value());
                                             return item;
                                         }));
    json.Set("_usedMapBackgroundIndices", IntArray(_fields.UsedMapBackgroundIndices));
    json.Set("_surviveMapBackgroundIndex", _fields.SurviveMapBackgroundIndex);
    json.Set("_targetMapBackgroundIndex", _fields.TargetMapBackgroundIndex);
    json.Set("_clientsGenerationTime", _fields.ClientsGenerationTime);
    json.Set("_nextTargetMissionIndex", _fields.NextTargetMissionIndex);
    json.Set("_nextSurviveMissionIndex", _fields.NextSurviveMissionIndex);
    json.Set("_nextCareerRewardIndex", _fields.NextCareerRewardIndex);
    json.Set("_usedAvatarIndices", IntArray(_fields.UsedAvatarIndices));
    json.Set("_usedNameIndices", IntArray(_fields.UsedNameIndices));
    json.Set("_isClientsSeen", _fields.IsClientsSeen);
    return json;
}

CSavedSideJobData CSavedSideJobData::FromJson(const CJson& json)
{
    SFields fields;
    for (const auto& item : J::Array(json, "_clients"))
    {
        fields.Clients.emplace_back(J::Enum<ESideJobDifficulty>(item, "_difficulty"), J::Enum<ESideJobClientState>(item, "_state"),
                                    J::Enum<EMissionType>(item, "_missionType"), J::Int(item, "_missionIndex", -1),
                                    J::Int(item, "_avatarIndex"), J::Int(item, "_nameIndex"));
    }
    for (const auto& item : J::Array(json, "_careerBoosts"))
    {
        fields.CareerBoosts.emplace_back(J::Enum<ECareerBoostId>(item, "_id"), J::Enum<EPerkId>(item, "_targetPerk"),
                                         J::Float(item, "_value"));
    }
    // A missing background reads as none, not as the first one.
    fields.UsedMapBackgroundIndices = J::ReadEnumArray<int>(json, "_usedMapBackgroundIndices");
    fields.SurviveMapBackgroundIndex = J::Int(json, "_surviveMapBackgroundIndex", -1);
    fields.TargetMapBackgroundIndex = J::Int(json, "_targetMapBackgroundIndex", -1);
    fields.ClientsGenerationTime = J::Long(json, "_clientsGenerationTime");
    fields.NextTargetMissionIndex = J::Int(json, "_nextTargetMissionIndex");
    fields.NextSurviveMissionIndex = J::Int(json, "_nextSurviveMissionIndex");
    fields.NextCareerRewardIndex = J::Int(json, "_nextCareerRewardIndex");
    fields.UsedAvatarIndices = J::ReadEnumArray<int>(json, "_usedAvatarIndices");
    fields.UsedNameIndices = J::ReadEnumArray<int>(json, "_usedNameIndices");
    fields.IsClientsSeen = J::Bool(json, "_isClientsSeen");
    return CSavedSideJobData(std::move(fields));
}

} // namespace Morvik
