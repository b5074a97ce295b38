/*
 * Takes one reward card through closed, claimable and claimed by comparing the bar's progress with
 * the card's slot and asking the player's live-event record whether the index is claimed. Inject
 * and Initialize wire the services, button and signals; SetReward then supplies the reward, event,
 * bar and slot, and Repaint works the look out again from those. A claim leaves as a signal that
 * opens the claim-prize menu, and the card learns the outcome when that menu has closed, by asking
 * the record again. Flags kept from the menu signals decide when the tutorial hand may show.
 */
#include "game/ui/blacklist/track/BlacklistEventPersonalRewardCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/IValueEntity.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/ui/blacklist/track/BlacklistEventProgressBar.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <string>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CBlacklistEventPersonalRewardCard);

namespace RewardCardDetail
{

// The menu signals carry their id as a number, so the enum value is cast to that type before the
// two are compared.
bool IsMenu(std::int32_t id, EMenuId menu)
{
    return id == static_cast<std::int32_t>(menu);
}

} // namespace RewardCardDetail

void CBlacklistEventPersonalRewardCard::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, OrvaneEngine::IAudioManager& audioManager)
{
    _eventBus = &eventBus;
    _user = &user;
    _audioManager = &audioManager;
}

// Needs Inject first, since it subscribes on the event bus. The three tweeners start disabled and
// stay so until a repaint finds the card claimable.
void CBlacklistEventPersonalRewardCard::Initialize()
{
    _claimButton->SetAction([this] { OnClaimButtonClicked(); });
    _eventBus->Subscribe(this, &CBlacklistEventPersonalRewardCard::OnContractUpdate);
    _eventBus->Subscribe(this, &CBlacklistEventPersonalRewardCard::OnMenuOpenStart);
    _eventBus->Subscribe(this, &CBlacklistEventPersonalRewardCard::OnMenuCloseStart);
    _eventBus->Subscribe(this, &CBlacklistEventPersonalRewardCard::OnMenuCloseEnd);
    _claimButtonTweener->Disable();
    _claimableVFXTweener->Disable();
    _claimableCaseTweener->Disable();
}

// May be called again for the same event and index, as happens each time the panel binds; the
// claim flags then survive, so a claim under way is not forgotten. It refreshes the reward view
// but not the panels, which wait for Repaint.
void CBlacklistEventPersonalRewardCard::SetReward(const CLiveEventProgressReward& reward, std::shared_ptr<CLiveEvent> parentEvent,
                                                  int index, CRef<CBlacklistEventProgressBar> progressBar, float slotPosition)
{
    // A new event instance starts its cards afresh: nothing of the last one's claim is owed here.
    if (_parentEvent != parentEvent || _index != index)
    {
        _pendingClaimedAnimation = false;
        _isClaimRequested = false;
    }
    _reward = reward;
    _parentEvent = std::move(parentEvent);
    _index = index;
    _progressBar = std::move(progressBar);
    _slotPosition = slotPosition;
    // Starts from the present fill, so a card bound behind it does not chime: with progress 0.6
    // and a slot at 0.5 this is already true at the first repaint.
    _wasReached = _progressBar && _progressBar->CurrentProgress() >= _slotPosition;
    RepaintRewardView();
}

bool CBlacklistEventPersonalRewardCard::IsClaimed() const
{
    return _parentEvent && _user->LiveEvents().IsProgressRewardClaimed(_parentEvent->InstanceId(), _index);
}

// Goes by the bar's progress, not by the player's points, so a card opens when the fill gets
// there. Equality counts: progress 0.5 reaches a slot at 0.5.
bool CBlacklistEventPersonalRewardCard::IsClaimable() const
{
    if (!_parentEvent || !_progressBar)
    {
        return false;
    }
    return _progressBar->CurrentProgress() >= _slotPosition && !IsClaimed();
}

