#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace ServerData
{

class IValueEntity;

/// A personal reward of the headshot event: paid once the player's headshot kills reach the tier's count.
class CHeadshotManiaPersonalRewardMilestone
{
public:
    CHeadshotManiaPersonalRewardMilestone(int tier, int requiredHeadshotKills, std::shared_ptr<IValueEntity> reward)
        : _tier(tier), _requiredHeadshotKills(requiredHeadshotKills), _reward(std::move(reward))
    {
    }

    /// -1 for the endless milestone.
    int Tier() const { return _tier; }
    const std::shared_ptr<IValueEntity>& Reward() const { return _reward; }
    /// The cumulative kills of the tier, scaled and floored in float.
    int GetRequiredHeadshotKills(float multiplier) const;

private:
    int _tier;
    int _requiredHeadshotKills;
    std::shared_ptr<IValueEntity> _reward;
};

/// The personal milestones in tier order, and the endless one that repeats beyond them.
class CHeadshotManiaPersonalRewardsConfig
{
public:
    const std::vector<CHeadshotManiaPersonalRewardMilestone>& PersonalRewards() const { return _personalRewards; }
    int Count() const { return static_cast<int>(_personalRewards.size()); }
    const std::optional<CHeadshotManiaPersonalRewardMilestone>& EndlessPersonalReward() const { return _endlessPersonalReward; }

    void AddMilestone(CHeadshotManiaPersonalRewardMilestone milestone) { _personalRewards.push_back(std::move(milestone)); }
    void SetEndlessMilestone(CHeadshotManiaPersonalRewardMilestone milestone) { _endlessPersonalReward = std::move(milestone); }

    /// The first milestone of the tier, else the endless one; null when neither exists.
    const CHeadshotManiaPersonalRewardMilestone* GetMilestoneByTier(int tier) const;

private:
    std::vector<CHeadshotManiaPersonalRewardMilestone> _personalRewards;
    std::optional<CHeadshotManiaPersonalRewardMilestone> _endlessPersonalReward;
};

} // namespace ServerData
