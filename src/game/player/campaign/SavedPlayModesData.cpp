/*
 * Maps the saved play-mode classes to JSON and back. Each class lists its keys and fields once in
 * SavedMembers, and reading and writing share that list, so the two cannot drift apart. The
 * mission reward also carries a second, derived form of its rewards, which is rebuilt on loading
 * instead of being saved.
 */
#include "game/player/campaign/SavedPlayModesData.h"

#include "data/values/IValueEntity.h"
#include "game/player/SaveJson.h"
#include "game/player/holdings/ValueEntityMappings.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
using SaveJson::SMember;

// The return type is deduced, so each SavedMembers has to be defined above the code in this file
// that calls it.
auto CSavedMissionData::SavedMembers()
{
    // The key strings are the save format: a field can be renamed freely, but a changed key no
    // longer matches the saves already written.
    return std::tuple{SMember{"MissionIndex", &CSavedMissionData::_missionIndex}, SMember{"IsComplete", &CSavedMissionData::_isComplete}};
}

auto CSavedCampaignChapterData::SavedMembers()
{
    using Self = CSavedCampaignChapterData;
    // The mission lists have separate keys because a saved mission does not carry its type;
    // swapping two of them would change the type of the missions.
    return std::tuple{SMember{"Id", &Self::_id},
                      SMember{"NormalMissions", &Self::_normalMissions},
                      SMember{"BossesMissions", &Self::_bossesMissions},
                      SMember{"GrindingMissions", &Self::_grindingMissions},
                      SMember{"IsUnlocked", &Self::_isUnlocked},
                      SMember{"IsComplete", &Self::_isComplete},
                      SMember{"MissionCount", &Self::_missionCount}};
}

auto CSavedCampaignData::SavedMembers()
{
    return std::tuple{SMember{"Chapters", &CSavedCampaignData::_chapters},
                      SMember{"ChosenLocations", &CSavedCampaignData::_chosenLocations}};
}

CSavedMissionReward::CSavedMissionReward(std::vector<CSavedEntityData> rewards) : _rewards(std::move(rewards))
{
    std::vector<std::shared_ptr<IValueEntityDto>> view;
    for (const auto& reward : _rewards)
    {
        // Reads the member and not the parameter, which has been moved from by now. Each reward
        // goes through its entity to reach the server's form, in the same order as the saved list.
        view.push_back(ValueEntityMappings::ToDto(*reward.ToEntity()));
    }
    _rewardsView = std::move(view);
}

auto CSavedMissionReward::SavedMembers()
{
    // Only the saved rewards are listed. The view is left out because it can be derived from them.
    return std::tuple{SMember{"_rewards", &CSavedMissionReward::_rewards}};
}

CJson CSavedMissionReward::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedMissionReward CSavedMissionReward::FromJson(const CJson& json)
{
    // Through the constructor, which builds the server-shaped view and refuses a reward of a kind the save does not keep.
    return CSavedMissionReward(SaveJson::ReadMembers<CSavedMissionReward>(json, SavedMembers())._rewards);
}

auto CSavedPlayModesData::SavedMembers()
{
    return std::tuple{SMember{"_campaignData", &CSavedPlayModesData::_campaignData},
                      SMember{"_unclaimedMissionReward", &CSavedPlayModesData::_unclaimedMissionReward}};
}

CJson CSavedPlayModesData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedPlayModesData CSavedPlayModesData::FromJson(const CJson& json)
{
    return SaveJson::ReadMembers<CSavedPlayModesData>(json, SavedMembers());
}

} // namespace Morvik