// Does nothing until SetReward has run. The three conditions exclude each other, so exactly one
// panel is opaque, and a claimed reward shows as claimed even if the fill is short of its slot.
void CBlacklistEventPersonalRewardCard::Repaint()
{
    if (!_parentEvent || !_reward)
    {
        return;
    }
    const bool claimed = IsClaimed();
    const bool reached = _progressBar && _progressBar->CurrentProgress() >= _slotPosition;
    const bool claimable = reached && !claimed;
    // Sounds on the change from unreached to reached while the bar moves: with a slot at 0.5, a
    // repaint at 0.48 and then one at 0.52 chimes, and the next at 0.55 does not. The bar needs no
    // check of its own here, because claimable implies it is set.
    if (claimable && !_wasReached && _reachedClip && _progressBar->IsAnimating())
    {
        _audioManager->PlaySound2D(*_reachedClip, false);
    }
    _wasReached = reached;
    const std::string price = std::to_string(_reward->RequiredPoints());
    _closedPriceText->SetValue(price);
    _claimablePriceText->SetValue(price);
    _claimedPriceText->SetValue(price);
    _closedPanel->SetAlpha(!reached && !claimed ? 1.0f : 0.0f);
    _claimablePanel->SetAlpha(claimable ? 1.0f : 0.0f);
    // The panels are hidden by alpha alone and stay active, so input is switched along with it to
    // keep a transparent panel from taking clicks.
    _claimablePanel->SetInteractable(claimable);
    _claimablePanel->SetBlocksRaycasts(claimable);
    _claimedPanel->SetAlpha(claimed ? 1.0f : 0.0f);
    SetTweenerEnabled(*_claimButtonTweener, claimable);
    SetTweenerEnabled(*_claimableVFXTweener, claimable);
    SetTweenerEnabled(*_claimableCaseTweener, claimable);
    RefreshClaimedVisuals();
    RefreshTutorialHand();
}

void CBlacklistEventPersonalRewardCard::SetTweenerEnabled(OrvaneEngine::CTweener& tweener, bool enabled)
{
    // Enabling a running tweener would build its loop again and make it jump.
    if (enabled && !tweener.IsRunning())
    {
        tweener.Enable();
    }
    else if (!enabled)
    {
        tweener.Disable();
    }
}

// Stands back while the claimed animation runs, as a repaint in the middle would overwrite the
// tweened scale and alpha.
void CBlacklistEventPersonalRewardCard::RefreshClaimedVisuals()
{
    if (!_claimedAnimScaleTarget || !_claimedAnimFadeImage || _isPlayingClaimedAnimation)
    {
        return;
    }
    // Once a claim is recorded but its animation is still owed, the case stays at full size; with
    // nothing owed it goes to 0, the same value the animation ends on.
    const bool shown = !IsClaimed() || _pendingClaimedAnimation;
    _claimedAnimScaleTarget->Transform().SetLocalScale(vec3(shown ? 1.0f : 0.0f));
    _claimedAnimFadeImage->SetAlpha(shown ? 1.0f : 0.0f);
}

void CBlacklistEventPersonalRewardCard::PlayClaimedAnimation()
{
    if (!_claimedAnimScaleTarget || !_claimedAnimFadeImage)
    {
        return;
    }
    _isPlayingClaimedAnimation = true;
    auto& target = _claimedAnimScaleTarget->Transform();
    target.SetLocalScale(vec3(1));
    _claimedAnimFadeImage->SetAlpha(1);
    _scaleTween.Kill();
    _fadeTween.Kill();
    // The playing flag falls in this tween's kill callback. The fade shares its delay and
    // duration, so the two run in step: with the default values, 0.1 of delay and 0.3 of motion.
    _scaleTween = TweenScale(target, 0.0f, _claimedAnimDuration)
                      .SetEase(_claimedAnimScaleEase)
                      .SetDelay(_claimedAnimStartDelay)
                      .OnKill([this] { _isPlayingClaimedAnimation = false; });
    _fadeTween =
        TweenFade(*_claimedAnimFadeImage, 0.0f, _claimedAnimDuration).SetEase(_claimedAnimFadeEase).SetDelay(_claimedAnimStartDelay);
}

// Only a consumable can be shown. An undrawn reward or one of another kind comes out of the cast
// as null, and the view hides.
void CBlacklistEventPersonalRewardCard::RepaintRewardView()
{
    if (!_rewardView)
    {
        return;
    }
    auto currency = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(GeneratedReward());
    _rewardView->SetVisible(currency != nullptr);
    if (currency)
    {
        // Soft currency shows grown with the chapter, as the claim-prize menu books it.
        _rewardView->Setup(std::move(currency), true, true, false);
    }
}

// Looks the drawn reward up by the card's index and gives null when there is no event, record or
// drawn list, or when the list is too short: index 3 of three rewards gives null.
std::shared_ptr<ServerData::IValueEntity> CBlacklistEventPersonalRewardCard::GeneratedReward() const
{
    if (!_parentEvent || _index < 0)
    {
        return nullptr;
    }
    const auto data = _user->LiveEvents().TryGetEventDataByInstanceId(_parentEvent->InstanceId());
    if (!data || !data->GeneratedProgressRewards())
    {
        return nullptr;
    }
    const auto& rewards = *data->GeneratedProgressRewards();
    return static_cast<std::size_t>(_index) < rewards.size() ? rewards[static_cast<std::size_t>(_index)] : nullptr;
}

