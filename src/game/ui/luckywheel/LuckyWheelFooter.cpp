/*
 * Runs the lucky wheel's buttons: the free spin, the boosted spin or claim paid by advert or gold,
 * and the miss button. Initialize wires them to the menu, OnMenuOpenStart resets what belongs to
 * one visit, and RepaintButtons chooses which group is offered. A payment passes TryStartPayment
 * and ends in OnPremiumPaid, which claims a reward or starts a spin according to the remote
 * variant. Showing and hiding are handed back as tasks, with separate calls that set the end state
 * when an animation is interrupted.
 */
#include "game/ui/luckywheel/LuckyWheelFooter.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "data/features/luckywheels/LuckyWheelsConfig.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/luckywheel/LuckyWheelMenu.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CLuckyWheelFooter);

namespace LuckyWheelFooterDetail
{

/// Waits for a tween; the footer's animation source kills it where it stands.
CTask<> AwaitFooterTween(CTween tween)
{
    co_await tween;
}

// Wraps the delay in a task of its own so that the caller can tie a cancellation token to it;
// unscaled time keeps it running while game time is slowed or stopped.
CTask<> UnscaledPause(float seconds)
{
    co_await DelayUnscaled(seconds);
}

// The token is tied on before the task is handed back, so a caller can gather several of these and
// end them together with one token.
CTask<> FooterTweenTask(CTween tween, CCancellationToken token)
{
    CTask<> wait = AwaitFooterTween(tween);
    wait.CancelledBy(token);
    return wait;
}

} // namespace LuckyWheelFooterDetail

using namespace LuckyWheelFooterDetail;

void CLuckyWheelFooter::Inject(const ServerData::CLuckyWheelsConfig& config, IRemoteConfig& remoteConfig,
                               OrvaneEngine::ITranslation& translation, CUser& user)
{
    _config = &config;
    _remoteConfig = &remoteConfig;
    _translation = &translation;
    _user = &user;
}

void CLuckyWheelFooter::Initialize(CMorvikMenuCore& menu)
{
    // The button actions use this pointer without a check, so the footer has to be initialized
    // with a lucky wheel menu.
    _parentMenu = Cast<CLuckyWheelMenu>(menu);
    _freeWheelButton->SetAction([this] { StartSpin(); });
    _missButton->SetAction([this] { StartMission(); });
    BindBuyButtons();
}

void CLuckyWheelFooter::BindBuyButtons()
{
    // The advert kind is read once for the three video buttons: a later change of the remote
    // switch leaves the prices already set as they are.
    const int adKind = _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelInterstitial).BoolValue
                           ? ServerData::CAdvertisementValueEntity::InterstitialAdType
                           : ServerData::CAdvertisementValueEntity::RewardedAdType;
    for (CUiBuyButton* button : {&*_hcWheelButton, &*_hcWheelButtonVariant})
    {
        button->SetPrice(_config->PremiumSpinAbTestPrice());
        BindPayment(*button, false);
    }
    for (CUiBuyButton* button : {&*_videoWheelButton, &*_videoWheelButtonWithHc, &*_videoWheelButtonWithHcVariant})
    {
        button->SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement::LuckyWheel, adKind));
        BindPayment(*button, true);
    }
    // Beside a gold price the advert is labelled as free. The button that stands alone gets its
    // advert text in OnMenuOpenStart instead, because that text changes after a spin.
    for (CUiBuyButton* button : {&*_videoWheelButtonWithHc, &*_videoWheelButtonWithHcVariant})
    {
        button->SetAdText(Translate("Generic.Free"));
    }
}

void CLuckyWheelFooter::BindPayment(CUiBuyButton& button, bool byAdvert)
{
    // One boosted spin or claim is paid for in a visit: a second press while an advert plays or after the payment
    // is refused, so a double tap never pays twice.
    button.SetCondition([this] { return TryStartPayment(); }, [] {});
    button.SetSuccessAction([this, byAdvert] { OnPremiumPaid(byAdvert); });
    button.SetFailAction([this] { _isPaymentRunning = false; });
}

