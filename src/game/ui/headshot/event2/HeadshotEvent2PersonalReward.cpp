/*
 * Shows one milestone of the personal rewards strip and pays it out when tapped. Use binds the
 * milestone, progress signals then move its bar, and a bar update ends in UpdateClaimStatus, which
 * sets fade, colour, button and tutorial hand from the claim state. Two counts are in play: the
 * one displayed during the count-up, which the card's look follows, and the event's real one,
 * which a claim is checked against. Recycle leaves the bus subscriptions from Initialize in place,
 * so the handlers first test whether the card has anything to do.
 */
#include "game/ui/headshot/event2/HeadshotEvent2PersonalReward.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuSignals.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/ui/headshot/event2/HeadshotEvent2PersonalRewardData.h"
#include "game/ui/headshot/event2/PersonalRewardsProgressbar.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotEvent2PersonalReward);

namespace PersonalRewardDetail
{

constexpr float LastTierRewardScale = 1.35f;
constexpr float ClaimedAlpha = 0.5f;
constexpr float PulseScale = 1.3f;
constexpr float PulseDuration = 0.2f;
// Yoyo loops are single legs: 1 to 1.3, back to 1, and the same again, which makes two pulses. The
// number has to stay even for the card to end at its normal size.
constexpr int PulseLoops = 4;

} // namespace PersonalRewardDetail

void CHeadshotEvent2PersonalReward::Inject(const CSoftCurrencyInflationHandler& inflationHandler, CPersonalRewardsProgressbar& progressbar,
                                           CHeadshotManiaEventHandler& eventHandler, OrvaneEngine::IEventBus& eventBus)
{
    _inflationHandler = &inflationHandler;
    _progressbar = &progressbar;
    _eventHandler = &eventHandler;
    _eventBus = &eventBus;
}

void CHeadshotEvent2PersonalReward::Initialize()
{
    _claimButton->SetAction([this] { TryClaim(); });
    _claimCardButton->SetAction([this] { TryClaim(); });
    _eventBus->Subscribe(this, &CHeadshotEvent2PersonalReward::OnProgressbarValueChanged);
    _eventBus->Subscribe(this, &CHeadshotEvent2PersonalReward::OnRewardClaimed);
    _eventBus->Subscribe(this, &CHeadshotEvent2PersonalReward::OnMenuCloseStart);
    _eventBus->Subscribe(this, &CHeadshotEvent2PersonalReward::OnMenuCloseEnd);
    _eventBus->Subscribe(this, &CHeadshotEvent2PersonalReward::OnEventEnd);
}

void CHeadshotEvent2PersonalReward::Use(const OrvaneEngine::TPooledViewDataItem& data)
{
    // Data of another type, or none, leaves the card as it was, with its earlier milestone still
    // bound.
    auto milestone = std::dynamic_pointer_cast<CHeadshotEvent2PersonalRewardData>(data);
    if (!milestone)
    {
        Platform::LogError("The headshot event's milestone card was given no milestone");
        return;
    }
    _data = std::move(milestone);
    SetActive(true);
    _maxCountKillsText->SetValue(std::to_string(_data->MaxCountKills));
    // While the count-up runs, the bars start empty and follow it.
    _canClaimPrev = false;
    UpdateProgressBar(_progressbar->IsRunning() ? 0 : -1);
    // Taken after the first drawing, so a card that is claimable as soon as it is laid out does
    // not burst on the next progress signal; only a later change from false to true does.
    _canClaimPrev = CanBeClaimed();
    if (auto reward = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(_data->Reward))
    {
        _currencyReward->Setup(std::move(reward), true, false, false);
    }
    else
    {
        Platform::LogWarning("The headshot event's milestone {} has no currency to show", _data->Tier);
        _currencyReward->SetVisible(false);
    }
    // Set for ordinary milestones too, because a reused card may still carry the last tier's 1.35.
    const float scale = _data->IsLastTier ? PersonalRewardDetail::LastTierRewardScale : 1.0f;
    _rewardHolder->Object().Transform().SetLocalScale(Platform::vec3(scale, scale, 1));
}

void CHeadshotEvent2PersonalReward::Recycle(std::function<void()> onComplete)
{
    // The hand points at this card's button, so it has to go before the card is deactivated.
    HideTutorialHand();
    _pulseTween.Kill();
    SetActive(false);
    if (onComplete)
    {
        onComplete();
    }
}

void CHeadshotEvent2PersonalReward::SetPosition(Platform::vec3 position)
{
    Object().Transform().SetLocalPosition(position);
}

void CHeadshotEvent2PersonalReward::SetParent(Platform::CObject& parent)
{
    Object().SetParent(&parent);
}

