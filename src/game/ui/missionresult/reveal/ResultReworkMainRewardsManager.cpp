/*
 * Decides which reward cards a result shows and reveals them with staggered starts. Repaint
 * rebuilds _activeCards, and the later calls work from that list, so its order sets both the order
 * of the reveal and the outcome of the particle lookups. Each card waits for its delay, pops in
 * and then counts up while the caller hears of the gain.
 */
#include "game/ui/missionresult/reveal/ResultReworkMainRewardsManager.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/utils/AsyncTaskHelper.h"
#include "data/values/EValueEntity.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

// The bonus section and its entries wait through this function too.
CTask<> RevealDelay(float seconds, CCancellationToken token)
{
    return OrvaneEngine::CAsyncTaskHelper::GetDelayInSeconds(seconds, token);
}

void CResultReworkMainRewardsManager::SetSectionActive(bool active)
{
    Object().SetActive(active);
}

void CResultReworkMainRewardsManager::Apply(CResultReworkMainRewardCard& card, EValueEntity currency, int amount, bool shown)
{
    card.SetActive(shown);
    // A hidden card stays out of the list, so it takes up no stagger step.
    if (shown)
    {
        card.SetReward(amount);
        _activeCards.push_back({CRef<CResultReworkMainRewardCard>(&card), currency, amount});
    }
}

void CResultReworkMainRewardsManager::Repaint(int levelReward, int bossReward, int perkBonusReward, int headshotManiaPoints,
                                              int premiumBoostReward, bool isHeadshotManiaOffline)
{
    _activeCards.clear();
    // The level card shows even for 0, so the list is not empty after a repaint; the other cards
    // need a positive amount.
    Apply(*_levelRewardCard, EValueEntity::SoftCurrency, levelReward, true);
    Apply(*_bossRewardCard, EValueEntity::HardCurrency, bossReward, bossReward > 0);
    Apply(*_perkBonusCard, EValueEntity::HardCurrency, perkBonusReward, perkBonusReward > 0);
    // None marks points that PlayCardAsync must not report as a gained currency.
    Apply(*_headshotManiaCard, EValueEntity::None, headshotManiaPoints, headshotManiaPoints > 0);
    Apply(*_premiumBoostCard, EValueEntity::SoftCurrency, premiumBoostReward, premiumBoostReward > 0);
    // Set on every repaint, even for a hidden card, so an offline look does not carry over to the
    // next result.
    _headshotManiaCard->SetOfflineVisual(isHeadshotManiaOffline);
}

// A reveal of 0.3 s with an overlap of 0.1 s starts cards 0.2 s apart. The clamp keeps a larger
// overlap from producing negative delays.
float CResultReworkMainRewardsManager::GetStagger(const SResultMainRewardsAnim& main) const
{
    return std::max(0.0f, main.CardRevealDuration - main.CardOverlap);
}

float CResultReworkMainRewardsManager::GetDuration(const CResultReworkAnimationConfig& config) const
{
    if (_activeCards.empty())
    {
        return 0;
    }
    const auto& main = config.MainRewards();
    // Runs to the end of the last pop-in: three cards of 0.3 s without overlap give 0.3 + 0.3 * 2
    // = 0.9 s. The last count-up, which PlayShowAsync also awaits, is not included.
    return main.CardRevealDuration + GetStagger(main) * static_cast<float>(_activeCards.size() - 1);
}

void CResultReworkMainRewardsManager::PrepareForAnimation(const CResultReworkAnimationConfig& config)
{
    for (auto& active : _activeCards)
    {
        // The card stays inactive until PlayCardAsync has waited out its delay.
        active.Card->SetActive(false);
        active.Card->PrepareForAnimation(config);
    }
}

CTask<> CResultReworkMainRewardsManager::PlayShowAsync(const CResultReworkAnimationConfig& config, FRewardGained onRewardGained,
                                                       CCancellationToken token)
{
    const float stagger = GetStagger(config.MainRewards());
    std::vector<CTask<>> cards;
    for (std::size_t i = 0; i < _activeCards.size(); ++i)
    {
        cards.push_back(PlayCardAsync(_activeCards[i], stagger * static_cast<float>(i), config, onRewardGained, token));
    }
    co_await WhenAll(std::move(cards)).CancelledBy(token);
}

// The entry is taken by value, so the coroutine keeps its own copy if Repaint clears the list
// during a wait. The config is a reference and must outlive the task.
CTask<> CResultReworkMainRewardsManager::PlayCardAsync(SActiveCard card, float delay, const CResultReworkAnimationConfig& config,
                                                       FRewardGained onRewardGained, CCancellationToken token)
{
    co_await RevealDelay(delay, token);
    card.Card->SetActive(true);
    co_await card.Card->PlayRevealAsync(config, token);
    // Keeping the task in a variable lets the gain be reported before the count is awaited, not
    // after it has finished.
    auto count = card.Card->PlayAmountCountUpAsync(config, token);
    if (card.Currency != EValueEntity::None && onRewardGained)
    {
        onRewardGained(card.Currency, card.Amount, config.MainRewards().AmountCountDuration);
    }
    co_await std::move(count);
}

void CResultReworkMainRewardsManager::ShowImmediately()
{
    for (auto& active : _activeCards)
    {
        active.Card->SetActive(true);
        active.Card->ShowImmediately();
    }
}

// The first match in Repaint order wins. For SoftCurrency that is the level card, which is why the
// premium boost card, with the same currency, has its own lookup below.
CObject* CResultReworkMainRewardsManager::GetParticleHolderOrDefault(EValueEntity currency) const
{
    for (const auto& active : _activeCards)
    {
        if (active.Currency == currency)
        {
            return &active.Card->ParticleHolder();
        }
    }
    return nullptr;
}

CObject* CResultReworkMainRewardsManager::GetPremiumBoostParticleHolderOrDefault() const
{
    for (const auto& active : _activeCards)
    {
        // Compares the card itself, so the result is null when the boost paid nothing and its card
        // was left out.
        if (active.Card.Get() == _premiumBoostCard.Get())
        {
            return &active.Card->ParticleHolder();
        }
    }
    return nullptr;
}

// True while this component is alive and every listed card reference still holds; an empty list
// passes.
bool CResultReworkMainRewardsManager::IsStanding() const
{
    return IsAlive() && std::all_of(_activeCards.begin(), _activeCards.end(), [](const SActiveCard& active) { return bool(active.Card); });
}

REGISTER_COMPONENT(CResultReworkMainRewardsManager);

} // namespace Morvik
