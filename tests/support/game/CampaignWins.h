#pragma once

#include "game/player/campaign/Campaign.h"

#include <stdexcept>

namespace MorvikTest
{

/// Books the player's next campaign missions as won, one after another, as if the play button had loaded each.
inline void WinCampaignMissions(Morvik::CCampaign& campaign, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const auto mission = campaign.GetNextCampaignMission();
        if (!mission)
        {
            throw std::logic_error("the campaign has no mission left to win");
        }
        campaign.CompleteMission(campaign.LastPlayedChapterId(), mission->Type(), mission->Index());
    }
}

} // namespace MorvikTest
