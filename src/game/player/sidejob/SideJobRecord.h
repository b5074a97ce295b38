#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/campaign/modes/CareerRewardConfig.h"
#include "data/campaign/modes/SideJobConfigBase.h"
#include "game/player/sidejob/SideJobClient.h"

#include <cstdint>
#include <vector>

namespace Morvik
{

/// The stored form of one client.
struct SSideJobClientRecord
{
    ServerData::ESideJobDifficulty Difficulty = ServerData::ESideJobDifficulty::Base;
    ESideJobClientState State = ESideJobClientState::NotChosen;
    ServerData::EMissionType MissionType = ServerData::EMissionType::None;
    /// -1 for none.
    int MissionIndex = -1;
    int AvatarIndex = 0;
    int NameIndex = 0;
};

struct SCareerBoostRecord
{
    ServerData::ECareerBoostId Id = ServerData::ECareerBoostId::None;
    ServerData::EPerkId TargetPerk{};
    float Value = 0.0f;
};

/// The stored form of the side job. The server keeps only the clients' jobs, the boosts, the generation time and
/// the indices; the local save keeps the looks, the rotations and the seen flag too.
struct SSideJobRecord
{
    std::vector<SSideJobClientRecord> Clients;
    std::vector<SCareerBoostRecord> CareerBoosts;
    int NextTargetMissionIndex = 0;
    int NextSurviveMissionIndex = 0;
    int NextCareerRewardIndex = 0;
    std::int64_t ClientsGenerationTime = 0;
    bool IsLocalSave = true;
    // Local save only.
    int SurviveMapBackgroundIndex = -1;
    int TargetMapBackgroundIndex = -1;
    std::vector<int> UsedMapBackgroundIndices;
    std::vector<int> UsedAvatarIndices;
    std::vector<int> UsedNameIndices;
    bool ClientsSeen = false;
};

} // namespace Morvik
