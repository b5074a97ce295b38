/*
 * Works out which milestone tiers the player's score has met, what each one pays and which is
 * claimed next. Scores are read live from the leaderboard, while this class stores just the
 * current and the last reached tier. GetMaxCountKillsForTier gives the cumulative requirement that
 * the claim test, the progress value and both tier walks rest on. The kills multiplier is read
 * from the remote config on each request, so requirements can move when that value changes.
 */
#include "game/player/events/HeadshotManiaPersonalRewards.h"

#include "engine/events/EventBus.h"
#include "data/features/headshot/HeadshotManiaConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"

#include <algorithm>
#include <limits>

namespace Morvik
{

using namespace ServerData;

CHeadshotManiaPersonalRewards::CHeadshotManiaPersonalRewards(CSoftCurrencyInflationHandler& inflation,
                                                             const CHeadshotManiaConfigBase& config,
                                                             const CHeadshotManiaLeaderboard& leaderboard, IRemoteConfig& remoteConfig,
                                                             OrvaneEngine::IEventBus& eventBus)
    : _inflation(inflation), _config(config), _leaderboard(leaderboard), _remoteConfig(remoteConfig), _eventBus(eventBus)
{
}

int CHeadshotManiaPersonalRewards::HeadshotCount() const
{
    const auto& player = _leaderboard.PlayerPosition();
    return player ? player->HeadshotCount() : 0;
}

float CHeadshotManiaPersonalRewards::GetKillsMultiplier() const
{
    const float multiplier = _remoteConfig.GetValue(ERemoteConfigKey::HeadshotEventKillsMultiplierPercent).FloatValue;
    return multiplier <= 0.0f ? 1.0f : multiplier;
}

int CHeadshotManiaPersonalRewards::MilestoneCount() const
{
    return _config.PersonalRewards().Count();
}

int CHeadshotManiaPersonalRewards::RequirementOf(int tier) const
{
    const auto& milestones = _config.PersonalRewards().PersonalRewards();
    // The tier must lie between 1 and MilestoneCount, as nothing here checks the index.
    return milestones[static_cast<std::size_t>(tier - 1)].GetRequiredHeadshotKills(GetKillsMultiplier());
}

int CHeadshotManiaPersonalRewards::GetMaxCountKillsForTier(int tier) const
{
    const int count = MilestoneCount();
    // This test has to come first, because without listed milestones the calls below would index
    // before the start of the list. Every tier then needs 0, even if an endless milestone exists.
    if (count == 0)
    {
        return 0;
    }
    if (tier <= count)
    {
        return RequirementOf(std::max(tier, 1));
    }
    // Past the list, each tier adds one endless step to the last listed requirement: with 5 listed
    // tiers, the last at 100, and a step of 30, tier 7 needs 100 + 2 * 30 = 160. Without an
    // endless milestone the step is 0 and all further tiers need the same 100.
    const auto& endless = _config.PersonalRewards().EndlessPersonalReward();
    const long long step = endless ? endless->GetRequiredHeadshotKills(GetKillsMultiplier()) : 0;
    // Far tiers would pass the largest int; the requirement stops there instead.
    const long long total = RequirementOf(count) + static_cast<long long>(tier - count) * step;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

int CHeadshotManiaPersonalRewards::GetCurrentKillsForTier(int tier, int headshotCount) const
{
    const int count = headshotCount < 0 ? HeadshotCount() : headshotCount;
    if (tier <= 1)
    {
        // The first tier has no tier before it to subtract. If tier 1 needs 10 and tier 2 needs
        // 25, a score of 18 shows as 10 on tier 1 and as 18 - 10 = 8 on tier 2.
        return std::min(count, GetMaxCountKillsForTier(1));
    }
    return std::max(count - GetMaxCountKillsForTier(tier - 1), 0);
}

bool CHeadshotManiaPersonalRewards::CanClaimRewardTier(int tier, int headshotCount) const
{
    // Tiers below the current one have already been claimed, so a high score does not open them
    // again.
    if (tier < _currentTier || !_leaderboard.PlayerPosition())
    {
        return false;
    }
    const int count = headshotCount < 0 ? HeadshotCount() : headshotCount;
    return count >= GetMaxCountKillsForTier(tier);
}

std::shared_ptr<IValueEntity> CHeadshotManiaPersonalRewards::GetRewardForTier(int tier, bool isModified) const
{
    // Tiers past the list, or ones the config returns no milestone for, fall back to the endless
    // milestone.
    const auto* milestone = tier <= MilestoneCount() ? _config.PersonalRewards().GetMilestoneByTier(tier) : nullptr;
    if (!milestone)
    {
        const auto& endless = _config.PersonalRewards().EndlessPersonalReward();
        milestone = endless ? &*endless : nullptr;
    }
    if (!milestone || !milestone->Reward())
    {
        return nullptr;
    }
    // The handler works on lists, so the single reward is wrapped in one; front() relies on a
    // non-empty list coming back.
    return isModified ? _inflation.GetModifiedRewards({milestone->Reward()}).front() : milestone->Reward();
}

void CHeadshotManiaPersonalRewards::IncreaseCurrentTier()
{
    const int tier = _currentTier;
    // The reward is looked up for the old tier before the step, and the signal carries that tier,
    // while CurrentTier already gives the next one when it is sent. Whether the tier may be
    // claimed is not tested here, and the reward may be null.
    auto reward = GetRewardForTier(tier, true);
    ++_currentTier;
    _eventBus.Send(CHeadshotEventPersonalRewardClaimedSignal(tier, std::move(reward)));
}

int CHeadshotManiaPersonalRewards::GetMaxTierToShow() const
{
    // The two formulas meet without a jump: with 10 milestones, tiers up to 5 show 12, tier 6 also
    // shows 6 + 6 = 12, and tier 7 shows 13.
    return MilestoneCount() - _currentTier < 5 ? _currentTier + 6 : MilestoneCount() + 2;
}

int CHeadshotManiaPersonalRewards::GetCountPersonalRewardsForClaim() const
{
    if (!_remoteConfig.GetValue(ERemoteConfigKey::HeadshotManiaEvent2Variant).BoolValue || !CanClaimRewardTier(_currentTier))
    {
        return 0;
    }
    int count = 0;
    // Bounded by the requirement's growth: once a tier needs more than the player's score the walk stops; a config
    // whose endless milestone needs nothing would never stop, so the walk ends at the largest count.
    while (count < std::numeric_limits<int>::max() - _currentTier && CanClaimRewardTier(_currentTier + count))
    {
        ++count;
        // Past the list, a tier that needs no more than the one before it ends the count. With 5
        // listed tiers, no endless milestone and tier 5 current and met, the result is 1.
        if (GetMaxCountKillsForTier(_currentTier + count) == GetMaxCountKillsForTier(_currentTier + count - 1) &&
            _currentTier + count > MilestoneCount())
        {
            break;
        }
    }
    return count;
}

void CHeadshotManiaPersonalRewards::UpdateReachedTier()
{
    int tier = _currentTier;
    // The walk stops at the first tier the score does not meet: from tier 3, with needs of 30, 50
    // and 80 and a score of 60, it ends on 5. The second condition stops it on a flat stretch past
    // the list, where every further tier would be met and the loop would not end.
    while (CanClaimRewardTier(tier) && !(tier > MilestoneCount() && GetMaxCountKillsForTier(tier + 1) == GetMaxCountKillsForTier(tier)))
    {
        ++tier;
    }
    _lastReachedTier = tier;
}

void CHeadshotManiaPersonalRewards::ResetTier()
{
    _currentTier = 1;
    _lastReachedTier = 1;
}

void CHeadshotManiaPersonalRewards::Setup(int lastClaimedTier, int lastReachedTier)
{
    // The first argument is stored as the next tier to claim, without adding 1. Values below 1 are
    // raised to 1 because tiers count from there.
    _currentTier = std::max(lastClaimedTier, 1);
    _lastReachedTier = std::max(lastReachedTier, 1);
}

} // namespace Morvik
