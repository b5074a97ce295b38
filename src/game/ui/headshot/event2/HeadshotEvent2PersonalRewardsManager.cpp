/*
 * Builds the strip's milestone list from the current tier up, feeds it to a pooled view and moves
 * the content so that a chosen tier's card comes first. Repaint resets the scroll position,
 * rebuilds the list and reorders the cards in use. Event bus signals drive the rest: a claim shows
 * the top bar and scrolls to the current tier, a refused claim scrolls there and pulses its card,
 * and a finished reward particle hides the bar again. Card offsets are positions in the list last
 * built, so they count from the tier it began with. Initialize must run before a refresh, because
 * it creates the data provider.
 */
#include "game/ui/headshot/event2/HeadshotEvent2PersonalRewardsManager.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/IMenuManager.h"
#include "engine/pooledview/ScrollRectPooledView.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/pooledview/layouts/HorizontalPooledViewPositionProvider.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/ParticleSignals.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/ui/headshot/event2/HeadshotEvent2PersonalReward.h"
#include "game/ui/headshot/event2/HeadshotEvent2PersonalRewardData.h"
#include "game/ui/topbar/PlayerTopBar.h"

#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotEvent2PersonalRewardsManager);

// Defined here and not in the header, where CInputLock is only forward declared: the unique_ptr
// that holds it needs the complete type to destroy it.
CHeadshotEvent2PersonalRewardsManager::CHeadshotEvent2PersonalRewardsManager() = default;
CHeadshotEvent2PersonalRewardsManager::~CHeadshotEvent2PersonalRewardsManager() = default;

void CHeadshotEvent2PersonalRewardsManager::Inject(CUserFakeEvents& fakeEvents, CPlayerTopBar* playerTopBar,
                                                   OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider,
                                                   OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus)
{
    _fakeEvents = &fakeEvents;
    _playerTopBar = playerTopBar;
    _eventSystem = &eventSystem;
    _ctsProvider = &ctsProvider;
    _menuManager = &menuManager;
    _eventBus = &eventBus;
}

void CHeadshotEvent2PersonalRewardsManager::Initialize()
{
    _inputLock = std::make_unique<CInputLock>("CHeadshotEvent2PersonalRewardsManager", EInputLockLayer::MenuOverMenu, true);
    // The provider is created before Init because the pooled view gets a plain pointer to it; this
    // object stays the owner.
    _dataProvider = std::make_unique<OrvaneEngine::CPooledViewDataProvider>();
    _pooledView->Init(_dataProvider.get());
    _eventBus->Subscribe(this, &CHeadshotEvent2PersonalRewardsManager::OnRewardClaimed);
    _eventBus->Subscribe(this, &CHeadshotEvent2PersonalRewardsManager::OnRewardParticleFinished);
    _eventBus->Subscribe(this, &CHeadshotEvent2PersonalRewardsManager::OnCancelClaim);
}

CHeadshotManiaPersonalRewards& CHeadshotEvent2PersonalRewardsManager::PersonalRewards() const
{
    return _fakeEvents->HeadshotMania().PersonalRewards();
}

void CHeadshotEvent2PersonalRewardsManager::Repaint()
{
    // The flag lets the scroll handler connect only once, however often the strip is repainted. A
    // view without a scroll rect leaves the flag unset, so a later repaint tries again.
    if (!_listening && _pooledView->ScrollRect)
    {
        _pooledView->ScrollRect->ValueChanged.Connect(this, &CHeadshotEvent2PersonalRewardsManager::OnScrolled);
        _listening = true;
    }
    if (_pooledView->ScrollRect)
    {
        _pooledView->ScrollRect->StopMovement();
    }
    // The content goes back to x 0, where the first entry of the rebuilt list lies; its y is kept.
    auto position = _rewardsContainer->AnchoredPosition();
    _rewardsContainer->SetAnchoredPosition({0, position.y});
    RefreshRewardsData();
    RepaintRewardCards();
}