void CBlacklistEventPersonalRewardCard::OnClaimButtonClicked()
{
    if (_isClaimRequested || !IsClaimable())
    {
        return;
    }
    auto reward = GeneratedReward();
    if (!reward)
    {
        // Claiming nothing would mark the reward claimed with nothing booked: it waits until a reward is drawn.
        LogWarning("[BL] The blacklist track's reward {0} has no drawn reward to claim yet", _index);
        return;
    }
    // Both flags go up before the signal is sent, so they already hold if the menu answers during
    // the send. They come after the checks above, so a refused click leaves the card ready for
    // another.
    _isClaimRequested = true;
    _pendingClaimedAnimation = true;
    if (_isActiveHand)
    {
        _isActiveHand = false;
        _eventBus->Send(CHideTutorialHandSignal());
    }
    _eventBus->Send(COpenClaimPrizeSignal(_parentEvent->InstanceId(), std::move(reward), EClaimPrizeContext::LiveEvent, _index));
}

// Sends a signal only when the wanted state differs from the one last sent, which lets every
// repaint and menu change call it freely. The active event is asked as well as the bound one,
// since the card keeps its event after that stops being active.
void CBlacklistEventPersonalRewardCard::RefreshTutorialHand()
{
    const auto& active = _user->LiveEvents().ActiveEvent();
    const bool show = _isMenuOpen && !_isClaimPrizeMenuOpen && _index == 0 && _parentEvent && active &&
                      active->EventId() == ELiveEvent::BlacklistEvent && IsClaimable();
    if (show && !_isActiveHand)
    {
        _isActiveHand = true;
        _eventBus->Send(CShowTutorialHandSignal(std::make_shared<CTutorialRectTarget>(CRectTransform::Of(_claimButton->Object())))
                            .SetAnchoredOffset(_tutorialHandOffset.x, _tutorialHandOffset.y));
    }
    else if (!show && _isActiveHand)
    {
        _isActiveHand = false;
        _eventBus->Send(CHideTutorialHandSignal());
    }
}

void CBlacklistEventPersonalRewardCard::OnContractUpdate(const CBlacklistEventContractUpdateSignal&)
{
    Repaint();
}

void CBlacklistEventPersonalRewardCard::OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal)
{
    if (RewardCardDetail::IsMenu(signal.MenuId, EMenuId::ClaimPrizeMenu))
    {
        _isClaimPrizeMenuOpen = true;
    }
    else if (RewardCardDetail::IsMenu(signal.MenuId, EMenuId::BlacklistEventMenu))
    {
        _isMenuOpen = true;
    }
    else
    {
        return;
    }
    RefreshTutorialHand();
}

// The hand goes as soon as the blacklist menu starts to close, whereas the claim-prize menu counts
// as open until its closing has ended.
void CBlacklistEventPersonalRewardCard::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    if (RewardCardDetail::IsMenu(signal.MenuId, EMenuId::BlacklistEventMenu))
    {
        _isMenuOpen = false;
        RefreshTutorialHand();
    }
}

// Releases the claim lock whether or not the reward was taken. If it was not, the owed animation
// is dropped and the repaint shows the card as claimable again.
void CBlacklistEventPersonalRewardCard::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    if (!RewardCardDetail::IsMenu(signal.MenuId, EMenuId::ClaimPrizeMenu))
    {
        return;
    }
    _isClaimPrizeMenuOpen = false;
    _isClaimRequested = false;
    if (_pendingClaimedAnimation)
    {
        _pendingClaimedAnimation = false;
        if (IsClaimed())
        {
            // Has to start before the repaint below: it raises the playing flag, without which
            // RefreshClaimedVisuals would set the case to scale 0 at once.
            PlayClaimedAnimation();
        }
    }
    Repaint();
}

OrvaneEngine::CUiButton& CBlacklistEventPersonalRewardCard::ClaimButton() const
{
    return *_claimButton;
}

CCanvasGroup& CBlacklistEventPersonalRewardCard::ClosedPanel() const
{
    return *_closedPanel;
}

CCanvasGroup& CBlacklistEventPersonalRewardCard::ClaimablePanel() const
{
    return *_claimablePanel;
}

CCanvasGroup& CBlacklistEventPersonalRewardCard::ClaimedPanel() const
{
    return *_claimedPanel;
}

} // namespace Morvik
