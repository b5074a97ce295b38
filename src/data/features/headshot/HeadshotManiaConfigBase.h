#pragma once

#include "data/features/headshot/FakeEventConfig.h"
#include "data/features/headshot/HeadshotManiaBotsConfig.h"
#include "data/features/headshot/HeadshotManiaLeaderboardConfig.h"
#include "data/features/headshot/HeadshotManiaPersonalRewardsConfig.h"

namespace ServerData
{

class IValueEntity;

/// The headshot event's balance data: the leaderboard with its prize pool, the bots around the player and the
/// personal milestones. A concrete event fills it in its constructor.
class CHeadshotManiaConfigBase : public IFakeEventConfig
{
public:
    EFakeEvent Id() const final { return EFakeEvent::HeadshotMania; }

    CHeadshotManiaLeaderboardConfig& Leaderboard() { return _leaderboard; }
    const CHeadshotManiaLeaderboardConfig& Leaderboard() const { return _leaderboard; }
    const CHeadshotManiaBotsConfig& Bots() const { return _bots; }
    const CHeadshotManiaPersonalRewardsConfig& PersonalRewards() const { return _personalRewards; }

protected:
    CHeadshotManiaConfigBase() = default;

    /// A fixed reward, wrapped in a constant generator.
    void AddPrizePoolReward(std::shared_ptr<IValueEntity> reward);
    void AddPrizePoolReward(std::shared_ptr<IRewardGenerator> rewardGenerator);
    void AddLeaderboardRelativeRewardPerPosition(int position, float percentage);
    void AddLeaderboardRelativeRewardPerPosition(SRangeInt positions, float percentage);
    void AddLeaderboardTier(int tier, int minKills, int maxKills);
    /// Appends standard bots and gives them their rows.
    void SetLeaderboardBots(int botsOfThisType, SRangeInt headshotCountRange, SRangeTimeValue hoursPlayedRange);
    /// Appends competitive bots and gives them their rows.
    void SetCompetitiveLeaderboardBots(int botsOfThisType, int competitiveUntilPlayerHeadshotKills, SRangeInt headshotCountRange,
                                       SRangeTimeValue hoursPlayedRange);
    void AddPersonalRewardMilestone(int tier, int requiredHeadshotKills, std::shared_ptr<IValueEntity> reward);
    void SetEndlessPersonalRewardMilestone(int requiredHeadshotKills, std::shared_ptr<IValueEntity> reward);

private:
    CHeadshotManiaLeaderboardConfig _leaderboard;
    CHeadshotManiaBotsConfig _bots;
    CHeadshotManiaPersonalRewardsConfig _personalRewards;
};

} // namespace ServerData
