/*
 * Handles a lost connection in one of two layouts: a plain retry dialog, or an offline one where
 * the player can spend a signal to go on playing. Show picks the layout and, unless the dialog's
 * signal brings its own retry action, starts a timed check that closes the dialog or reports
 * failure. IsOfflineMode steers the layout, the entrance animation and the retry button.
 * OnMenuOpenStart sets the poses that OnMenuOpenEnd animates from, and Hide stops the timed check
 * and those tweens.
 */
#include "game/ui/dialogs/connection/NoInternetConnectionDialogContent.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "game/config/ServerConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/holdings/SignalManager.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/sync/connection/ConnectionStatus.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

namespace NoInternetDetail
{

/// "RRGGBB", without the hash and the alpha, as rich text wants it.
std::string RgbHex(const SColor& color)
{
    // "#FF8000FF" becomes "FF8000".
    return color.ToHex().substr(1, 6);
}

} // namespace NoInternetDetail

void CNoInternetConnectionDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                                OrvaneEngine::ITranslation& translation,
                                                CConnectionStatusProvider& connectionStatusProvider, CConnectionStatus& connectionStatus,
                                                CSignalManager& signalManager, CUser& user, CServerConfig* serverConfig)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _connectionStatusProvider = &connectionStatusProvider;
    _connectionStatus = &connectionStatus;
    _signalManager = &signalManager;
    _user = &user;
    // The one dependency that may be null, so Reconnect tests it before use.
    _serverConfig = serverConfig;
}

void CNoInternetConnectionDialogContent::Initialize()
{
    CBaseDialogContentCore::Initialize();
    _retryButton->SetAction([this] { OnRetryClicked(); });
    if (_playOfflineButton)
    {
        _playOfflineButton->SetAction([this] { OnPlayOfflineClicked(); });
    }
}

// HasSignal comes first because the last test reads the signal. Nothing is cached: each caller
// asks anew, so the answer follows the signal manager while the dialog is open.
bool CNoInternetConnectionDialogContent::IsOfflineMode() const
{
    return HasSignal() && _signalManager->IsOfflineModeActive() && SignalReaction().PlayOfflineAction != nullptr;
}

int CNoInternetConnectionDialogContent::SignalCount() const
{
    return _user->OwnedValueEntities().GetConsumable(EValueEntity::Signal)->Count();
}

std::string CNoInternetConnectionDialogContent::SignalCountText() const
{
    const int current = SignalCount();
    // The color covers the whole count: 0 of 5 gives a red "0/5", and from 1 up it is blue.
    // OnPlayOfflineClicked uses the same limit, so red means that offline play cannot be paid for.
    return Format("<color=#{0}>{1}/{2}</color>", NoInternetDetail::RgbHex(current < 1 ? _redColor : _blueColor), current,
                  _signalManager->GetMaxCount());
}

void CNoInternetConnectionDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    // An earlier retry may have left the button hidden, so each showing brings it back.
    _retryButton->Object().SetActive(true);
    // A check still waiting from an earlier showing would otherwise act on the new signal.
    _automaticRetry.Cancel();
    CBaseDialogContentCore::Show(std::move(signal));
    if (!HasSignal())
    {
        return;
    }
    SetupLayout();
    // A custom retry action leaves retrying to the player's click, so no timed check runs beside
    // it. The task is kept in a member so that Show and Hide can cancel it.
    if (!SignalReaction().CustomRetryAction)
    {
        _automaticRetry = RetryAutomatically();
        _automaticRetry.CancelledBy(CtsProvider().Token());
    }
    SetActiveCloseButton(SignalReaction().CanShowCloseButton);
}

void CNoInternetConnectionDialogContent::SetupLayout()
{
    const bool offline = IsOfflineMode();
    // Both layouts are set at every showing, so a change of mode leaves nothing of the other one
    // visible or touchable.
    SetLayoutVisible(_offlineModeVariantCanvasGroup.Get(), offline);
    SetLayoutVisible(_normalVariantCanvasGroup.Get(), !offline);
    if (offline && _signalCountText)
    {
        _signalCountText->SetValue(SignalCountText());
    }
}

