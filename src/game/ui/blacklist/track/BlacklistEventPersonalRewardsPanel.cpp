/*
 * Lays the active blacklist event's rewards out as cards along the progress bar and counts the
 * player's points in step with the fill. Binding gives the bar the required points, reads back the
 * slot positions and hands each usable card its reward and slot. After that, signals drive the
 * panel: progress changes repaint the cards, while contract updates and gained points start the
 * count towards the new total.
 */
#include "game/ui/blacklist/track/BlacklistEventPersonalRewardsPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/math/Math.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "data/values/EValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/blacklist/track/BlacklistEventPersonalRewardCard.h"
#include "game/ui/blacklist/track/BlacklistEventProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CBlacklistEventPersonalRewardsPanel);

void CBlacklistEventPersonalRewardsPanel::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _eventBus = &eventBus;
    _user = &user;
}

void CBlacklistEventPersonalRewardsPanel::Initialize()
{
    _eventBus->Subscribe(this, &CBlacklistEventPersonalRewardsPanel::OnContractUpdate);
    _eventBus->Subscribe(this, &CBlacklistEventPersonalRewardsPanel::OnProgressChanged);
    _eventBus->Subscribe(this, &CBlacklistEventPersonalRewardsPanel::OnEntitiesGained);
    BindActiveEvent();
    _playerPointsTweener->Disable();
}

// The order matters: binding sets the slots, the refresh sets the fill, and the cards then compare
// the two. The points are shown even when there is no reward track.
void CBlacklistEventPersonalRewardsPanel::OnMenuOpenStart()
{
    BindActiveEvent();
    _progressBar->RefreshFill();
    if (_hasRewardTrack)
    {
        RepaintRewardCards();
    }
    UpdatePlayerPoints();
}

void CBlacklistEventPersonalRewardsPanel::BindActiveEvent()
{
    const auto& active = _user->LiveEvents().ActiveEvent();
    // The holiday event has a track of its own on the contracts menu: this one shows only the blacklist event's.
    if (!active || active->EventId() != ELiveEvent::BlacklistEvent)
    {
        HideTrack();
        return;
    }
    const auto& rewards = active->ProgressRewards();
    std::vector<int> requiredPoints;
    requiredPoints.reserve(rewards.size());
    for (const auto& reward : rewards)
    {
        requiredPoints.push_back(reward.RequiredPoints());
    }
    // Comes before the check for an empty list, so an event without rewards also replaces the
    // bar's earlier setup, and before the slot positions are read below.
    _progressBar->Setup(requiredPoints);
    if (rewards.empty())
    {
        HideTrack();
        return;
    }
    _hasRewardTrack = true;
    // A player's first look at an instance draws the rewards of their record, which the cards then hand over. A stand-in
    // made offline is no instance the server knows, and gets no record.
    if (!active->IsOfflinePlaceholder())
    {
        // Must precede the SetReward calls below, because each card looks up its drawn reward in
        // this record as it is bound.
        _user->LiveEvents().GetOrCreateEventDataByInstanceId(active->InstanceId());
    }
    _finalRewardPriceText->Object().SetActive(true);
    _finalRewardPriceText->SetValue(std::to_string(rewards.back().RequiredPoints()));
    const auto& slots = _progressBar->RewardSlotPositions();
    // With 6 cards, 5 rewards and 4 slots, shown is 5, but the slot check leaves only cards 0 to 3
    // in use and the other two are hidden.
    const std::size_t shown = std::min(_rewardCards.size(), rewards.size());
    for (std::size_t i = 0; i < _rewardCards.size(); ++i)
    {
        auto& card = *_rewardCards[i];
        // A reward without a slot on the bar has nowhere to stand, and the bar never fills for it.
        const bool used = i < shown && i < slots.size();
        card.Object().SetActive(used);
        if (used)
        {
            card.SetReward(rewards[i], active, static_cast<int>(i), _progressBar, slots[i]);
            PlaceCard(card, slots[i]);
        }
    }
}

// Clears the flag that lets the menu's opening repaint the cards, and deactivates them so that
// later signals pass them over too.
void CBlacklistEventPersonalRewardsPanel::HideTrack()
{
    _hasRewardTrack = false;
    for (const auto& card : _rewardCards)
    {
        card->Object().SetActive(false);
    }
    _finalRewardPriceText->Object().SetActive(false);
}