// Two flags guard the payment. The first press sets the running flag and passes; a second press
// meanwhile is refused. A failure clears that flag, so the player may try again, while a success
// sets the taken flag, which refuses further payments until the menu opens again.
bool CLuckyWheelFooter::TryStartPayment()
{
    if (_isPaymentRunning || _isPaymentTaken)
    {
        LogInfo("The lucky wheel refuses a second payment in one visit");
        return false;
    }
    _isPaymentRunning = true;
    return true;
}

void CLuckyWheelFooter::OnPremiumPaid(bool byAdvert)
{
    _isPaymentRunning = false;
    _isPaymentTaken = true;
    // In variants 2 and up the wheel has been spun before the offer, so the payment claims that
    // reward. In variant 1 the payment buys the spin itself, and the menu is told whether an
    // advert paid for it.
    if (CanPreviewPremiumSpin())
    {
        _parentMenu->ClaimSpinReward();
    }
    else if (byAdvert)
    {
        StartSpinForAd();
    }
    else
    {
        StartSpin();
    }
}

void CLuckyWheelFooter::OnMenuOpenStart()
{
    CanvasGroup().SetInteractable(true);
    CanvasGroup().SetBlocksRaycasts(true);
    // Variant 3 begins at 1, so its first spin brings the count to 2 where other variants reach 1.
    _countSpins = LuckyWheelsVariant() == 3 ? 1 : 0;
    _isPaymentRunning = false;
    _isPaymentTaken = false;
    // ShowPremiumContentAfterSpin turns these labels into claim texts, so each opening has to put
    // the spin texts back.
    _videoWheelButton->SetAdText(Translate("Button.Spin"));
    SetPremiumActionText("LuckyWheel.BoostedSpin");
    ShowPremiumRow();
    SetupMissButton();
}

void CLuckyWheelFooter::SetPremiumActionText(const char* key)
{
    const std::string text = ToUpper(Translate(key));
    for (CUiBuyButton* button :
         {&*_videoWheelButton, &*_videoWheelButtonWithHc, &*_hcWheelButton, &*_videoWheelButtonWithHcVariant, &*_hcWheelButtonVariant})
    {
        button->SetActionText(text);
    }
}

// Exactly one of the three rows is left active. The variant wins over the plain gold switch: with
// both on, only the variant row shows; with only the switch on, the video and gold row; with
// neither, the video alone.
void CLuckyWheelFooter::ShowPremiumRow()
{
    const bool variant = IsClaimWithHcVariant();
    const bool withHc = !variant && _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelsClaimWithHcEnabled).BoolValue;
    _variantRow->SetActive(variant);
    _videoWithHcRow->SetActive(withHc);
    _videoOnlyRow->SetActive(!variant && !withHc);
}

void CLuckyWheelFooter::SetupMissButton()
{
    // A reveal still running from before would go on changing the alpha and enable the button over
    // the state set below.
    CancelMissButtonReveal();
    if (IsClaimWithHcVariant())
    {
        _missButtonImage->SetAlpha(0);
        _missButtonText->SetValue(ToUpper(Translate("Button.MissOut")));
        _missButtonText->SetAlpha(0);
        _missButton->SetInteractable(false);
        return;
    }
    _missButtonImage->SetAlpha(1);
    _missButtonText->SetAlpha(1);
    _missButton->SetInteractable(true);
    // The kit writes its buttons in capitals.
    _missButtonText->SetValue(ToUpper(Translate(LuckyWheelsVariant() == 2 || LuckyWheelsVariant() == 3 ? "Button.LoseIt" : "Button.Skip")));
}

void CLuckyWheelFooter::OnMenuCloseEnd()
{
    _countSpins = 0;
    StopAttentionTweens();
    CancelMissButtonReveal();
    _claimRewardHolder->SetActive(false);
}

void CLuckyWheelFooter::StopAttentionTweens()
{
    for (OrvaneEngine::CTweener* tweener :
         {_videoWheelButtonTweener.Get(), _videoWheelButtonWithHcVariantTweener.Get(), _freeWheelButtonTweener.Get()})
    {
        // These three tweeners are optional, so a layout may leave them out.
        if (tweener)
        {
            tweener->Disable();
        }
    }
    _videoWheelButtonWithHc->ToggleTween(false);
}

