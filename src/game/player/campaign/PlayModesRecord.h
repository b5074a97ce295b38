#pragma once

#include "data/campaign/CampaignIds.h"
#include "game/player/campaign/IChapter.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"

#include <optional>
#include <vector>

namespace Morvik
{

/// The stored form of the campaign.
struct SCampaignRecord
{
    std::vector<ServerData::EMissionLocationId> ChosenLocations;
    std::vector<SCampaignChapterRecord> Chapters;
    /// From the local save (chapters repaired at once) rather than from the server (repaired after the whole player).
    bool IsLocalSave = true;
};

/// The stored form of the play modes.
struct SPlayModesRecord
{
    SCampaignRecord CampaignPlayMode;
    /// The pending mission rewards, already turned into value entities; absent or empty for none.
    std::optional<CUnclaimedMissionRewards::CRewards> UnclaimedMissionReward;
};

} // namespace Morvik
