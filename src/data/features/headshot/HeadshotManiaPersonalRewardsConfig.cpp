/*
 * Scales a milestone's kill count and finds milestones by tier, with the endless one as the
 * fallback.
 */
#include "data/features/headshot/HeadshotManiaPersonalRewardsConfig.h"

#include "engine/math/Math.h"
#include "data/values/IValueEntity.h"

namespace ServerData
{

int CHeadshotManiaPersonalRewardMilestone::GetRequiredHeadshotKills(float multiplier) const
{
    // 25 kills at 1.5 give 37.5, so 37 are required.
    return OrvaneEngine::CMath::FloorToInt(static_cast<float>(_requiredHeadshotKills) * multiplier);
}

const CHeadshotManiaPersonalRewardMilestone* CHeadshotManiaPersonalRewardsConfig::GetMilestoneByTier(int tier) const
{
    for (const auto& milestone : _personalRewards)
    {
        if (milestone.Tier() == tier)
        {
            return &milestone;
        }
    }
    // The pointer refers into this config, which must outlive it.
    return _endlessPersonalReward ? &*_endlessPersonalReward : nullptr;
}

} // namespace ServerData
