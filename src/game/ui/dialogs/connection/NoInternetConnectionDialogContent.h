/*
 * Declares a dialog's content with two authored layouts, a normal one and an offline-mode one, and
 * the state that its retry and spend steps share. Work that takes time, such as reconnecting or
 * spending a signal, is declared as tasks, while the button handlers are plain calls. Services
 * come in through Inject, and the layout parts, colours and timings are authored, so both have to
 * be in place before the dialog is shown.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Color.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/Tweener.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

namespace Morvik
{

class CConnectionStatus;
class CConnectionStatusProvider;
struct CServerConfig;
class CSignalManager;
class CUser;

/// Says that the game needs a connection. It retries on its own after a short wait, or when the player asks; where
/// offline play is on, the player may instead spend one signal to play the mission offline.
class CNoInternetConnectionDialogContent final : public CBaseDialogContent<CNoInternetConnectionDialogSignal>
{
public:
    // The server configuration is the one dependency taken as a pointer, so a caller may pass null
    // for it; the rest are references and must be supplied.
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation,
                CConnectionStatusProvider& connectionStatusProvider, CConnectionStatus& connectionStatus, CSignalManager& signalManager,
                CUser& user, CServerConfig* serverConfig);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    // HasSignal has to come first, because the close button setting is read from the signal. With
    // no signal the escape key is refused.
    bool CanBeClosedByEscape() override { return HasSignal() && SignalReaction().CanShowCloseButton; }

    bool IsOfflineMode() const;
    /// "<color=#RRGGBB>current/max</color>", red when no signal is left.
    std::string SignalCountText() const;
    // Asks the button object itself rather than a flag kept here, so the answer follows whatever
    // last switched the button on or off.
    bool IsRetryButtonShown() const { return _retryButton->Object().ActiveSelf(); }

private:
    int SignalCount() const;
    void SetupLayout();
    // Static, so it can touch nothing but the group it is given. It takes a pointer because both
    // layout groups are optional references.
    static void SetLayoutVisible(Platform::CCanvasGroup* group, bool visible);
    Platform::CTask<> RetryAutomatically();
    void OnRetryClicked();
    Platform::CTask<> Reconnect();
    void OnPlayOfflineClicked();
    void PulseSignalCount();
    Platform::CTask<> SpendSignal();
    Platform::CTask<> PlaySpendAnimation();
    void KillEntranceTweens();
    void ShowTooltip(const char* key);

    Platform::COptionalRef<Platform::CCanvasGroup> _normalVariantCanvasGroup;
    Platform::COptionalRef<Platform::CCanvasGroup> _offlineModeVariantCanvasGroup;
    // Unlike the other authored parts this is not an optional reference, and IsRetryButtonShown
    // uses it without a test, so each template has to set it.
    Platform::CRef<OrvaneEngine::CUiButton> _retryButton;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _playOfflineButton;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _signalCountText;
    Platform::COptionalRef<OrvaneEngine::CTextWaveAnim> _offlineHeaderWaveText;
    Platform::COptionalRef<OrvaneEngine::CTweener> _buttonPulseTweener;
    Platform::SColor _blueColor{0, 0, 1, 1};
    Platform::SColor _grayColor{0.5f, 0.5f, 0.5f, 1};
    Platform::SColor _redColor{1, 0, 0, 1};
    Platform::COptionalRef<Platform::CRectTransform> _signalsTab;
    bool _signalsTabAnimEnabled = true;
    bool _signalsTabScaleYAxis = true;
    float _signalsTabScaleFrom = 0;
    float _signalsTabScaleTo = 1;
    float _signalsTabAnimDuration = 0.3f;
    // OutBack runs past its end value before it settles, so a scale eased with it from 0 to 1 goes
    // briefly above 1.
    Platform::EEase _signalsTabAnimEase = Platform::EEase::OutBack;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _appearImage;
    float _appearImageDuration = 0.3f;
    Platform::EEase _appearImageEase = Platform::EEase::OutBack;
    float _animationDelay = 0;
    // Whole seconds, unlike the float durations around it.
    int _waitingTimeInSeconds = 2;
    int _signalPulseCount = 2;
    float _signalPulseScale = 1.3f;
    float _signalPulseDuration = 0.15f;
    float _spendAnimDuration = 0.5f;
    float _afterSpendDelay = 0.5f;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatusProvider;
    Platform::CServiceRef<CConnectionStatus> _connectionStatus;
    Platform::CServiceRef<CSignalManager> _signalManager;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CServerConfig> _serverConfig;
    // Kept as a member so that the handle of the retry task outlasts the call that started it.
    Platform::CTask<> _automaticRetry;

    // A new authored field has to be added to this list as well as declared above. The injected
    // services and the retry task are left out, as they belong to the running game.
    AUTHORED_FIELDS_EXTEND(CNoInternetConnectionDialogContent, CBaseDialogContentCore, _normalVariantCanvasGroup,
                           _offlineModeVariantCanvasGroup, _retryButton, _playOfflineButton, _signalCountText, _offlineHeaderWaveText,
                           _buttonPulseTweener, _blueColor, _grayColor, _redColor, _signalsTab, _signalsTabAnimEnabled,
                           _signalsTabScaleYAxis, _signalsTabScaleFrom, _signalsTabScaleTo, _signalsTabAnimDuration, _signalsTabAnimEase,
                           _appearImage, _appearImageDuration, _appearImageEase, _animationDelay, _waitingTimeInSeconds, _signalPulseCount,
                           _signalPulseScale, _signalPulseDuration, _spendAnimDuration, _afterSpendDelay)
};

} // namespace Morvik