void CHeadshotEvent2PersonalRewardsManager::RefreshRewardsData()
{
    _rewardsData.clear();
    const auto& rewards = PersonalRewards();
    // The upper bound is exclusive: with a current tier of 3 and a bound of 6, the list holds
    // tiers 3, 4 and 5. When the two are equal, the list is empty.
    for (int tier = rewards.CurrentTier(); tier < rewards.GetMaxTierToShow(); ++tier)
    {
        _rewardsData.push_back(BuildData(tier));
    }
    _dataProvider->SetData(_rewardsData);
}

void CHeadshotEvent2PersonalRewardsManager::RepaintRewardCards()
{
    _pooledView->UpdateView();
    OrderCards();
}

// Requirements are cumulative, so the tier before gives the start of this one's range. With
// requirements of 10 and 25, tier 2 gets 10 as previous and 25 as required, a span of 15; tier 1
// has none before it and starts from 0.
std::shared_ptr<CHeadshotEvent2PersonalRewardData> CHeadshotEvent2PersonalRewardsManager::BuildData(int tier) const
{
    const auto& rewards = PersonalRewards();
    const int required = rewards.GetMaxCountKillsForTier(tier);
    const int previous = tier > 1 ? rewards.GetMaxCountKillsForTier(tier - 1) : 0;
    if (required <= previous && tier > 1)
    {
        Platform::LogWarning("The headshot event's milestone {} needs {} headshots, no more than the one before it: its bar shows full "
                             "once reached",
                             tier, required);
    }
    // The last tier is judged by the configured count and not by the end of the list, which
    // follows GetMaxTierToShow. Tiers count from 1, so the last one equals the count.
    const int milestoneCount = _fakeEvents->HeadshotMania().Config().PersonalRewards().Count();
    return std::make_shared<CHeadshotEvent2PersonalRewardData>(rewards, previous, rewards.GetRewardForTier(tier, false),
                                                               rewards.GetCurrentKillsForTier(tier), required, tier,
                                                               tier == milestoneCount);
}

// Looks only through the items the pool has in use, so a tier that is in the list but has no card
// at the moment gives null.
CHeadshotEvent2PersonalReward* CHeadshotEvent2PersonalRewardsManager::CardOfTier(int tier) const
{
    for (const auto& [data, view] : _itemsProvider->UsedItems())
    {
        if (auto* card = dynamic_cast<CHeadshotEvent2PersonalReward*>(view->Object); card && card->Tier() == tier)
        {
            return card;
        }
    }
    return nullptr;
}

// Counts whole cells before the tier. In a list that begins at tier 3 with cells 200 wide, tier 5
// has index 2 and an offset of 400; the scroll negates it and moves the content to x -400.
float CHeadshotEvent2PersonalRewardsManager::CardOffset(int tier) const
{
    std::size_t index = 0;
    while (index < _rewardsData.size() && _rewardsData[index]->Tier != tier)
    {
        ++index;
    }
    return static_cast<float>(index) * _positionProvider->CellSize().x;
}

void CHeadshotEvent2PersonalRewardsManager::ScrollToCard(int tier, std::function<void()> onComplete)
{
    ScrollToCardAsync(tier, std::move(onComplete)).OwnedBy(*this).CancelledBy(_ctsProvider->Token()).Forget();
}

