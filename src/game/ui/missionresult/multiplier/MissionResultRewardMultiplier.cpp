/*
 * Drives the sweeping multiplier: a press stops the pointer, and once an ad has been watched or a
 * price paid, the zone it stands on is reported to the registered stop action. Both routes end in
 * OnMultiplySuccess, which reads the multiplier from the slider at that moment, so the pointer has
 * to be stopped first and left in place until payment succeeds. Inject must run before Initialize,
 * which reads the config and the translation while it wires the buttons. The view appears either
 * by an animation that starts the slider after its fade, or at once with the slider started
 * immediately.
 */
#include "game/ui/missionresult/multiplier/MissionResultRewardMultiplier.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScopedInputLock.h"
#include "engine/translation/ITranslation.h"
#include "data/features/design/MissionRewardMultiplierConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "services/ads/AdTypes.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/buttons/UiBuyButton.h"

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

CMissionResultRewardMultiplier::CMissionResultRewardMultiplier()
    : _inputLock(std::make_unique<CInputLock>("CMissionResultRewardMultiplier", EInputLockLayer::FullscreenOverlay, true))
{
}

// Defined here, where CInputLock is a complete type, because the unique_ptr has to be able to
// delete it.
CMissionResultRewardMultiplier::~CMissionResultRewardMultiplier() = default;

void CMissionResultRewardMultiplier::Inject(const ServerData::CMissionRewardMultiplierConfig& multiplierConfig, CEventSystem& eventSystem,
                                            ITranslation& translation, IEventBus& eventBus, CUser* user)
{
    _multiplierConfig = &multiplierConfig;
    _eventSystem = &eventSystem;
    _translation = &translation;
    _eventBus = &eventBus;
    _user = user;
}

void CMissionResultRewardMultiplier::Initialize()
{
    // The press stops the pointer at once; the multiply waits for the watched ad.
    _videoButton->SetAction(
        [this]
        {
            _multiplierSlider->Stop();
            WatchAd().OwnedBy(*this).Forget();
        });
    if (auto* test = _testSpin.Get())
    {
        test->SetAction([this] { OnTestSpinButtonClicked().OwnedBy(*this).Forget(); });
    }
    if (auto* price = _priceButton.Get())
    {
        // The cast gives null when the configured price is not a consumable value.
        price->SetPrice(std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(_multiplierConfig->Price()));
        // The condition answers true in both cases and is used for its side effect: it freezes the
        // pointer before the purchase, so the success action below reads the zone the player
        // pressed on.
        price->SetCondition(
            [this]
            {
                // Short of the price the buy button reports it; the pointer keeps sweeping.
                if (CanAffordPrice())
                {
                    _multiplierSlider->Stop();
                    _multiplierSlider->PlaySelectAnimation();
                }
                return true;
            },
            {});
        price->SetSuccessAction(
            [this]
            {
                _eventBus->ProcessTask(CRefreshInterstitialRequest{});
                OnMultiplySuccess(EMissionRewardMultiplyMethod::HardCurrency);
            });
    }
    TryRefreshVideoButtonText();
}

bool CMissionResultRewardMultiplier::CanAffordPrice() const
{
    auto price = _multiplierConfig->Price();
    // The null tests come first because the price is dereferenced in the last one; no user or no
    // price counts as not affordable.
    return _user && price && _user->OwnedValueEntities().HaveEntity(*price);
}

void CMissionResultRewardMultiplier::TryRefreshVideoButtonText()
{
    auto* text = _videoButtonText.Get();
    if (text && !_customVideoButtonLocalizationKey.empty())
    {
        text->SetValue(_translation->GetText(_customVideoButtonLocalizationKey));
    }
}

CTask<> CMissionResultRewardMultiplier::WatchAd()
{
    // A second press while an ad request is still open ends here, so two requests never run side
    // by side.
    if (_isWatchingAd)
    {
        co_return;
    }
    _isWatchingAd = true;
    // Clears the flag on each way out, a failed ad or an exception included, so the button can be
    // used again.
    CScopeGuard done([this] { _isWatchingAd = false; });
    auto response = co_await _eventBus->ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(
        CPlayAdRequest(ServerData::EAdPlacement::MissionResultMultiplier, EAdUnit::Rewarded));
    // An ad that was left or failed multiplies nothing; the pointer stays where it was stopped.
    if (response && response->IsSuccess)
    {
        OnMultiplySuccess(EMissionRewardMultiplyMethod::RewardedVideo);
        _multiplierSlider->PlaySelectAnimation();
    }
}

