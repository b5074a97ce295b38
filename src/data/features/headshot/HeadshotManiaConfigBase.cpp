/*
 * Fills the event's leaderboard, bots and personal milestones on behalf of a derived class. Most
 * calls forward to one part, but each bot call must update two: the leaderboard gains as many rows
 * as the bot list gains bots, so the two stay in step. Entries are kept in the order of the calls,
 * and lookups by position or kills take the first match.
 */
#include "data/features/headshot/HeadshotManiaConfigBase.h"

#include "data/values/IValueEntity.h"
#include "data/values/rewards/ConstantRewardGenerator.h"

namespace ServerData
{

void CHeadshotManiaConfigBase::AddPrizePoolReward(std::shared_ptr<IValueEntity> reward)
{
    _leaderboard.AddPrizePoolReward(CConstantRewardGenerator::CreateNew(std::move(reward)));
}

void CHeadshotManiaConfigBase::AddPrizePoolReward(std::shared_ptr<IRewardGenerator> rewardGenerator)
{
    _leaderboard.AddPrizePoolReward(std::move(rewardGenerator));
}

void CHeadshotManiaConfigBase::AddLeaderboardRelativeRewardPerPosition(int position, float percentage)
{
    // A single position becomes a range with equal ends; as both ends count, {3, 3} matches
    // position 3 alone.
    _leaderboard.AddRelativeReward({SRangeInt(position, position), percentage});
}

void CHeadshotManiaConfigBase::AddLeaderboardRelativeRewardPerPosition(SRangeInt positions, float percentage)
{
    _leaderboard.AddRelativeReward({positions, percentage});
}

void CHeadshotManiaConfigBase::AddLeaderboardTier(int tier, int minKills, int maxKills)
{
    // The tier added last also serves kill counts that fit no range, so the order of calls
    // matters.
    _leaderboard.AddTier({tier, minKills, maxKills});
}

void CHeadshotManiaConfigBase::SetLeaderboardBots(int botsOfThisType, SRangeInt headshotCountRange, SRangeTimeValue hoursPlayedRange)
{
    // Adds to the total, so calls with 10 and 5 bots give 15 rows.
    _leaderboard.AddTotalPositions(botsOfThisType);
    _bots.AddPrototype(CFakeEventBotPrototype(EFakeEventBotType::Standard, botsOfThisType, headshotCountRange, hoursPlayedRange, 0));
}

void CHeadshotManiaConfigBase::SetCompetitiveLeaderboardBots(int botsOfThisType, int competitiveUntilPlayerHeadshotKills,
                                                             SRangeInt headshotCountRange, SRangeTimeValue hoursPlayedRange)
{
    _leaderboard.AddTotalPositions(botsOfThisType);
    _bots.AddPrototype(CFakeEventBotPrototype(EFakeEventBotType::Competitive, botsOfThisType, headshotCountRange, hoursPlayedRange,
                                              competitiveUntilPlayerHeadshotKills));
}

void CHeadshotManiaConfigBase::AddPersonalRewardMilestone(int tier, int requiredHeadshotKills, std::shared_ptr<IValueEntity> reward)
{
    _personalRewards.AddMilestone(CHeadshotManiaPersonalRewardMilestone(tier, requiredHeadshotKills, std::move(reward)));
}

void CHeadshotManiaConfigBase::SetEndlessPersonalRewardMilestone(int requiredHeadshotKills, std::shared_ptr<IValueEntity> reward)
{
    // The tier -1 keeps the endless milestone apart from the listed ones; a second call replaces
    // it.
    _personalRewards.SetEndlessMilestone(CHeadshotManiaPersonalRewardMilestone(-1, requiredHeadshotKills, std::move(reward)));
}

} // namespace ServerData