Platform::CTask<> CHeadshotEvent2PersonalRewardsManager::ScrollToCardAsync(int tier, std::function<void()> onComplete)
{
    const float target = -CardOffset(tier);
    const float from = _rewardsContainer->AnchoredPosition().x;
    // Near enough counts as arrived: the action runs at once, with no input lock and no tween.
    if (std::abs(from - target) <= ScrollTolerance)
    {
        if (onComplete)
        {
            onComplete();
        }
        co_return;
    }
    if (_pooledView->ScrollRect)
    {
        _pooledView->ScrollRect->StopMovement();
    }
    _eventSystem->AddInputLocker(*_inputLock);
    // The guard lifts the input lock however the coroutine ends, cancellation included. It lives
    // to the end of the body, so after a tween the action still runs with input locked.
    Platform::CScopeGuard unlock(
        [this]
        {
            if (auto* events = _eventSystem.Get())
            {
                events->RemoveInputLocker(*_inputLock);
            }
        });
    Platform::CRef<Platform::CRectTransform> content = *_rewardsContainer;
    co_await Platform::TweenFloat(*this, from, target, ScrollDuration,
                                  [content](float x)
                                  {
                                      // The reference is tested at each step in case the container
                                      // is gone by then. Only x is driven; y is read afresh each
                                      // time.
                                      if (content)
                                      {
                                          content->SetAnchoredPosition({x, content->AnchoredPosition().y});
                                      }
                                  })
        .SetEase(Platform::EEase::InOutSine);
    if (onComplete)
    {
        onComplete();
    }
}

void CHeadshotEvent2PersonalRewardsManager::OnRewardClaimed(const CHeadshotEventPersonalRewardClaimedSignal&)
{
    if (auto* topBar = _playerTopBar.Get())
    {
        topBar->SetLock(false);
        topBar->SetVisibleAnimated(true, CPlayerTopBar::OverScreenDelay, CPlayerTopBar::FadeDuration);
    }
    // This handler does not rebuild the list, so the strip slides on from the claimed card instead
    // of jumping to a new start.
    ScrollToCard(PersonalRewards().CurrentTier(), nullptr);
}

void CHeadshotEvent2PersonalRewardsManager::OnRewardParticleFinished(const CUiRewardParticleFinishedSignal&)
{
    // The particle signal is handled only while the event menu is active; otherwise the top bar is
    // left as it is.
    if (!_menuManager->IsMenuActive(static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu)))
    {
        return;
    }
    if (auto* topBar = _playerTopBar.Get())
    {
        // Reverse order to the claim handler: there the bar is unlocked before it is shown, here
        // it is locked after the hide has been requested.
        topBar->SetVisibleAnimated(false, 1.0f, CPlayerTopBar::FadeDuration);
        topBar->SetLock(true);
    }
}

void CHeadshotEvent2PersonalRewardsManager::OnCancelClaim(const CHeadshotEventPersonalRewardCancelClaimSignal&)
{
    const int tier = PersonalRewards().CurrentTier();
    Platform::CRef<CHeadshotEvent2PersonalRewardsManager> self = *this;
    ScrollToCard(tier,
                 [self, tier]
                 {
                     // The card is looked up after the scroll, since it may have come into use
                     // only on the way. The tier was captured at the refusal, so the pulse goes to
                     // the card that was scrolled to.
                     if (auto* manager = self.Get())
                     {
                         if (auto* card = manager->CardOfTier(tier))
                         {
                             card->DoublePulse();
                         }
                     }
                 });
}

void CHeadshotEvent2PersonalRewardsManager::OnScrolled(Platform::vec2)
{
    // Scrolling can change which cards are in use, so the drawing order is set again on each move.
    OrderCards();
}

void CHeadshotEvent2PersonalRewardsManager::OrderCards()
{
    std::vector<CHeadshotEvent2PersonalReward*> cards;
    for (const auto& [data, view] : _itemsProvider->UsedItems())
    {
        if (auto* card = dynamic_cast<CHeadshotEvent2PersonalReward*>(view->Object))
        {
            cards.push_back(card);
        }
    }
    // Highest tier first: each card is drawn over the next one's, where its full bar reaches.
    Platform::StableSort(cards, [](const auto* a, const auto* b) { return a->Tier() > b->Tier(); });
    // With tiers 3, 4 and 5 in use, tier 5 gets index 0, tier 4 index 1 and tier 3 index 2, which
    // puts tier 3 on top.
    for (std::size_t index = 0; index < cards.size(); ++index)
    {
        cards[index]->SetSiblingIndex(static_cast<int>(index));
    }
}

} // namespace Morvik