void CHeadshotEvent2PersonalReward::SetSiblingIndex(int index)
{
    // A negative index is raised to 0 first; cast directly to the unsigned type it would become a
    // huge number.
    Object().SetSiblingIndex(static_cast<std::size_t>(std::max(0, index)));
}

void CHeadshotEvent2PersonalReward::SetActive(bool active)
{
    Object().SetActive(active);
}

OrvaneEngine::CUiButton& CHeadshotEvent2PersonalReward::ClaimButton() const
{
    return *_claimButton;
}

// Returns 0 for a card without a milestone.
int CHeadshotEvent2PersonalReward::Tier() const
{
    return _data ? _data->Tier : 0;
}

// Gives the filled share of the bar from 0 to 1: 15 kills of a span of 60 give 0.25, and 70 of 60
// are held at 1. With a span of zero or less there is nothing to divide by, so the bar is full
// once count reaches maxCountKills and empty before. The count is used in that case only.
float CHeadshotEvent2PersonalReward::Progress(int kills, int span, int count, int maxCountKills)
{
    if (span <= 0)
    {
        return count >= maxCountKills ? 1.0f : 0.0f;
    }
    return std::clamp(static_cast<float>(kills) / static_cast<float>(span), 0.0f, 1.0f);
}

// A negative count means the event's real figures; zero or more is the count-up's displayed value,
// turned into kills within this tier. Zero is thus a real value that draws the start of the
// count-up, not a request for the live count.
void CHeadshotEvent2PersonalReward::UpdateProgressBar(int count)
{
    if (!_data)
    {
        return;
    }
    const auto& manager = _data->Manager();
    const int kills = count < 0 ? _data->CurrentCountKills : manager.GetCurrentKillsForTier(_data->Tier, count);
    const int shownCount = count < 0 ? manager.HeadshotCount() : count;
    const float progress = Progress(kills, _data->Span(), shownCount, _data->MaxCountKills);
    // A full bar reaches across to the next card, joining the two.
    _progressBarWidth = progress >= 1 ? _fullProgressBarWidth : progress * _normalProgressBarWidth;
    auto size = _progressBarTransform->SizeDelta();
    _progressBarTransform->SetSizeDelta({_progressBarWidth, size.y});
    // An empty bar draws nothing: a sliced fill narrower than its ends would show a sliver.
    _progressBarTransform->Object().SetActive(_progressBarWidth > 0);
    // Kept at the end of each bar update so that the button and the bar react to the same count.
    UpdateClaimStatus();
}

// While the count-up runs, the displayed value decides, so the card lights up when the bar gets
// there and not ahead of it. Otherwise -1 asks for the real count.
bool CHeadshotEvent2PersonalReward::CanBeClaimed() const
{
    if (!_data)
    {
        return false;
    }
    const int count = _progressbar->IsRunning() ? _progressbar->CurrentValue() : -1;
    return _data->Manager().CanClaimRewardTier(_data->Tier, count);
}

void CHeadshotEvent2PersonalReward::UpdateClaimStatus()
{
    if (!_data)
    {
        return;
    }
    const bool canClaim = CanBeClaimed();
    TryShowTutorialHand(canClaim);
    // Milestones below the current tier are already claimed: with a current tier of 3, cards 1 and
    // 2 are faded to half and card 3 onwards stay opaque.
    const bool isClaimed = _data->Tier < _data->Manager().CurrentTier();
    for (const auto& group : _viewCards)
    {
        group->SetAlpha(isClaimed ? PersonalRewardDetail::ClaimedAlpha : 1.0f);
    }
    // Claimable comes first, so a last milestone ready to be claimed shows the claim colour and
    // not its own.
    const auto& color = canClaim ? _availableRewardToClaimColor : _data->IsLastTier ? _lastNormalRewardColor : _normalRewardColor;
    _rewardIconBg->SetColor(color, false);
    _claimParticle->Object().SetActive(canClaim);
    _claimButton->Object().SetActive(canClaim);
    _claimMarker->SetActive(canClaim);
    if (canClaim)
    {
        _claimParticle->Play();
        _claimTweener->Enable();
    }
    else
    {
        _claimParticle->Stop();
        _claimTweener->Disable();
    }
}

// Expects a bound milestone, which UpdateClaimStatus has checked. Only the first milestone of an
// active event brings up the hand. None of the methods here resets _wasHandShown, so later status
// updates, or reuse of the card, do not start it again.
void CHeadshotEvent2PersonalReward::TryShowTutorialHand(bool canClaim)
{
    if (_wasHandShown || _data->Tier != 1 || !canClaim || !_eventHandler->HeadshotMania().IsEventActive())
    {
        return;
    }
    _wasHandShown = true;
    _isActiveHand = true;
    SendTutorialHand();
}

