/*
 * Answers which tier a kill count falls in and which share a position wins, and scales the prize
 * pool for a test. Both lookups scan in insertion order, so where ranges overlap the earlier entry
 * wins. Scaling rewrites the pool in place, so it belongs after the prizes are added and before
 * they are read.
 */
#include "data/features/headshot/HeadshotManiaLeaderboardConfig.h"

#include "platform/math/Math.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/rewards/ConstantRewardGenerator.h"

#include <stdexcept>

namespace ServerData
{

const CHeadshotManiaLeaderboardTierConfig& CHeadshotManiaLeaderboardConfig::GetTierForHeadshots(int headshotCount) const
{
    if (_tiers.empty())
    {
        throw std::out_of_range("The headshot leaderboard has no tiers");
    }
    for (const auto& tier : _tiers)
    {
        if (tier.MinKills <= headshotCount && headshotCount <= tier.MaxKills)
        {
            return tier;
        }
    }
    // Reached by a count above all ranges, but also by one below them or in a gap between two.
    return _tiers.back();
}

float CHeadshotManiaLeaderboardConfig::GetPositionPercentage(int position) const
{
    for (const auto& reward : _relativeRewards)
    {
        if (reward.Positions.Min() <= position && position <= reward.Positions.Max())
        {
            return reward.Percentage;
        }
    }
    return 1.0f;
}

void CHeadshotManiaLeaderboardConfig::SetupAbTest(float scRewardCoef, float hcRewardCoef)
{
    // Without this guard a second call would scale the scaled amounts again: 100 at 1.5 gives 150,
    // then 225.
    if (_isAbTestSetup)
    {
        return;
    }
    for (auto& entry : _prizePool)
    {
        auto constant = std::dynamic_pointer_cast<CConstantRewardGenerator>(entry);
        auto currency = constant ? std::dynamic_pointer_cast<CConsumableValueEntity>(constant->Reward()) : nullptr;
        if (!currency)
        {
            // Other generators and rewards that are not consumables keep their amounts.
            continue;
        }
        if (currency->Id() == EValueEntity::HardCurrency)
        {
            float scaled = static_cast<float>(currency->Count()) * hcRewardCoef;
            // The entry gets a new generator, so the old reward object is left unchanged.
            entry = CConstantRewardGenerator::CreateNew(CConsumableValueEntity::HardCurrency(Platform::CheckedCast<int>(scaled)));
        }
        else if (currency->Id() == EValueEntity::SoftCurrency)
        {
            float scaled = static_cast<float>(currency->Count()) * scRewardCoef;
            entry = CConstantRewardGenerator::CreateNew(CConsumableValueEntity::SoftCurrency(Platform::CheckedCast<int>(scaled)));
        }
    }
    _isAbTestSetup = true;
}

} // namespace ServerData
