/*
 * Fills a horizontal track with one card per milestone of the active live event and keeps the
 * cards in step with the event points counter. Showing the panel rebuilds the track and starts a
 * scroll; hiding it returns the pooled cards. The last milestone is drawn by two authored cards,
 * one laid out in the content and one pinned, and only the first of them joins _activeCards.
 * Changes in points arrive from the counter and from the player's holding, and both routes end in
 * OnValueChanged. Inject has to run before Initialize, and Initialize before RepaintRewards, which
 * draws on the pool it creates.
 */
#include "game/ui/contracts/liveevent/LiveEventProgressionRewardsPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "engine/pools/SimpleEnginePool.h"
#include "engine/widgets/UiButton.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/player/User.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/contracts/liveevent/LiveEventProgressRewardCard.h"
#include "game/ui/particles/targets/CurrencyFieldParticleTarget.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CLiveEventProgressionRewardsPanel);

namespace LiveEventProgressionRewardsPanelDetail
{
// Comes on top of the two frames that ScrollToRewardAsync waits before it starts its tween.
constexpr float ScrollDelay = 0.05f;

/// The reward drawn for a milestone, or none where the server's list falls short.
std::shared_ptr<ServerData::IValueEntity> GeneratedReward(const CUserLiveEventData& data, std::size_t index)
{
    // The list itself can be null, so that is tested before its size. With 4 rewards drawn, index
    // 3 gives the last one and index 4 gives null.
    const auto& rewards = data.GeneratedProgressRewards();
    return rewards && index < rewards->size() ? (*rewards)[index] : nullptr;
}
} // namespace LiveEventProgressionRewardsPanelDetail

// Defined here rather than in the header, where the pool is only forward declared: the unique_ptr
// needs the complete type to destroy it.
CLiveEventProgressionRewardsPanel::CLiveEventProgressionRewardsPanel() = default;
CLiveEventProgressionRewardsPanel::~CLiveEventProgressionRewardsPanel() = default;

void CLiveEventProgressionRewardsPanel::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                               const ServerData::CWeaponsConfigBase& weaponsConfig, CUser& user)
{
    _instantiator = &instantiator;
    _weaponsConfig = &weaponsConfig;
    _user = &user;
}

void CLiveEventProgressionRewardsPanel::Initialize()
{
    // The template serves only as the pattern for pooled cards, so it is switched off to keep it
    // from showing up as a milestone itself.
    _cardTemplate->Object().SetActive(false);
    _cardsPool =
        OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _cardTemplate.Get(), CRef<CObject>(_scrollRect->Content().Object()));
    // The bars follow the counter as flying points land on it.
    _particlesField->OnValueChanged().Subscribe(this, &CLiveEventProgressionRewardsPanel::OnValueChanged);
    // Points that come with nothing flying (or gone again) move them on too, once the frame has shown whether
    // any fly: the holding changes before its particles take off.
    _user->OwnedValueEntities()
        .GetOwnedEntity(ServerData::EValueEntity::EventPoint)
        ->OnValueChanged()
        .Connect(*this,
                 [this](const IOwnedValueEntity&)
                 {
                     // Several changes within one frame share a single follow-up, which reads the
                     // counter only when it runs and so misses none of them.
                     if (!_followPending)
                     {
                         _followPending = true;
                         FollowShownPointsAtEndOfFrame().OwnedBy(*this).Forget();
                     }
                 });
    _scrollRect->ValueChanged.Connect(*this, [this](vec2) { OnContentMove(); });
    _lastRewardTagButton->SetAction([this] { ScrollToLastReward(); });
}

CTask<> CLiveEventProgressionRewardsPanel::FollowShownPointsAtEndOfFrame()
{
    // The guard clears the flag however the task ends. If it stayed set, later changes to the
    // holding would no longer start a follow-up.
    CScopeGuard done([this] { _followPending = false; });
    co_await EndOfFrame();
    OnValueChanged(ShownPoints());
}