void CHeadshotEvent2PersonalReward::SendTutorialHand()
{
    _eventBus->Send(CShowTutorialHandSignal(std::make_shared<CTutorialRectTarget>(Platform::CRectTransform::Of(_claimButton->Object())))
                        .SetAnchoredOffset(50, -10));
}

// Sends the hide signal only if this card brought the hand up, so that other cards being recycled
// do not remove it.
void CHeadshotEvent2PersonalReward::HideTutorialHand()
{
    if (!_isActiveHand)
    {
        return;
    }
    _isActiveHand = false;
    _eventBus->Send(CHideTutorialHandSignal());
}

void CHeadshotEvent2PersonalReward::TryClaim()
{
    if (!_data)
    {
        return;
    }
    auto& rewards = _eventHandler->HeadshotMania().PersonalRewards();
    // Asks without the displayed value, so a tap is judged by the event's own count even while the
    // bar is still counting.
    if (!rewards.CanClaimRewardTier(_data->Tier))
    {
        return;
    }
    // Milestones are paid in order. With a current tier of 2, tapping a claimable card 3 sends the
    // cancel signal and a tooltip instead of paying.
    if (_data->Tier == rewards.CurrentTier())
    {
        ClaimCurrentTier();
        return;
    }
    _eventBus->Send(CHeadshotEventPersonalRewardCancelClaimSignal());
    _eventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.ClaimPreviousReward"));
}

void CHeadshotEvent2PersonalReward::ClaimCurrentTier()
{
    auto& rewards = _eventHandler->HeadshotMania().PersonalRewards();
    const int tier = _data->Tier;
    auto reward = rewards.GetRewardForTier(tier, false);
    HideTutorialHand();
    // The reward is fetched before the tier moves on. The tier advances even if there is no
    // reward, so an empty milestone does not block the ones after it.
    rewards.IncreaseCurrentTier();
    if (!reward)
    {
        Platform::LogWarning("The headshot event's milestone {} has no reward to pay", tier);
        return;
    }
    // The adjusted reward goes into both the particle and the gain signal, so what flies from the
    // card is the same entity that is reported as gained.
    reward = _inflationHandler->GetModifiedReward(reward);
    CRewardWithVisualSource particle;
    particle.Entity = reward;
    particle.Source = Platform::CRef<Platform::CObject>(_currencyReward->Holder().Object());
    _eventBus->Send(CEntitiesGainedSignal(EEntityModificationSource::HeadshotEventPersonalReward, std::to_string(tier), particle, reward));
}

void CHeadshotEvent2PersonalReward::DoublePulse()
{
    _pulseTween.Kill();
    auto& holder = _cardHolder->Object().Transform();
    // Starts from normal size, whatever scale an interrupted pulse left; a tween begun from an
    // enlarged card would swing back to that size.
    holder.SetLocalScale(Platform::vec3(1));
    _pulseTween = Platform::TweenScale(holder, PersonalRewardDetail::PulseScale, PersonalRewardDetail::PulseDuration)
                      .SetEase(Platform::EEase::InOutSine)
                      .SetLoops(PersonalRewardDetail::PulseLoops, Platform::ELoopType::Yoyo);
}

void CHeadshotEvent2PersonalReward::OnProgressbarValueChanged(const CProgressbarValueChangedSignal& signal)
{
    // Pooled cards keep receiving the signal, so one without a milestone or out of view ignores
    // it.
    if (!_data || !Object().ActiveInHierarchy())
    {
        return;
    }
    UpdateProgressBar(signal.Progress);
    const bool canClaim = CanBeClaimed();
    // Bursts only on the step that makes the card claimable. If a milestone is reached at 40, a
    // signal for 39 leaves the previous state false, 40 emits, and 41 finds it true and stays
    // quiet.
    if (canClaim && !_canClaimPrev)
    {
        _uiParticle->Emit(24);
    }
    _canClaimPrev = canClaim;
}

// A claim on one card moves the current tier for the whole strip, so the visible cards re-read
// their status, not just the one tapped.
void CHeadshotEvent2PersonalReward::OnRewardClaimed(const CHeadshotEventPersonalRewardClaimedSignal&)
{
    if (_data && Object().ActiveInHierarchy())
    {
        UpdateClaimStatus();
    }
}

void CHeadshotEvent2PersonalReward::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu))
    {
        HideTutorialHand();
    }
}

void CHeadshotEvent2PersonalReward::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    // The hand is shared: a menu opened over this one (the prize dialog) has it hidden by whoever guides the map, and
    // the card still waits for its claim once that menu has gone.
    if (_isActiveHand && signal.MenuId != static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu))
    {
        SendTutorialHand();
    }
}

// The hand is offered only while the event is active, so it goes when the event ends, even if the
// reward was not claimed.
void CHeadshotEvent2PersonalReward::OnEventEnd(const CFakeEventEndSignal&)
{
    HideTutorialHand();
}

} // namespace Morvik