// Both anchors get the same x, so a slot at 0.25 puts the card a quarter of the way along its
// container; the vertical anchors stay as they were.
void CBlacklistEventPersonalRewardsPanel::PlaceCard(CBlacklistEventPersonalRewardCard& card, float slotPosition)
{
    // Cards hang over their slot: their container spans the bar, so a slot's place along the bar is an anchor.
    auto& rect = CRectTransform::Of(card.Object());
    const float x = std::clamp(slotPosition, 0.0f, 1.0f);
    rect.SetAnchorMin({x, rect.AnchorMin().y});
    rect.SetAnchorMax({x, rect.AnchorMax().y});
}

void CBlacklistEventPersonalRewardsPanel::RepaintRewardCards()
{
    for (const auto& card : _rewardCards)
    {
        if (card->Object().ActiveSelf())
        {
            card->Repaint();
        }
    }
}

int CBlacklistEventPersonalRewardsPanel::GetCurrentPoints() const
{
    return _user->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::EventPoint)->Count();
}

// A count still running is killed first, or its next step would overwrite the number set here.
void CBlacklistEventPersonalRewardsPanel::UpdatePlayerPoints()
{
    _pointsTweener.Kill();
    ShowPoints(static_cast<float>(GetCurrentPoints()));
}

// Lasts as long as the bar needs for the same distance: from 0.2 to 0.5 at a speed of 0.6 gives
// 0.5. It starts from the number on display, so a count that is interrupted goes on without a
// jump. A speed of zero or less gives no duration instead of a division by zero.
void CBlacklistEventPersonalRewardsPanel::AnimatePlayerPointsTo(int points)
{
    _pointsTweener.Kill();
    const auto& bar = *_progressBar;
    const float distance = std::abs(bar.PointsToNormalized(points) - bar.CurrentProgress());
    const float duration = bar.FillSpeed() > 0 ? distance / bar.FillSpeed() : 0.0f;
    _pointsTweener = TweenFloat(*this, _displayedPoints, static_cast<float>(points), duration, [this](float value) { ShowPoints(value); })
                         .SetEase(EEase::Linear);
}

void CBlacklistEventPersonalRewardsPanel::ShowPoints(float points)
{
    _displayedPoints = points;
    _playerCurrentPointsText->SetValue(std::to_string(CheckedCast<int>(std::nearbyint(points))));
}

void CBlacklistEventPersonalRewardsPanel::OnProgressChanged(const CBlacklistEventProgressChangedSignal& signal)
{
    if (signal.IsAnimating)
    {
        // Progress signals can repeat while the fill moves, so a tweener that is already running
        // is left alone.
        if (!_playerPointsTweener->IsRunning())
        {
            _playerPointsTweener->Enable();
        }
    }
    else
    {
        _playerPointsTweener->Disable();
    }
    // This repaint during the fill is what opens each card, and lets it chime, as the bar passes
    // its slot.
    RepaintRewardCards();
}

void CBlacklistEventPersonalRewardsPanel::OnContractUpdate(const CBlacklistEventContractUpdateSignal&)
{
    AnimatePlayerPointsTo(GetCurrentPoints());
    RepaintRewardCards();
}

void CBlacklistEventPersonalRewardsPanel::OnEntitiesGained(const CEntitiesGainedSignal& signal)
{
    // Points that come by another way than a contract's claim (a reward, a restore) still move the count with the bar.
    if (signal.HasEntity(ServerData::EValueEntity::EventPoint))
    {
        AnimatePlayerPointsTo(GetCurrentPoints());
    }
}

CBlacklistEventProgressBar& CBlacklistEventPersonalRewardsPanel::ProgressBar() const
{
    return *_progressBar;
}

OrvaneEngine::CUiComponentText& CBlacklistEventPersonalRewardsPanel::PlayerPointsText() const
{
    return *_playerCurrentPointsText;
}

OrvaneEngine::CTweener& CBlacklistEventPersonalRewardsPanel::PlayerPointsTweener() const
{
    return *_playerPointsTweener;
}

} // namespace Morvik