void CLiveEventProgressionRewardsPanel::SetVisible(bool visible)
{
    if (visible)
    {
        // The cards have to exist first, because the scroll picks its target from _activeCards and
        // does nothing when that is empty.
        RepaintRewards();
        ScrollToAvailableReward();
    }
    else
    {
        ClearRewards();
    }
    CMonoPanel::SetVisible(visible);
    SetInteractable(visible);
}

void CLiveEventProgressionRewardsPanel::RepaintRewards()
{
    using namespace LiveEventProgressionRewardsPanelDetail;
    // Returning the old cards first lets this run again while the track is shown, and leaves the
    // list empty if the method returns early.
    ClearRewards();
    auto& liveEvents = _user->LiveEvents();
    const auto& event = liveEvents.ActiveEvent();
    // Past this check there is at least one milestone, which the unsigned count - 1 below relies
    // on.
    if (!event || event->ProgressRewards().empty())
    {
        PinnedRoot().SetActive(false);
        _lastRewardCardInstance->Object().SetActive(false);
        RefreshInfoButtonVisibility();
        return;
    }
    const auto data = liveEvents.GetOrCreateEventDataByInstanceId(event->InstanceId());
    const auto& rewards = event->ProgressRewards();
    const std::size_t count = rewards.size();
    // A mismatch is only logged. The track still follows the event's milestones: missing rewards
    // are set up as null and surplus ones are ignored.
    if (!data->GeneratedProgressRewards() || data->GeneratedProgressRewards()->size() != count)
    {
        LogWarning("The live event {} has {} rewards drawn for its {} milestones", event->InstanceId(),
                   data->GeneratedProgressRewards() ? data->GeneratedProgressRewards()->size() : 0, count);
    }
    auto onClaimed = [this] { OnClaimed(); };
    const int shown = ShownPoints();
    // Pooled cards cover every milestone but the last. For thresholds 100, 250 and 600 they take
    // the stretches 0 to 100 and 100 to 250, and the authored pair below takes 250 to 600.
    for (std::size_t i = 0; i + 1 < count; ++i)
    {
        auto& card = _cardsPool->Get<CLiveEventProgressRewardCard>();
        _activeCards.emplace_back(card);
        const int start = i == 0 ? 0 : rewards[i - 1].RequiredPoints();
        card.Setup(event, GeneratedReward(*data, i), rewards[i].RequiredPoints(), start, static_cast<int>(i), onClaimed);
        card.Repaint(shown);
    }
    const std::size_t last = count - 1;
    const int lastStart = count == 1 ? 0 : rewards[last - 1].RequiredPoints();
    // Both copies get the same index, reward and callback, so a claim can be made from either.
    for (auto* card : {_lastRewardCardStaticInstance.Get(), _lastRewardCardInstance.Get()})
    {
        card->Object().SetActive(true);
        card->Setup(event, GeneratedReward(*data, last), rewards[last].RequiredPoints(), lastStart, static_cast<int>(last), onClaimed);
        card->Repaint(shown);
    }
    // The pinned copy stays out of the list, since everything in it is laid out, restacked and
    // faded as part of the content.
    _activeCards.emplace_back(*_lastRewardCardInstance);
    RefreshInfoButtonVisibility();
    LayOutCards();
    // Earlier cards are drawn over later ones, so that a full bar runs on under its neighbour's reward.
    for (auto it = _activeCards.rbegin(); it != _activeCards.rend(); ++it)
    {
        (*it)->Object().SetAsLastSibling();
    }
    // Runs after the layout, because fading and pinning are measured from where the cards now
    // stand.
    OnContentMove();
}