void CNoInternetConnectionDialogContent::SetLayoutVisible(CCanvasGroup* group, bool visible)
{
    if (!group)
    {
        return;
    }
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

void CNoInternetConnectionDialogContent::OnMenuOpenStart()
{
    if (!IsOfflineMode())
    {
        return;
    }
    // A tween still running from the last opening would overwrite the starting values set below.
    KillEntranceTweens();
    if (_signalsTab)
    {
        vec3 scale = _signalsTab->Transform().LocalScale();
        // With the animation off, the tab starts at its final scale, because OnMenuOpenEnd then
        // starts no tween to bring it there. Only the chosen axis changes.
        const float start = _signalsTabAnimEnabled ? _signalsTabScaleFrom : _signalsTabScaleTo;
        (_signalsTabScaleYAxis ? scale.y : scale.x) = start;
        _signalsTab->Transform().SetLocalScale(scale);
    }
    if (_appearImage)
    {
        // The image starts at no size and fully clear; OnMenuOpenEnd raises both to 1 together.
        _appearImage->Object().Transform().SetLocalScale(vec3(0));
        _appearImage->SetAlpha(0);
    }
}

void CNoInternetConnectionDialogContent::OnMenuOpenEnd()
{
    if (!IsOfflineMode())
    {
        return;
    }
    if (_offlineHeaderWaveText)
    {
        _offlineHeaderWaveText->PlayAnim(CtsProvider().Token()).Forget();
    }
    if (_buttonPulseTweener)
    {
        _buttonPulseTweener->Enable();
    }
    if (_signalsTab && _signalsTabAnimEnabled)
    {
        CTransform& tab = _signalsTab->Transform();
        // Taken from the current scale with one axis replaced, so the other axis tweens to the
        // value it already has.
        vec3 end = tab.LocalScale();
        (_signalsTabScaleYAxis ? end.y : end.x) = _signalsTabScaleTo;
        TweenScale(tab, end, _signalsTabAnimDuration).SetDelay(_animationDelay).SetEase(_signalsTabAnimEase).SetUnscaled();
    }
    if (_appearImage)
    {
        OrvaneEngine::CUiComponentImage* image = _appearImage.Get();
        TweenScale(image->Object().Transform(), 1.0f, _appearImageDuration)
            .SetDelay(_animationDelay)
            .SetEase(_appearImageEase)
            .SetUnscaled();
        // Tied to the image so that KillEntranceTweens finds it there; that method looks for the
        // scale tween on the image's transform. Unscaled time keeps the entrance going while the
        // game is paused.
        TweenFade(*image, 0, 1, _appearImageDuration).SetTarget(image).SetDelay(_animationDelay).SetEase(_appearImageEase).SetUnscaled();
    }
}

CTask<> CNoInternetConnectionDialogContent::RetryAutomatically()
{
    // Game time: a paused duel waits too.
    co_await Delay(_waitingTimeInSeconds);
    // This runs once, not in a loop, and only reads the status without trying to connect. If there
    // is still no connection and no failure callback, the dialog simply stays open.
    if (_connectionStatusProvider->Status() == EConnectionStatus::ServerConnected)
    {
        CloseDialog();
    }
    else if (SignalReaction().OnRetryFailed)
    {
        // Copied first, since the callback may close the dialog, and the signal holding the
        // original goes with it.
        auto failed = SignalReaction().OnRetryFailed;
        failed();
    }
}

void CNoInternetConnectionDialogContent::OnRetryClicked()
{
    if (IsOfflineMode())
    {
        Reconnect().Forget();
        return;
    }
    const auto& signal = SignalReaction();
    if (signal.CustomRetryAction)
    {
        // Copied because closing lets go of the signal. The retry runs after the close, so it can
        // show a dialog anew if it fails at once.
        auto retry = signal.CustomRetryAction;
        CloseDialog();
        retry();
    }
    else if (signal.OnRetryFailed)
    {
        // The automatic retry that Show started settles it.
        _retryButton->Object().SetActive(false);
    }
    else
    {
        // With no callback to wait for, a retry just closes the dialog.
        CloseDialog();
    }
}

CTask<> CNoInternetConnectionDialogContent::Reconnect()
{
    // Hidden during the attempt so that a second tap cannot start another. The paths that leave
    // the dialog open show it again; after a close or a cancellation, the next Show does.
    _retryButton->Object().SetActive(false);
    // When the configuration forces the client offline, the player is told at once and no
    // connection is tried.
    if (_serverConfig && _serverConfig->ForceClientOffline())
    {
        _retryButton->Object().SetActive(true);
        ShowTooltip("Tooltip.NotInternetConnection");
        co_return;
    }
    bool connected = false;
    try
    {
        connected = co_await _connectionStatus->CheckConnectionAndTrySetStatusAsync(CtsProvider().Token());
    }
    catch (const CTaskCancelled&)
    {
        // Passed on ahead of the general handler, so that a cancelled attempt is not logged as a
        // failed one.
        throw;
    }
    catch (const std::exception& error)
    {
        LogError("Offline mode reconnect failed: {}", error.what());
        _retryButton->Object().SetActive(true);
        co_return;
    }
    if (connected)
    {
        ShowTooltip("Tooltip.ConnectionRestored");
        CloseDialog();
        co_return;
    }
    _retryButton->Object().SetActive(true);
    ShowTooltip("Tooltip.NotInternetConnection");
}

void CNoInternetConnectionDialogContent::ShowTooltip(const char* key)
{
    EventBus().Send(OrvaneEngine::CSignalTooltip(key, true));
}

void CNoInternetConnectionDialogContent::OnPlayOfflineClicked()
{
    // The button may be pressed with no offline action on hand, and then no signal is spent.
    if (!HasSignal() || !SignalReaction().PlayOfflineAction)
    {
        return;
    }
    if (SignalCount() >= 1)
    {
        SpendSignal().Forget();
        return;
    }
    PulseSignalCount();
}

void CNoInternetConnectionDialogContent::PulseSignalCount()
{
    if (!_signalCountText)
    {
        return;
    }
    CTransform& count = _signalCountText->Object().Transform();
    // Repeated taps would otherwise stack pulses, and a new one would begin from a half-grown
    // scale.
    CTweenRunner::Current().KillTweensOf(&count, false);
    count.SetLocalScale(vec3(1));
    CSequence pulse = MakeSequence(*this);
    // Each pulse grows for one half and shrinks for the other. With a duration of 0.3 and a count
    // of 2, that makes four steps of 0.15 seconds, 0.6 in all, ending back at scale 1.
    const float half = _signalPulseDuration / 2;
    for (int i = 0; i < _signalPulseCount; ++i)
    {
        pulse.Append(TweenScale(count, _signalPulseScale, half)).Append(TweenScale(count, 1.0f, half));
    }
    // The target is what lets the next call find this sequence and kill it.
    pulse.SetTarget(&count).SetUnscaled();
}

CTask<> CNoInternetConnectionDialogContent::SpendSignal()
{
    // The layout and the close button are shut off before the spend is sent, so a second tap
    // cannot spend again or close the dialog midway. SetupLayout makes the layout touchable again
    // at the next showing.
    if (_offlineModeVariantCanvasGroup)
    {
        _offlineModeVariantCanvasGroup->SetInteractable(false);
    }
    SetActiveCloseButton(false);
    // Kept before the close: the dialog's signal goes once it closes.
    auto playOffline = SignalReaction().PlayOfflineAction;
    EventBus().Send(
        CEntitiesSpendSignal(EEntityModificationSource::OfflineMode, std::string(), {ServerData::CConsumableValueEntity::Signal(1)}));
    co_await PlaySpendAnimation();
    co_await DelayUnscaled(_afterSpendDelay);
    CloseDialog();
    // Offline play starts last, after the animation, the pause and the close.
    playOffline();
}

CTask<> CNoInternetConnectionDialogContent::PlaySpendAnimation()
{
    // Leaving on a duration of 0 or less also keeps the division below from dividing by zero.
    if (!_signalCountText || _spendAnimDuration <= 0)
    {
        co_return;
    }
    // Read once, after SpendSignal has sent the spend, so the number holds still while its color
    // fades.
    const int current = SignalCount();
    const int max = _signalManager->GetMaxCount();
    const SColor target = current < 1 ? _grayColor : _blueColor;
    // Only the count takes the moving color; the slash and the maximum have the target color from
    // the start.
    auto paint = [&](const SColor& color)
    {
        _signalCountText->SetValue(Format("<color=#{0}>{1}</color><color=#{2}>/{3}</color>", NoInternetDetail::RgbHex(color), current,
                                          NoInternetDetail::RgbHex(target), max));
    };
    float elapsed = 0;
    while (elapsed < _spendAnimDuration)
    {
        const float t = std::clamp(elapsed / _spendAnimDuration, 0.0f, 1.0f);
        // A straight blend from red to the target, channel by channel: from 1.0 to 0.2, halfway
        // through gives 0.6.
        paint(SColor(_redColor + (vec4(target) - vec4(_redColor)) * t));
        elapsed += CScheduler::Current().UnscaledDeltaTime();
        co_await NextFrame();
    }
    // The loop ends before t reaches 1, so the exact final color is painted here.
    paint(target);
}

void CNoInternetConnectionDialogContent::KillEntranceTweens()
{
    auto& runner = CTweenRunner::Current();
    if (_signalsTab)
    {
        runner.KillTweensOf(&_signalsTab->Transform(), false);
    }
    if (_appearImage)
    {
        runner.KillTweensOf(_appearImage.Get(), false);
        runner.KillTweensOf(&_appearImage->Object().Transform(), false);
    }
}

void CNoInternetConnectionDialogContent::Hide()
{
    // Stopped first, so that the timed check cannot close or report on a dialog that is already
    // hidden.
    _automaticRetry.Cancel();
    CBaseDialogContentCore::Hide();
    if (_buttonPulseTweener)
    {
        _buttonPulseTweener->Disable();
    }
    KillEntranceTweens();
}

REGISTER_COMPONENT(CNoInternetConnectionDialogContent);

} // namespace Morvik
