#pragma once

#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"
#include "game/ui/missionresult/reveal/ResultReworkMainRewardCard.h"

#include <functional>
#include <vector>

namespace ServerData
{
enum class EValueEntity : int;
}

namespace Morvik
{

/// Tells the reveal that a reward of a currency starts to count, and over how long.
using FRewardGained = std::function<void(ServerData::EValueEntity currency, int increment, float duration)>;

/// The reveal's main rewards: level reward, boss reward, shop-perk gold, headshot-event points and premium boost,
/// each a card that pops in after the one before and reports its amount to the running totals.
class CResultReworkMainRewardsManager final : public Platform::CComponent
{
public:
    struct SActiveCard
    {
        Platform::CRef<CResultReworkMainRewardCard> Card;
        ServerData::EValueEntity Currency{};
        int Amount = 0;
    };

    void SetSectionActive(bool active);
    void Repaint(int levelReward, int bossReward, int perkBonusReward, int headshotManiaPoints, int premiumBoostReward,
                 bool isHeadshotManiaOffline);
    float GetStagger(const SResultMainRewardsAnim& main) const;
    float GetDuration(const CResultReworkAnimationConfig& config) const;
    void PrepareForAnimation(const CResultReworkAnimationConfig& config);
    Platform::CTask<> PlayShowAsync(const CResultReworkAnimationConfig& config, FRewardGained onRewardGained,
                                    Platform::CCancellationToken token);
    void ShowImmediately();
    /// The first shown card of that currency, or none.
    Platform::CObject* GetParticleHolderOrDefault(ServerData::EValueEntity currency) const;
    Platform::CObject* GetPremiumBoostParticleHolderOrDefault() const;
    /// Whether this section and every card it shows are still alive.
    bool IsStanding() const;

    const std::vector<SActiveCard>& ActiveCards() const { return _activeCards; }

private:
    void Apply(CResultReworkMainRewardCard& card, ServerData::EValueEntity currency, int amount, bool shown);
    Platform::CTask<> PlayCardAsync(SActiveCard card, float delay, const CResultReworkAnimationConfig& config, FRewardGained onRewardGained,
                                    Platform::CCancellationToken token);

    Platform::CRef<CResultReworkMainRewardCard> _levelRewardCard;
    Platform::CRef<CResultReworkMainRewardCard> _bossRewardCard;
    Platform::CRef<CResultReworkMainRewardCard> _perkBonusCard;
    Platform::CRef<CResultReworkMainRewardCard> _headshotManiaCard;
    Platform::CRef<CResultReworkMainRewardCard> _premiumBoostCard;
    std::vector<SActiveCard> _activeCards;

    AUTHORED_FIELDS(CResultReworkMainRewardsManager, _levelRewardCard, _bossRewardCard, _perkBonusCard, _headshotManiaCard,
                    _premiumBoostCard)
};

/// Waits unscaled seconds, cancellably; no wait at all when the time is not above 0.
Platform::CTask<> RevealDelay(float seconds, Platform::CCancellationToken token);

} // namespace Morvik