void CLiveEventProgressionRewardsPanel::LayOutCards()
{
    auto& content = _scrollRect->Content();
    float width = 0;
    for (std::size_t k = 0; k < _activeCards.size(); ++k)
    {
        auto& rect = _activeCards[k]->RectTransform();
        const float cardWidth = _activeCards[k]->Width();
        // A card's place is its own width times its index, the same sum ScrollToRewardAsync uses,
        // so both rely on cards of equal width. Five cards of 200 stand at 0, 200, 400, 600 and
        // 800, and with a padding of 40 the content becomes 1040 wide.
        rect.SetAnchoredPosition({cardWidth * static_cast<float>(k), rect.AnchoredPosition().y});
        width += cardWidth;
    }
    const vec2 size = content.SizeDelta();
    content.SetSizeDelta({width + _contentEndPadding, size.y});
}

void CLiveEventProgressionRewardsPanel::ClearRewards()
{
    _activeCards.clear();
    // The pool does not exist until Initialize, so clearing before that only empties the list. The
    // authored last cards are not pooled and keep their state here.
    if (_cardsPool)
    {
        _cardsPool->ReturnAll();
    }
}

void CLiveEventProgressionRewardsPanel::OnClaimed()
{
    // Both copies of the last reward show its claim, whichever was pressed.
    const int points = ShownPoints();
    _lastRewardCardStaticInstance->UpdateClaimStatus(points, true);
    _lastRewardCardInstance->UpdateClaimStatus(points, true);
    // Claiming the last reward can hide the weapon button; claiming an earlier one lets the scroll
    // move on to the next that waits.
    RefreshInfoButtonVisibility();
    ScrollToAvailableReward();
}

void CLiveEventProgressionRewardsPanel::ScrollToAvailableReward()
{
    if (_activeCards.empty())
    {
        return;
    }
    // Picks the first reached card that is unclaimed, else the last reached one, else the first
    // card. With cards 0 to 2 reached and only 0 claimed it picks 1; with all three claimed it
    // picks 2. Stopping at the first unreached card depends on the list being in milestone order.
    CLiveEventProgressRewardCard* target = _activeCards.front().Get();
    for (const auto& card : _activeCards)
    {
        if (!card->IsReached())
        {
            break;
        }
        target = card.Get();
        if (!card->IsClaimed())
        {
            break;
        }
    }
    ScrollToReward(*target, ScrollToAvailableDuration);
}

void CLiveEventProgressionRewardsPanel::ScrollToLastReward()
{
    if (!_activeCards.empty())
    {
        ScrollToReward(*_activeCards.back(), ScrollToLastDuration);
    }
}

void CLiveEventProgressionRewardsPanel::ScrollToReward(CLiveEventProgressRewardCard& card, float duration)
{
    ScrollToRewardAsync(CRef<CLiveEventProgressRewardCard>(card), duration).OwnedBy(*this).Forget();
}

CTask<> CLiveEventProgressionRewardsPanel::ScrollToRewardAsync(CRef<CLiveEventProgressRewardCard> card, float duration)
{
    co_await NextFrame();
    // The card may have gone during the wait, which is why it is held as a checked ref.
    if (!card)
    {
        co_return;
    }
    auto& content = _scrollRect->Content();
    // Content narrower than the viewport would give a negative room, and std::clamp needs an upper
    // bound no lower than its lower one. With content 1040 and viewport 600 the room is 440, so
    // card 1 of width 200 scrolls to 200 and card 4 stops at 440 instead of 800.
    const float room = std::max(0.0f, content.Rect().Width() - _scrollRect->Viewport().Rect().Width());
    const float x = std::clamp(card->Width() * static_cast<float>(card->Index()), 0.0f, room);
    // Set before the movement begins, so the accessors already tell the destination while the
    // content is on its way. The x is negative because the content moves left to reveal later
    // cards.
    _scrollTargetIndex = card->Index();
    _scrollTargetX = -x;
    _scrollRect->StopMovement();
    co_await NextFrame();
    CRef<CRectTransform> moved = content;
    // Read after the second wait, so the tween sets off from where the content is by then.
    const float from = content.AnchoredPosition().x;
    co_await TweenFloat(*this, from, -x, duration,
                        [moved](float at)
                        {
                            if (moved)
                            {
                                moved->SetAnchoredPosition({at, moved->AnchoredPosition().y});
                            }
                        })
        .SetDelay(LiveEventProgressionRewardsPanelDetail::ScrollDelay)
        .SetEase(EEase::InOutSine);
    // Settles fading and pinning at the resting place, whether or not the scroll rect reported the
    // last step.
    OnContentMove();
}