// Starts from nothing shown and no button moving, then offers one group. A free spin comes first,
// then a boosted spin count of 0 or 1, then the preview variants; each gets the free button. So
// with no free spin, a count of 2 and variant 1, the premium group appears, while variant 2 with
// the same count still gets the free button and meets the premium choice after the spin.
void CLuckyWheelFooter::RepaintButtons(bool isFree)
{
    StopAttentionTweens();
    SetGroup(*_premiumSpinGroup, false);
    SetGroup(*_freeSpinGroup, false);
    if (isFree)
    {
        ShowFreeSpinButton("Button.Spin");
        return;
    }
    const auto& boosted = _user->GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::LuckyWheelCountBoostedSpins);
    if (boosted.IntValue() <= 1)
    {
        ShowFreeSpinButton("Button.FreeSpin");
        return;
    }
    if (CanPreviewPremiumSpin())
    {
        ShowFreeSpinButton("Button.Spin");
        return;
    }
    SetGroup(*_premiumSpinGroup, true);
    _missButton->Object().SetActive(true);
    if (_videoWheelButtonTweener)
    {
        _videoWheelButtonTweener->Enable();
    }
    // The advert beside gold calls for attention as the advert alone does.
    _videoWheelButtonWithHc->ToggleTween(true);
    if (IsClaimWithHcVariant())
    {
        if (_videoWheelButtonWithHcVariantTweener)
        {
            _videoWheelButtonWithHcVariantTweener->Enable();
        }
        StartMissButtonReveal();
    }
}

void CLuckyWheelFooter::ShowFreeSpinButton(const std::string& key)
{
    SetGroup(*_freeSpinGroup, true);
    if (_freeWheelButtonTweener)
    {
        _freeWheelButtonTweener->Enable();
    }
    _freeWheelButtonText->SetValue(ToUpper(Translate(key)));
    // Resizing comes after the new text is set, so that it works from the label now shown.
    if (_freeWheelButtonResizer)
    {
        _freeWheelButtonResizer->Resize();
    }
}

void CLuckyWheelFooter::SetGroup(CCanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

void CLuckyWheelFooter::StartMissButtonReveal()
{
    // The miss button stays out of reach for a moment so that the offer is seen first.
    _missButtonText->SetAlpha(0);
    _missButton->SetInteractable(false);
    // The old reveal is cancelled before its source is replaced, so two fades never drive the same
    // button at once.
    CancelMissButtonReveal();
    _missButtonCts = std::make_unique<CCancellationSource>();
    RevealMissButton(_missButtonCts->Token()).Forget();
}

void CLuckyWheelFooter::CancelMissButtonReveal()
{
    if (_missButtonCts)
    {
        _missButtonCts->Cancel();
        _missButtonCts.reset();
    }
}

// Waits, fades image and text in together, and enables the button last, so it can't be pressed
// while half visible. Each wait gets the token before it is awaited, which lets a cancel end the
// reveal in the pause as well as in the fade.
CTask<> CLuckyWheelFooter::RevealMissButton(CCancellationToken token)
{
    CTask<> delay = UnscaledPause(_missButtonRevealDelay);
    delay.CancelledBy(token);
    co_await delay;
    auto* image = &*_missButtonImage;
    auto* text = &*_missButtonText;
    CTween fade = TweenFloat(*this, 0, 1, _missButtonFadeDuration,
                             [image, text](float alpha)
                             {
                                 image->SetAlpha(alpha);
                                 text->SetAlpha(alpha);
                             })
                      .SetUnscaled();
    CTask<> wait = AwaitFooterTween(fade);
    wait.CancelledBy(token);
    co_await wait;
    _missButton->SetInteractable(true);
}

// Turns the footer from a spin offer into a claim offer: the free group gives way to the premium
// one, whose buttons now read as claims.
void CLuckyWheelFooter::ShowPremiumContentAfterSpin()
{
    _claimRewardHolder->SetActive(true);
    _claimRewardAnim->PlayAnim().Forget();
    SetGroup(*_freeSpinGroup, false);
    SetGroup(*_premiumSpinGroup, true);
    auto& group = CanvasGroup();
    auto& rect = RectTransform();
    TweenFade(group, 1, 0.2f);
    // The spin slid the footer down out of reach; the claim choice brings it back up with the fade.
    TweenFloat(*this, rect.AnchoredPosition().y, 0, 0.2f, [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); });
    _videoWheelButton->SetAdText(Translate("Button.Claim"));
    SetPremiumActionText("Kit.Claim");
    // Where the miss button starts hidden, the claim choice reveals it as the boosted spin's offer does; without it
    // a menu that refuses the back key would hold the player until an advert or a payment.
    if (IsClaimWithHcVariant())
    {
        _missButton->Object().SetActive(true);
        StartMissButtonReveal();
    }
}