void CMissionResultRewardMultiplier::OnMultiplySuccess(EMissionRewardMultiplyMethod method)
{
    // Test mode leaves before the action is called, so an ad or purchase can be tried without the
    // owner hearing of it.
    if (_isTestMode)
    {
        return;
    }
    const float multiplier = _multiplierSlider->GetCurrentMultiplier();
    if (_onMultiplierStopAction)
    {
        _onMultiplierStopAction(multiplier, method);
    }
}

void CMissionResultRewardMultiplier::ResetProgress()
{
    // Only the position and the highlight are reset; a sweep in progress goes on and sets the
    // pointer's place again on its next step.
    _multiplierSlider->ResetSlider();
}

CTask<> CMissionResultRewardMultiplier::PlayShowAnimationAsync(CCancellationToken token)
{
    auto& group = _viewContent.CanvasGroup();
    auto& transform = _viewContent.RectTransform().Object().Transform();
    // Alpha and scale go to zero before the tweens start, so each show begins from nothing,
    // whatever the last one left behind.
    group.SetAlpha(0);
    transform.SetLocalScale(vec3(0));
    TryRefreshVideoButtonText();
    // Captures nothing and takes its needs as parameters, which the coroutine keeps in its own
    // frame; the group and the slider are references and must outlive the task.
    auto fade = [](CCanvasGroup& fadeGroup, CRewardMultiplierSlider& slider, CCancellationToken fadeToken) -> CTask<>
    {
        co_await TweenFade(fadeGroup, fadeGroup.Alpha(), 1.0f, 0.3f).SetEase(EEase::InOutSine).SetUnscaled();
        // Checked between the fade and Run, so a show cancelled during the fade does not set the
        // pointer moving.
        fadeToken.ThrowIfCancellationRequested();
        slider.Run();
    };
    auto grow = [](CTween tween) -> CTask<> { co_await tween; };
    std::vector<CTask<>> both;
    both.push_back(fade(group, *_multiplierSlider, token));
    both.push_back(grow(TweenScale(transform, 1.0f, 0.3f).SetEase(EEase::OutBack).SetUnscaled()));
    co_await WhenAll(std::move(both)).CancelledBy(token);
}

void CMissionResultRewardMultiplier::ShowImmediately()
{
    // Tweens still running from an animated show would overwrite the alpha and scale set below, so
    // they are killed first.
    _viewContent.KillTweens(false);
    _viewContent.CanvasGroup().SetAlpha(1);
    _viewContent.RectTransform().Object().Transform().SetLocalScale(vec3(1));
    // Needed even though Run resets as well, because Run returns early when the slider is already
    // sweeping.
    _multiplierSlider->ResetSlider();
    TryRefreshVideoButtonText();
    _multiplierSlider->Run();
}

CTask<> CMissionResultRewardMultiplier::OnTestSpinButtonClicked()
{
    auto* test = _testSpin.Get();
    if (!test)
    {
        co_return;
    }
    // Held until the coroutine ends, so it covers both halves of the button's animation.
    OrvaneEngine::CScopedInputLock hold(*_eventSystem, *_inputLock);
    // Remembered before the toggle because the label is chosen later, while the button is shrunk
    // to nothing: a slider that was running is now stopped, so the button offers "Start Spin".
    const bool wasRunning = _multiplierSlider->IsRunning();
    if (wasRunning)
    {
        _multiplierSlider->Stop();
    }
    else
    {
        _multiplierSlider->Run();
    }
    auto& transform = test->Object().Transform();
    co_await TweenScale(transform, 0.0f, 0.2f).SetEase(EEase::InBack).SetUnscaled();
    if (auto* text = _testSpinText.Get())
    {
        text->SetValue(wasRunning ? "Start Spin" : "Stop!");
    }
    co_await TweenScale(transform, 1.0f, 0.2f).SetEase(EEase::OutBack).SetUnscaled();
}

REGISTER_COMPONENT(CMissionResultRewardMultiplier);

} // namespace Morvik
