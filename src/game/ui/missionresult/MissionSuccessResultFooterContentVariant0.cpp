/*
 * Runs the success footer that switches between a plain continue and an ad offer with multiplied
 * rewards. Both ways of showing it go through RefreshContent, which picks the content and, for the
 * ad offer, captures the multiplier state once per showing. The painted value and the payable
 * value are kept apart: _multiplier follows the count-up on screen, while
 * _multiplierState.Multiplier is what a watched ad pays. Continue and ad success each check for an
 * earlier click, report to the dynamic multiplier if it is in use, and then claim. Hide ends the
 * showing and lets the next one capture afresh.
 */
#include "game/ui/missionresult/MissionSuccessResultFooterContentVariant0.h"

#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/EconomyRequests.h"
#include "game/messages/ProgressionSignals.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/shell/RemoteConfig.h"
#include "game/ui/missionresult/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/MissionTotalRewardPanel.h"
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"
#include "platform/content/Template.h"
#include "platform/core/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

void CMissionSuccessResultFooterContentVariant0::Inject(ITranslation& translation, IRemoteConfig& remoteConfig, IEventBus& eventBus,
                                                        CMissionResultDynamicMultiplier* dynamicMultiplier)
{
    // May be null; IsDynamicMultiplierEnabled tests it, so the other methods use it only behind
    // that check.
    _dynamicMultiplier = dynamicMultiplier;
    _translation = &translation;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

void CMissionSuccessResultFooterContentVariant0::Setup(CMissionSuccessResultFooterContent& footer)
{
    CMissionSuccessResultFooterContentBaseVariant::Setup(footer);
    _normalContinueButton->SetAction([this] { AddRewardAndContinue(); });
    _videoContinueButton->SetAction([this] { OnVideoContinueClicked(); });
    // The task is tied to this component because nothing awaits it and it keeps using the members
    // after the ad returns.
    _videoRewardButton->SetAction([this] { WatchAd().OwnedBy(*this).Forget(); });
    // A text-only miss-out button in the other layouts, and in one of them a label that shows late.
    VideoContinue().ApplyLayout(*_remoteConfig);
    RepaintTexts();
}

SFooterContinueButton& CMissionSuccessResultFooterContentVariant0::VideoContinue()
{
    // Filled on first use and reused afterwards, so Setup and the show methods work on the same
    // button record.
    if (!_videoContinue.ContinueButton)
    {
        _videoContinue.ContinueButton = _videoContinueButton;
        _videoContinue.ContinueButtonImage = CRef<CUiGraphic>(_videoContinueButton->Object().GetComponent<CUiGraphic>());
        _videoContinue.ContinueButtonText = _continueVideoButtonText;
    }
    return _videoContinue;
}

void CMissionSuccessResultFooterContentVariant0::RepaintTexts()
{
    _continueButtonText->SetValue(_translation->GetText("Button.Continue"));
    const bool missOut = _remoteConfig->GetValue(ERemoteConfigKey::UxButtonMissionResultTextVariant).IntValue != 0;
    _continueVideoButtonText->SetValue(_translation->GetText(missOut ? "Button.MissOut" : "Button.Continue"));
    // During the first Setup no state has been captured yet, so this paints the field's initial
    // 2.0 as 200%.
    PaintPercentages(_multiplier);
}

void CMissionSuccessResultFooterContentVariant0::PaintPercentages(float multiplier)
{
    // Rounds down, so a count-up never shows a percentage it has not reached: 2.5 gives 250, while
    // 2.499 still gives 249.
    const int percent = static_cast<int>(std::floor(multiplier * 100.0f));
    _videoRewardButtonText->SetValue(Format("{0}% {1}", percent, _translation->GetText("General.Reward").value_or("")));
    _rewardsVideoButtonText->SetValue(Format("{0}% {1}", percent, _translation->GetText("General.Rewards").value_or("")));
}

void CMissionSuccessResultFooterContentVariant0::SetContentActive(CCanvasGroup& content, bool active)
{
    content.SetAlpha(active ? 1.0f : 0.0f);
    content.SetInteractable(active);
    content.SetBlocksRaycasts(active);
}

void CMissionSuccessResultFooterContentVariant0::RefreshContent()
{
    // Both contents are switched off first, so exactly one is visible and clickable whichever
    // branch follows.
    SetContentActive(*_normalContent, false);
    SetContentActive(*_videoContent, false);
    if (!CanShowRewardedAd())
    {
        SetContentActive(*_normalContent, true);
        return;
    }
    SetContentActive(*_videoContent, true);
    // Has to come before the two repaints, which read the _multiplier it sets.
    CaptureMultiplierState();
    RepaintTexts();
    RepaintVideoRewardCurrencies();
}

bool CMissionSuccessResultFooterContentVariant0::IsDynamicMultiplierEnabled() const
{
    return AbTestVariant() == 0 && IsDynamicMultiplierSupported() && _dynamicMultiplier;
}

void CMissionSuccessResultFooterContentVariant0::CaptureMultiplierState()
{
    // A second refresh in the same showing keeps the first state. Asking the dynamic multiplier
    // again, or resetting _multiplier to the previous value, would disturb an offer already on
    // screen.
    if (_isMultiplierStateCaptured)
    {
        return;
    }
    _isMultiplierStateCaptured = true;
    if (_multiplierRevealTween)
    {
        _multiplierRevealTween->Kill();
        _multiplierRevealTween.reset();
    }
    // Without the dynamic offer a fixed state is built from the default multiplier, so the later
    // code reads the same structure in both cases.
    _multiplierState = IsDynamicMultiplierEnabled() ? _dynamicMultiplier->RefreshAndGetDisplayState()
                                                    : SDynamicMultiplierState::CreateStatic(GetDefaultRewardMultiplier(), 0);
    // A raised offer first shows its old value, and counts up once the footer is in.
    _multiplier = _multiplierState.PreviousMultiplier;
}

// Does nothing unless the captured state is marked as just raised, so an unchanged offer stays
// still. It relies on RefreshContent having captured the state beforehand.
void CMissionSuccessResultFooterContentVariant0::PlayPendingTierTransition()
{
    if (!IsDynamicMultiplierEnabled() || !CanShowRewardedAd() || !_multiplierState.JustIncreased)
    {
        return;
    }
    if (_multiplierRevealTween)
    {
        _multiplierRevealTween->Kill();
    }
    // Each step repaints both the percentages and the amounts so they agree. From 2.0 to 2.5, a
    // reward of 100 climbs from 200 to 250 while the label goes from 200% to 250%.
    _multiplierRevealTween =
        TweenFloat(*this, _multiplierState.PreviousMultiplier, _multiplierState.Multiplier, _multiplierRevealFallbackDuration,
                   [this](float shown)
                   {
                       _multiplier = shown;
                       PaintPercentages(shown);
                       RepaintVideoRewardCurrencies();
                   })
            .SetEase(_multiplierRevealEase)
            .SetUnscaled()
            .OnComplete([this] { _multiplier = _multiplierState.Multiplier; });
}

void CMissionSuccessResultFooterContentVariant0::Hide()
{
    // Lowering the flag is what makes the next showing read a new multiplier state.
    _isMultiplierStateCaptured = false;
    if (_multiplierRevealTween)
    {
        _multiplierRevealTween->Kill();
        _multiplierRevealTween.reset();
    }
    CMissionSuccessResultFooterContentBaseVariant::Hide();
}

void CMissionSuccessResultFooterContentVariant0::RepaintVideoRewardCurrencies()
{
    auto& rewards = GetRewards();
    auto text = [this](const std::shared_ptr<ServerData::CConsumableValueEntity>& reward) -> std::string
    {
        // A missing or zero reward yields an empty string, which the loop below leaves out
        // together with its separator.
        if (!reward || reward->Count() == 0)
        {
            return "";
        }
        // Each reward is rounded down by itself: 75 at 2.5 is 187.5 and shows as 187.
        const int amount = static_cast<int>(std::floor(static_cast<float>(reward->Count()) * _multiplier));
        return Format("{0} {1}", amount, RewardTextIcon(reward->Id()));
    };
    std::string line;
    for (const std::string& part :
         {text(rewards.BuildReward()), text(rewards.BossReward()), text(rewards.Reward()), text(rewards.LeagueReward())})
    {
        if (!part.empty())
        {
            line += (line.empty() ? "" : "  ") + part;
        }
    }
    _videoRewardText->SetValue(line);
}

CTask<> CMissionSuccessResultFooterContentVariant0::PlayShowAnimationAsync(CCancellationToken token)
{
    Rect().SetAnchoredPosition(vec2(Rect().AnchoredPosition().x, 0));
    // Scaled to zero before SetVisible, so the footer does not flash at full size during the delay
    // ahead of the pop.
    Object().Transform().SetLocalScale(vec3(0));
    Group().SetInteractable(true);
    Group().SetBlocksRaycasts(true);
    RefreshContent();
    SetVisible(true);
    VideoContinue().PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
    auto pop = TweenScale(Object().Transform(), 1.0f, 0.22f).SetEase(EEase::OutBack).SetDelay(0.46f).SetUnscaled();
    // The tween is passed as a parameter so that the coroutine frame keeps its own copy. A capture
    // would live in the temporary lambda, which is gone once this statement ends.
    auto popTask = [](CTween tween) -> CTask<> { co_await tween; }(pop);
    co_await popTask.CancelledBy(token);
    // Waits for the pop to finish, so the count-up is not spent while the footer is still growing.
    PlayPendingTierTransition();
}

// Sets the end state of the animated version directly, with scale 1 and no wait, then takes the
// same refresh, delayed label and count-up steps.
void CMissionSuccessResultFooterContentVariant0::ShowImmediately()
{
    Rect().SetAnchoredPosition(vec2(Rect().AnchoredPosition().x, 0));
    Object().Transform().SetLocalScale(vec3(1));
    Group().SetInteractable(true);
    Group().SetBlocksRaycasts(true);
    RefreshContent();
    SetVisible(true);
    VideoContinue().PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
    PlayPendingTierTransition();
}

void CMissionSuccessResultFooterContentVariant0::HideWithAnimation(float delay)
{
    // Stops the count-up but leaves the captured flag up; only Hide lowers it.
    if (_multiplierRevealTween)
    {
        _multiplierRevealTween->Kill();
        _multiplierRevealTween.reset();
    }
    Group().SetInteractable(false);
    CMissionSuccessResultFooterContentBaseVariant::HideWithAnimation(delay);
}

void CMissionSuccessResultFooterContentVariant0::OnVideoContinueClicked()
{
    if (IsClickedBefore())
    {
        return;
    }
    if (IsDynamicMultiplierEnabled())
    {
        // Reached only after the click check, so one showing's claim does not count as a skip
        // twice.
        _dynamicMultiplier->RegisterAdSkipped();
    }
    AddRewardAndContinue();
}

void CMissionSuccessResultFooterContentVariant0::OnVideoRewardSuccess()
{
    if (IsClickedBefore())
    {
        return;
    }
    if (IsDynamicMultiplierEnabled())
    {
        _dynamicMultiplier->RegisterAdWatched();
    }
    // Pays the captured target rather than _multiplier, which may still be partway through the
    // count-up.
    AddMultiplierRewardAndContinue(_multiplierState.Multiplier, EMissionRewardMultiplyMethod::RewardedVideo);
}

CTask<> CMissionSuccessResultFooterContentVariant0::WatchAd()
{
    // The flag stops a second request while one is pending; the click check stops an ad after the
    // rewards were taken. OnVideoRewardSuccess checks the click again because it runs after the
    // wait.
    if (_isWatchingAd || IsClickedBefore())
    {
        co_return;
    }
    _isWatchingAd = true;
    // Lowers the flag on every way out of the coroutine, including an exception.
    CScopeGuard done([this] { _isWatchingAd = false; });
    auto response = co_await _eventBus->ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(
        CPlayAdRequest(ServerData::EAdPlacement::MissionResultMultiplier, EAdUnit::Rewarded));
    // An empty or failed response claims nothing, and with the flag lowered the button can be
    // tried again.
    if (response && response->IsSuccess)
    {
        OnVideoRewardSuccess();
    }
}

REGISTER_COMPONENT(CMissionSuccessResultFooterContentVariant0);

} // namespace Morvik
