#pragma once

#include "data/records/playmodes/PlayModesDto.h"
#include "game/player/SavedEntityData.h"

#include <memory>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// One mission's progress; its type is the list of the chapter that holds it.
class CSavedMissionData final : public ServerData::IMissionData
{
public:
    CSavedMissionData() = default;
    CSavedMissionData(int missionIndex, bool isComplete) : _missionIndex(missionIndex), _isComplete(isComplete) {}

    int Index() const override { return _missionIndex; }
    bool Complete() const override { return _isComplete; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    int _missionIndex = 0;
    bool _isComplete = false;
};

/// One chapter's progress with every mission of it, completed or not.
class CSavedCampaignChapterData final : public ServerData::ICampaignChapterData
{
public:
    CSavedCampaignChapterData() = default;
    CSavedCampaignChapterData(ServerData::EChapterId id, std::vector<CSavedMissionData> normalMissions,
                              std::vector<CSavedMissionData> bossesMissions, std::vector<CSavedMissionData> grindingMissions,
                              bool isUnlocked, bool isComplete, int missionCount)
        : _id(id),
          _normalMissions(std::move(normalMissions)),
          _bossesMissions(std::move(bossesMissions)),
          _grindingMissions(std::move(grindingMissions)),
          _isUnlocked(isUnlocked),
          _isComplete(isComplete),
          _missionCount(missionCount)
    {
    }

    ServerData::EChapterId ChapterId() const override { return _id; }
    bool Unlocked() const override { return _isUnlocked; }
    bool Complete() const override { return _isComplete; }
    int CampaignMissionCount() const override { return _missionCount; }
    ServerData::CViewArray<ServerData::IMissionData> NormalMissionData() const override { return _normalMissions; }
    ServerData::CViewArray<ServerData::IMissionData> BossesMissionData() const override { return _bossesMissions; }
    ServerData::CViewArray<ServerData::IMissionData> GrindingMissionData() const override { return _grindingMissions; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EChapterId _id{};
    std::vector<CSavedMissionData> _normalMissions;
    std::vector<CSavedMissionData> _bossesMissions;
    std::vector<CSavedMissionData> _grindingMissions;
    bool _isUnlocked = false;
    bool _isComplete = false;
    int _missionCount = 0;
};

/// The campaign's progress: every chapter in the campaign's order and the chosen location slots.
class CSavedCampaignData final : public ServerData::ICampaignPlayModeData
{
public:
    CSavedCampaignData() : _chosenLocations(std::vector<ServerData::EMissionLocationId>{}) {}
    CSavedCampaignData(std::vector<CSavedCampaignChapterData> chapters, std::vector<ServerData::EMissionLocationId> chosenLocations)
        : _chapters(std::move(chapters)), _chosenLocations(std::move(chosenLocations))
    {
    }

    ServerData::EPlayModeId Id() const override { return ServerData::EPlayModeId::Campaign; }
    ServerData::CViewArray<ServerData::ICampaignChapterData> ChaptersData() const override { return _chapters; }
    const ServerData::CNullableArray<ServerData::EMissionLocationId>& ChosenLocations() const override { return _chosenLocations; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedCampaignChapterData> _chapters;
    /// Always a list; nullable only because the view shares the server record's shape.
    ServerData::CNullableArray<ServerData::EMissionLocationId> _chosenLocations;
};

/// The rewards of the last mission that the player has not claimed yet; empty for none.
class CSavedMissionReward final : public ServerData::IMissionReward
{
public:
    CSavedMissionReward() : _rewardsView(std::vector<std::shared_ptr<ServerData::IValueEntityDto>>{}) {}
    /// Throws std::invalid_argument for a reward of a kind the save does not keep.
    explicit CSavedMissionReward(std::vector<CSavedEntityData> rewards);

    /// The rewards as the save keeps them.
    const std::vector<CSavedEntityData>& SavedRewards() const { return _rewards; }
    /// The rewards in the shape of the server's record.
    const ServerData::CNullableArray<std::shared_ptr<ServerData::IValueEntityDto>>& Rewards() const override { return _rewardsView; }

    Platform::CJson ToJson() const;
    /// Throws std::invalid_argument for a reward of a kind the save does not keep.
    static CSavedMissionReward FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedEntityData> _rewards;
    ServerData::CNullableArray<std::shared_ptr<ServerData::IValueEntityDto>> _rewardsView;
};

/// The play modes' part of the saved player: the campaign and the unclaimed mission reward.
class CSavedPlayModesData final : public ServerData::IPlayModesData
{
public:
    static constexpr const char* MemberName = "_playModesData";

    CSavedPlayModesData() = default;
    CSavedPlayModesData(CSavedCampaignData campaignData, CSavedMissionReward unclaimedMissionReward)
        : _campaignData(std::move(campaignData)), _unclaimedMissionReward(std::move(unclaimedMissionReward))
    {
    }

    const ServerData::ICampaignPlayModeData* CampaignPlayMode() const override { return &_campaignData; }
    const ServerData::IMissionReward* UnclaimedMissionReward() const override { return &_unclaimedMissionReward; }
    const CSavedMissionReward& UnclaimedMissionRewardData() const { return _unclaimedMissionReward; }

    Platform::CJson ToJson() const;
    static CSavedPlayModesData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    CSavedCampaignData _campaignData;
    CSavedMissionReward _unclaimedMissionReward;
};

} // namespace Morvik
