#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant1.h"

#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/ProgressionSignals.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/shell/RemoteConfig.h"
#include "game/ui/missionresult/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/MissionTotalRewardPanel.h"
#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

void CMissionSuccessResultFooterContentVariant1::Inject(IRemoteConfig& remoteConfig, ITranslation& translation)
{
    _remoteConfig = &remoteConfig;
    _translation = &translation;
}

void CMissionSuccessResultFooterContentVariant1::Setup(CMissionSuccessResultFooterContent& footer)
{
    CMissionSuccessResultFooterContentBaseVariant::Setup(footer);
    Initialize();
}

void CMissionSuccessResultFooterContentVariant1::Initialize()
{
    _continue.ContinueButton->SetAction([this] { AddRewardAndContinue(); });
    _multiplier->SetActionOnMultiplierStop([this](float multiplier, EMissionRewardMultiplyMethod method)
                                           { AddMultiplierRewardAndContinue(multiplier, method); });
    _continue.ApplyLayout(*_remoteConfig);
    _continue.PaintLabel(*_remoteConfig, *_translation);
}

void CMissionSuccessResultFooterContentVariant1::PrepareShow()
{
    Rect().SetAnchoredPosition(vec2(Rect().AnchoredPosition().x, 0));
    Group().SetInteractable(true);
    Group().SetBlocksRaycasts(true);
    SetVisible(true);
    _multiplier->Slider().RewardsViewer().SetRewards(MultipliedRewardsOf(GetRewards()));
    _continue.PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
}

CTask<> CMissionSuccessResultFooterContentVariant1::PlayShowAnimationAsync(CCancellationToken token)
{
    _multiplier->Slider().ResetSlider();
    _continueButtonHolder->Object().Transform().SetLocalScale(vec3(0));
    PrepareShow();
    std::vector<CTask<>> both;
    both.push_back(_multiplier->PlayShowAnimationAsync(token));
    both.push_back(
        [](CTween tween) -> CTask<>
        {
            co_await tween;
        }(TweenScale(_continueButtonHolder->Object().Transform(), 1.0f, 0.22f).SetEase(EEase::OutBack).SetDelay(0.46f).SetUnscaled()));
    co_await WhenAll(std::move(both)).CancelledBy(token);
}

void CMissionSuccessResultFooterContentVariant1::ShowImmediately()
{
    _continueButtonHolder->Object().Transform().SetLocalScale(vec3(1));
    PrepareShow();
    _multiplier->ShowImmediately();
}

void CMissionSuccessResultFooterContentVariant1::HideWithAnimation(float /*delay*/)
{
    // The picked zone keeps pulsing for a while before the strip leaves.
    CMissionSuccessResultFooterContentBaseVariant::HideWithAnimation(2.0f);
}

REGISTER_COMPONENT(CMissionSuccessResultFooterContentVariant1);

} // namespace Morvik