bool CLuckyWheelFooter::CanPreviewPremiumSpin() const
{
    return LuckyWheelsVariant() > 1;
}

// Both checks are needed: during a reveal the object is already active but not yet interactable,
// and the button doesn't count as clickable until the fade ends.
bool CLuckyWheelFooter::IsMissButtonClickable() const
{
    return _missButton->Object().ActiveInHierarchy() && _missButton->IsInteractable();
}

std::vector<CTask<>> CLuckyWheelFooter::PlayShowAnimationTasks(CCancellationToken token)
{
    auto& rect = RectTransform();
    auto& group = CanvasGroup();
    // The start pose is set before the tweens are made, so the footer doesn't flash at its old
    // place. Fade and slide then run side by side, the slide ending last at 0.25 seconds against
    // 0.22.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, HiddenY});
    group.SetAlpha(0);
    std::vector<CTask<>> tasks;
    tasks.push_back(FooterTweenTask(TweenFade(group, 0, 1, 0.22f).SetEase(EEase::InOutSine), token));
    tasks.push_back(
        FooterTweenTask(TweenFloat(*this, HiddenY, 0, 0.25f, [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); })
                            .SetEase(EEase::InOutSine),
                        token));
    return tasks;
}

// Fade and slide both start from where the footer stands now, not from the fully shown pose, so
// hiding it halfway through a show causes no jump.
std::vector<CTask<>> CLuckyWheelFooter::PlayHideAnimationTasks(CCancellationToken token)
{
    auto& rect = RectTransform();
    auto& group = CanvasGroup();
    std::vector<CTask<>> tasks;
    tasks.push_back(FooterTweenTask(TweenFade(group, 0, 0.22f).SetEase(EEase::InOutSine), token));
    tasks.push_back(FooterTweenTask(TweenFloat(*this, rect.AnchoredPosition().y, HiddenY, 0.25f,
                                               [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); })
                                        .SetEase(EEase::InOutSine),
                                    token));
    return tasks;
}

// Sets the pose the show tweens would have ended in, since a cancelled tween stops where it stands
// and would leave the footer half raised and half faded.
void CLuckyWheelFooter::OnShowAnimationInterrupted()
{
    RectTransform().SetAnchoredPosition({RectTransform().AnchoredPosition().x, 0});
    CanvasGroup().SetAlpha(1);
}

// The same for hiding: below at HiddenY and fully transparent.
void CLuckyWheelFooter::OnHideAnimationInterrupted()
{
    RectTransform().SetAnchoredPosition({RectTransform().AnchoredPosition().x, HiddenY});
    CanvasGroup().SetAlpha(0);
}

// Serves the free button and the boosted spin paid with gold; the false tells the menu that no
// advert was watched.
void CLuckyWheelFooter::StartSpin()
{
    ++_countSpins;
    _parentMenu->StartSpin(false);
}

void CLuckyWheelFooter::StartSpinForAd()
{
    ++_countSpins;
    _parentMenu->StartSpin(true);
}

void CLuckyWheelFooter::StartMission()
{
    _parentMenu->StartMission();
}

int CLuckyWheelFooter::LuckyWheelsVariant() const
{
    return _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelsVariant).IntValue;
}

// Only the value 1 turns this on, unlike the wheel variant, which is compared by range and by
// single values.
bool CLuckyWheelFooter::IsClaimWithHcVariant() const
{
    return _remoteConfig->GetValue(ERemoteConfigKey::LuckyWheelsClaimWithHcVariant).IntValue == 1;
}

// A key without a translation comes back as itself, so a missing text shows up as its key on the
// button, in capitals where the caller raises the case.
std::string CLuckyWheelFooter::Translate(const std::string& key) const
{
    return _translation->GetText(key).value_or(key);
}

} // namespace Morvik