void CLiveEventProgressionRewardsPanel::OnContentMove()
{
    if (_activeCards.empty())
    {
        return;
    }
    const auto& content = _scrollRect->Content();
    const auto& viewport = _scrollRect->Viewport();
    for (const auto& card : _activeCards)
    {
        card->UpdateVisibility(content, viewport);
    }
    // The pinned copy shows while the right edge of the in-content card is beyond the viewport's
    // or no more than the offset inside it. With an offset of 40, a distance of -300 pins it and
    // 60 does not.
    const bool pinned = _lastRewardCardInstance->GetDistanceFromRightSide(content, viewport) <= _visibilityOffset;
    PinnedRoot().SetActive(pinned);
}

void CLiveEventProgressionRewardsPanel::OnValueChanged(int points)
{
    for (const auto& card : _activeCards)
    {
        card->UpdateProgress(points);
    }
    if (!_activeCards.empty())
    {
        // The pinned copy is not in _activeCards, so it has to be updated separately.
        _lastRewardCardStaticInstance->UpdateProgress(points);
    }
}

void CLiveEventProgressionRewardsPanel::RefreshInfoButtonVisibility()
{
    _weaponRewardInfoButtonWrapper->SetActive(CanShowWeaponReward());
}

bool CLiveEventProgressionRewardsPanel::CanShowWeaponReward() const
{
    auto& liveEvents = _user->LiveEvents();
    const auto& event = liveEvents.ActiveEvent();
    if (!event)
    {
        return false;
    }
    // Asking whether to show the button must not create event data, unlike the repaint, which does
    // create it when there is none.
    const auto data = liveEvents.TryGetEventDataByInstanceId(event->InstanceId());
    if (!data || !data->GeneratedProgressRewards() || data->GeneratedProgressRewards()->empty())
    {
        return false;
    }
    const auto& rewards = *data->GeneratedProgressRewards();
    const int last = static_cast<int>(rewards.size()) - 1;
    // Only an unclaimed tag reward goes on to the weapon lookup below, where its id is used as a
    // weapon id.
    if (!rewards.back() || data->IsProgressRewardClaimed(last) ||
        !std::dynamic_pointer_cast<const ServerData::CTagValueEntity>(rewards.back()))
    {
        return false;
    }
    // A tag that matches no weapon gives null and hides the button, as does a weapon already owned
    // at its current tier.
    const auto* weapon = _weaponsConfig->TryGetWeaponConfig(rewards.back()->Id());
    return weapon && !_user->Weapons().IsOwnedAtCurrentTier(weapon->Id());
}

CLiveEventProgressRewardCard& CLiveEventProgressionRewardsPanel::LastRewardCardStaticInstance() const
{
    return *_lastRewardCardStaticInstance;
}

CObject& CLiveEventProgressionRewardsPanel::PinnedRoot() const
{
    return _pinnedRoot ? *_pinnedRoot : _lastRewardCardStaticInstance->Object();
}

bool CLiveEventProgressionRewardsPanel::IsLastRewardPinned() const
{
    return PinnedRoot().ActiveSelf();
}

bool CLiveEventProgressionRewardsPanel::IsWeaponInfoButtonShown() const
{
    return _weaponRewardInfoButtonWrapper->ActiveSelf();
}

int CLiveEventProgressionRewardsPanel::ShownPoints() const
{
    // Taken from the counter rather than the player's holding, so that the bars agree with the
    // number on screen.
    return _particlesField->ShownCount();
}

} // namespace Morvik
