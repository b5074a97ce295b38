#pragma once

#include "data/values/rewards/RangeInt.h"

#include <memory>
#include <vector>

namespace ServerData
{

class IRewardGenerator;

/// A tier of the leaderboard: a range of headshot kills, both ends included.
struct CHeadshotManiaLeaderboardTierConfig
{
    int Tier = 0;
    int MinKills = 0;
    int MaxKills = 0;
};

/// The share of each prize-pool reward that a row in a range of positions wins, in percent.
struct CHeadshotManiaLeaderboardRelativeReward
{
    SRangeInt Positions{0, 0};
    float Percentage = 0.0f;
};

/// The headshot event's leaderboard: its rows, the prize pool shared out by position, and the kill tiers.
class CHeadshotManiaLeaderboardConfig
{
public:
    /// Rows of the leaderboard, the player's own included.
    int TotalPositions() const { return _totalPositions; }
    void AddTotalPositions(int totalPositions) { _totalPositions += totalPositions; }

    const std::vector<std::shared_ptr<IRewardGenerator>>& PrizePoolRewards() const { return _prizePool; }
    const std::vector<CHeadshotManiaLeaderboardTierConfig>& LeaderboardTiers() const { return _tiers; }
    const std::vector<CHeadshotManiaLeaderboardRelativeReward>& RelativeRewards() const { return _relativeRewards; }

    void AddPrizePoolReward(std::shared_ptr<IRewardGenerator> rewardGenerator) { _prizePool.push_back(std::move(rewardGenerator)); }
    void AddTier(CHeadshotManiaLeaderboardTierConfig tier) { _tiers.push_back(tier); }
    void AddRelativeReward(CHeadshotManiaLeaderboardRelativeReward reward) { _relativeRewards.push_back(reward); }

    /// The first tier whose range holds the count, else the last tier. Throws std::out_of_range without tiers.
    const CHeadshotManiaLeaderboardTierConfig& GetTierForHeadshots(int headshotCount) const;
    /// The share of the first range that holds the position, else 1.
    float GetPositionPercentage(int position) const;
    /// Scales the constant hard- and soft-currency prizes, truncating; only the first call changes anything.
    void SetupAbTest(float scRewardCoef, float hcRewardCoef);

private:
    int _totalPositions = 0;
    std::vector<std::shared_ptr<IRewardGenerator>> _prizePool;
    std::vector<CHeadshotManiaLeaderboardTierConfig> _tiers;
    std::vector<CHeadshotManiaLeaderboardRelativeReward> _relativeRewards;
    bool _isAbTestSetup = false;
};

} // namespace ServerData
