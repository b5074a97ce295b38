/*
 * Runs the part of the success footer that both slider variants share. Setup wires the continue
 * button to the plain claim and the stopping slider to the multiplied one. Both ways of showing it
 * go through PrepareShow and differ only in whether the slider and the button animate in. Inject
 * has to come before Setup, because Initialize dereferences both services.
 */
#include "game/ui/missionresult/multiplier/SliderFooterVariant.h"

#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/translation/ITranslation.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

void CSliderFooterVariant::Inject(IRemoteConfig& remoteConfig, ITranslation& translation)
{
    _remoteConfig = &remoteConfig;
    _translation = &translation;
}

void CSliderFooterVariant::Setup(CMissionSuccessResultFooterContent& footer)
{
    CMissionSuccessResultFooterContentBaseVariant::Setup(footer);
    Initialize();
}

void CSliderFooterVariant::Initialize()
{
    _continue.ContinueButton->SetAction([this] { AddRewardAndContinue(); });
    _multiplier->SetActionOnMultiplierStop([this](float multiplier, EMissionRewardMultiplyMethod method)
                                           { AddMultiplierRewardAndContinue(multiplier, method); });
    _continue.ApplyLayout(*_remoteConfig);
    _continue.PaintLabel(*_remoteConfig, *_translation);
    // Runs last, so a derived variant finds the shared buttons wired and the label painted.
    InitializeVariant();
}

void CSliderFooterVariant::PrepareShow()
{
    Rect().SetAnchoredPosition(vec2(Rect().AnchoredPosition().x, 0));
    Group().SetInteractable(true);
    Group().SetBlocksRaycasts(true);
    SetVisible(true);
    _multiplier->Slider().RewardsViewer().SetRewards(MultipliedRewardsOf(GetRewards()));
    // Not awaited: the label runs on its own, owned by this component, while the footer is already
    // usable.
    _continue.PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
}

CTask<> CSliderFooterVariant::PlayShowAnimationAsync(CCancellationToken token)
{
    _multiplier->Slider().ResetSlider();
    // Scaled to zero before PrepareShow makes the footer visible, so the button does not flash at
    // full size.
    PopInTransform().SetLocalScale(vec3(0));
    PrepareShow();
    std::vector<CTask<>> both;
    both.push_back(_multiplier->PlayShowAnimationAsync(token));
    // The tween is passed as a parameter, not captured, so the coroutine keeps its own copy after
    // the lambda is gone. The pop-in ends 0.46 + 0.22 = 0.68 s after the start.
    both.push_back([](CTween tween) -> CTask<>
                   { co_await tween; }(TweenScale(PopInTransform(), 1.0f, 0.22f).SetEase(EEase::OutBack).SetDelay(0.46f).SetUnscaled()));
    co_await WhenAll(std::move(both)).CancelledBy(token);
}

void CSliderFooterVariant::ShowImmediately()
{
    PopInTransform().SetLocalScale(vec3(1));
    PrepareShow();
    _multiplier->ShowImmediately();
}

void CSliderFooterVariant::HideWithAnimation(float /*delay*/)
{
    // The picked zone keeps pulsing for a while before the strip leaves.
    CMissionSuccessResultFooterContentBaseVariant::HideWithAnimation(2.0f);
}

} // namespace Morvik
