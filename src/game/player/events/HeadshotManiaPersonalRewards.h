#pragma once

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CHeadshotManiaConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CHeadshotManiaLeaderboard;
class CSoftCurrencyInflationHandler;
class IRemoteConfig;

/// The headshot event's milestones along the way: which tier the player claims next and how many headshots each
/// tier needs; beyond the listed milestones an endless one repeats.
class CHeadshotManiaPersonalRewards final
{
public:
    CHeadshotManiaPersonalRewards(CSoftCurrencyInflationHandler& inflation, const ServerData::CHeadshotManiaConfigBase& config,
                                  const CHeadshotManiaLeaderboard& leaderboard, IRemoteConfig& remoteConfig,
                                  OrvaneEngine::IEventBus& eventBus);

    /// The next tier to claim, from 1.
    int CurrentTier() const { return _currentTier; }
    int LastReachedTier() const { return _lastReachedTier; }

    /// The player's score on the leaderboard; 0 without a row.
    int HeadshotCount() const;
    /// The remote percent as a factor; a value of 0 or below counts as 1.
    float GetKillsMultiplier() const;
    /// Cumulative headshots the tier needs.
    int GetMaxCountKillsForTier(int tier) const;
    /// Progress within a tier; a negative count stands for the player's own.
    int GetCurrentKillsForTier(int tier, int headshotCount = -1) const;
    bool CanClaimRewardTier(int tier, int headshotCount = -1) const;
    /// The tier's reward, scaled to the player when asked; null when the config has no milestone at all.
    std::shared_ptr<ServerData::IValueEntity> GetRewardForTier(int tier, bool isModified) const;
    /// Moves past the current tier and announces its reward; granting it is the caller's.
    void IncreaseCurrentTier();
    int GetMaxTierToShow() const;
    int GetCountPersonalRewardsForClaim() const;
    void UpdateReachedTier();
    void ResetTier();
    void Setup(int lastClaimedTier, int lastReachedTier);

private:
    int MilestoneCount() const;
    int RequirementOf(int tier) const;

    CSoftCurrencyInflationHandler& _inflation;
    const ServerData::CHeadshotManiaConfigBase& _config;
    const CHeadshotManiaLeaderboard& _leaderboard;
    IRemoteConfig& _remoteConfig;
    OrvaneEngine::IEventBus& _eventBus;
    int _currentTier = 1;
    int _lastReachedTier = 1;
};

} // namespace Morvik
