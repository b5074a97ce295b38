/*
 * Offers one fixed multiplier for a rewarded ad or a hard-currency price, next to a plain continue
 * button. Setup runs the base setup and then Initialize, which stores the default multiplier,
 * wires the three buttons and paints the texts; the injected services are used there, so Inject
 * has to come first. A watched ad and a successful purchase both lead to
 * AddMultiplierRewardAndContinue with the stored multiplier and their own method. Both show
 * methods set the scale and share PrepareShow for the rest.
 */
#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant2.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiButton.h"
#include "data/features/design/MissionRewardMultiplierConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EValueEntity.h"
#include "services/ads/AdTypes.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/multiplier/MultiplierRewardsViewer.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"

#include <cmath>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

void CMissionSuccessResultFooterContentVariant2::Inject(IRemoteConfig& remoteConfig, ITranslation& translation,
                                                        const ServerData::CMissionRewardMultiplierConfig& multiplierConfig,
                                                        IEventBus& eventBus)
{
    _remoteConfig = &remoteConfig;
    _translation = &translation;
    _multiplierConfig = &multiplierConfig;
    _eventBus = &eventBus;
}

void CMissionSuccessResultFooterContentVariant2::Setup(CMissionSuccessResultFooterContent& footer)
{
    CMissionSuccessResultFooterContentBaseVariant::Setup(footer);
    Initialize();
}

void CMissionSuccessResultFooterContentVariant2::Initialize()
{
    // Stored once per setup and used by the label and by both payouts, so the offer shown and the
    // reward given come from the same value.
    _multiplier = GetDefaultRewardMultiplier();
    _continue.ContinueButton->SetAction([this] { AddRewardAndContinue(); });
    _adMultiplierButton->SetAction([this] { WatchAd().OwnedBy(*this).Forget(); });
    // The cast gives null when the configured price is not a consumable value.
    _priceMultiplierButton->SetPrice(std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(_multiplierConfig->Price()));
    _priceMultiplierButton->SetSuccessAction(
        [this]
        {
            _eventBus->ProcessTask(CRefreshInterstitialRequest{});
            AddMultiplierRewardAndContinue(_multiplier, EMissionRewardMultiplyMethod::HardCurrency);
        });
    _continue.ApplyLayout(*_remoteConfig);
    _continue.PaintLabel(*_remoteConfig, *_translation);
    // The percentage over the rewards is the shipped 200, whatever the offer; the buttons carry the offer itself.
    _rewardsText->SetValue("200% " + _translation->GetText("General.Rewards").value_or(""));
    _adRewardText->SetValue(AdIconText() + " " + _translation->GetText("Generic.Free").value_or(""));
    RepaintMultiplierText();
}

void CMissionSuccessResultFooterContentVariant2::RepaintMultiplierText()
{
    // Fractions of a percent are cut off: a multiplier of 1.125 gives 112.5 and shows as 112.
    const int percent = static_cast<int>(std::floor(_multiplier * 100.0f));
    // The button's word is in capitals, as on every other button.
    _multiplierText->SetValue(ToUpper(Format("{0}% {1}", percent, _translation->GetText("General.Reward").value_or(""))));
}

void CMissionSuccessResultFooterContentVariant2::PrepareShow()
{
    // Only the height is put back to 0; the horizontal place is kept.
    Rect().SetAnchoredPosition(vec2(Rect().AnchoredPosition().x, 0));
    // Both flags are set again on every show, so a footer that was switched off earlier takes
    // input once more.
    Group().SetInteractable(true);
    Group().SetBlocksRaycasts(true);
    RepaintMultiplierText();
    SetVisible(true);
    // Not awaited, so a label that comes in late does not hold up the caller; the task is owned by
    // this component.
    _continue.PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
}

CTask<> CMissionSuccessResultFooterContentVariant2::PlayShowAnimationAsync(CCancellationToken token)
{
    // The scale drops to zero before PrepareShow makes the footer visible, otherwise it could
    // appear at full size before the pop.
    Object().Transform().SetLocalScale(vec3(0));
    PrepareShow();
    // With the delay the pop ends 0.68 seconds after the start: 0.46 of waiting and 0.22 of
    // growing.
    auto pop = TweenScale(Object().Transform(), 1.0f, 0.22f).SetEase(EEase::OutBack).SetDelay(0.46f).SetUnscaled();
    // Wraps the tween in a task so that the token can cancel the wait; the tween is passed as a
    // parameter and so lives in the coroutine's frame.
    co_await [](CTween tween) -> CTask<> { co_await tween; }(pop).CancelledBy(token);
}

void CMissionSuccessResultFooterContentVariant2::ShowImmediately()
{
    Object().Transform().SetLocalScale(vec3(1));
    PrepareShow();
}

CTask<> CMissionSuccessResultFooterContentVariant2::WatchAd()
{
    // Ignores the press while an ad request is open or when IsClickedBefore reports an earlier
    // click, so the reward is not asked for twice.
    if (_isWatchingAd || IsClickedBefore())
    {
        co_return;
    }
    _isWatchingAd = true;
    // Runs when the coroutine ends, also by an exception, so a failed ad leaves the button usable.
    CScopeGuard done([this] { _isWatchingAd = false; });
    auto response = co_await _eventBus->ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(
        CPlayAdRequest(ServerData::EAdPlacement::MissionResultMultiplier, EAdUnit::Rewarded));
    // A left or failed ad multiplies nothing; the footer stays as it was.
    if (response && response->IsSuccess)
    {
        AddMultiplierRewardAndContinue(_multiplier, EMissionRewardMultiplyMethod::RewardedVideo);
    }
}

REGISTER_COMPONENT(CMissionSuccessResultFooterContentVariant2);

} // namespace Morvik
