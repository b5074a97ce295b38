#include "game/ui/loading/UiLoadingScreen.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "engine/translation/ITranslation.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/LoadingSignals.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

CUiLoadingScreen::CUiLoadingScreen() : _inputLock(std::make_unique<CInputLock>("LoadingScreen", EInputLockLayer::FullscreenOverlay, true))
{
}

CUiLoadingScreen::~CUiLoadingScreen() = default;

void CUiLoadingScreen::Inject(ITranslation& translation, IEventBus& eventBus, CEventSystem& eventSystem, CRenderer* renderer)
{
    _translation = &translation;
    _eventBus = &eventBus;
    _eventSystem = eventSystem;
    _renderer = renderer;
}

void CUiLoadingScreen::Construct()
{
    SetOverlayAlpha(0);
}

void CUiLoadingScreen::Initialize()
{
    // The game's first load starts under the curtain, before anything else is drawn.
    ShowInstant(ELoadingScreenMode::LoadGameScreen);
    _eventBus->Subscribe(this, &CUiLoadingScreen::OnLoadingProgress);
    _eventBus->Subscribe(this, &CUiLoadingScreen::OnShowBundleDownload);
    _eventBus->Subscribe(this, &CUiLoadingScreen::OnHideBundleDownload);
    HideDownloading();
}

void CUiLoadingScreen::Tick()
{
    if (!_bundleLoadResult)
    {
        return;
    }
    float progress = _bundleLoadResult->GetDownloadProgress();
    float kilobytes = static_cast<float>(_bundleLoadResult->GetTotalSizeInKb());
    float loadedMb = progress * kilobytes / 1024.0f;
    float totalMb = kilobytes / 1024.0f;
    _bundleDownloadActionText->SetValue(Format("Downloading: {0}/{1}MB", CMath::Round(loadedMb, 1), CMath::Round(totalMb, 1)));
}

void CUiLoadingScreen::ShowInstant(ELoadingScreenMode mode)
{
    _isActive = true;
    SetScreenByMode(mode);
    _overlayFade.Kill();
    SetOverlayAlpha(1);
    _progressBar->SetValue(0);
}

CTask<> CUiLoadingScreen::ShowAsync(ELoadingScreenMode mode, CCancellationToken token)
{
    SetScreenByMode(mode);
    _circleLoadingProgress->PlayAnimation();
    _eventSystem->AddInputLocker(*_inputLock);
    _isActive = true;
    SetOverlayAlpha(0);
    _overlayFade.Kill();
    _overlayFade = TweenFloat(*this, 0, 1, FadeDuration, [this](float alpha) { SetOverlayAlpha(alpha); }).SetUnscaled();
    co_await WaitCancellable(_overlayFade, token);
}

CTask<> CUiLoadingScreen::HideAsync(CCancellationToken token)
{
    // Whatever happens to the fade, the curtain ends hidden, unlocked and announced.
    CScopeGuard finish(
        [this]
        {
            _overlayFade.Kill();
            // When the game closes mid-fade the curtain's parts may go first; nothing is left to show then.
            if (_loadingScreenOverlay)
            {
                SetOverlayAlpha(0);
            }
            _isActive = false;
            if (auto* eventSystem = _eventSystem.Get())
            {
                eventSystem->RemoveInputLocker(*_inputLock);
            }
            if (_circleLoadingProgress)
            {
                _circleLoadingProgress->StopAnimation();
            }
            _eventBus->Send(CLoadingScreenHiddenSignal{});
        });
    co_await Until([this, token] { return !IsLoadingScreenHideBlocked() || token.IsCancellationRequested(); });
    token.ThrowIfCancellationRequested();
    SetOverlayAlpha(1);
    _overlayFade.Kill();
    _overlayFade = TweenFloat(*this, 1, 0, FadeDuration, [this](float alpha) { SetOverlayAlpha(alpha); }).SetUnscaled();
    co_await WaitCancellable(_overlayFade, token);
}

void CUiLoadingScreen::ShowFault(std::string message, std::function<void()> quit)
{
    ShowInstant(ELoadingScreenMode::LoadGameScreen);
    HideDownloading();
    _loadingStepsQueue.clear();
    _circleLoadingProgress->StopAnimation();
    _circleLoadingProgress->Object().SetActive(false);
    _progressBar->Object().SetActive(false);
    _currentProcessingActionText->SetValue("");
    _faultMessageText->SetValue(std::move(message));
    _quitButton->SetAction(std::move(quit));
    _faultPanel->SetActive(true);
    // The fault stands alone: nothing drawn over it, and no other screen's lock outranks its quit button.
    Object().RequireComponent<CCanvas>().SetSortOrder(_faultSortOrder);
    if (!_faultLock)
    {
        // Whatever lock the curtain held gives way to one that lets the quit button through.
        _eventSystem->RemoveInputLocker(*_inputLock);
        _faultLock = std::make_unique<CInputLock>("LoadingScreenFault", EInputLockLayer::Error, _quitButton->Object(), true);
        _eventSystem->AddInputLocker(*_faultLock);
    }
}

CTask<> CUiLoadingScreen::WaitCancellable(CTween tween, CCancellationToken token)
{
    co_await Until([tween, token] { return !tween.IsActive() || token.IsCancellationRequested(); });
    if (token.IsCancellationRequested())
    {
        // Left where it stands: a cancelled show stays partly faded in.
        tween.Kill();
        token.ThrowIfCancellationRequested();
    }
}

bool CUiLoadingScreen::IsLoadingScreenHideBlocked() const
{
    return !_loadingStepsQueue.empty() || _progressSliderTween.IsActive();
}

void CUiLoadingScreen::SetOverlayEnabled(bool isActive)
{
    SetOverlayAlpha(isActive ? 1.0f : 0.0f);
}

void CUiLoadingScreen::SetOverlayAlpha(float alpha)
{
    _loadingScreenOverlay->SetAlpha(alpha);
    for (const auto& group : _contentGroups)
    {
        group->SetAlpha(alpha >= 1 ? 1.0f : 0.0f);
    }
    // A hidden curtain must not take the touches meant for what is under it.
    _loadingScreenOverlay->SetBlocksRaycasts(alpha > 0);
    // Drawn under the opaque curtain, the world took a core or two of the software renderer for pixels nobody saw:
    // at the first start, the first mission's, all the while the privacy prompt waited.
    if (_renderer)
    {
        _renderer->HideWorld(this, alpha >= 1);
    }
}

void CUiLoadingScreen::OnDestroy()
{
    if (_renderer)
    {
        _renderer->HideWorld(this, false);
    }
}

void CUiLoadingScreen::SetScreenByMode(ELoadingScreenMode mode)
{
    auto found = std::ranges::find_if(_screensMap, [mode](const SScreenLayout& layout) { return layout._mode == mode; });
    if (found == _screensMap.end() || !found->_screen)
    {
        return;
    }
    CRef<CObject> screen = found->_screen;
    if (auto* current = _currentScreen.Get())
    {
        current->SetActive(false);
    }
    _currentScreen = screen;
    screen->SetActive(true);
}

void CUiLoadingScreen::OnLoadingProgress(const CLoadingProgressSignal& signal)
{
    bool wasEmpty = _loadingStepsQueue.empty();
    _loadingStepsQueue.emplace_back(signal.Progress, signal.IsStepComplete, signal.StepId);
    if (wasEmpty)
    {
        ProcessSteps().Forget();
    }
}

CTask<> CUiLoadingScreen::ProcessSteps()
{
    while (!_loadingStepsQueue.empty())
    {
        // The step stays at the head while it runs, so a hide waits for it.
        CLoadingStep step = _loadingStepsQueue.front();
        auto text = _translation->GetText(Format("LoadingScreen.Step.{0}", static_cast<int>(step.StepId)));
        _currentProcessingActionText->SetValue(text);
        SetSlider(step.TargetProgress);
        // Watched, not awaited: the step's task is its sender's and must not end with this screen.
        CTask<> isComplete = step.IsComplete;
        co_await Until([isComplete] { return isComplete.IsDone(); });
        _loadingStepsQueue.pop_front();
    }
}

void CUiLoadingScreen::SetSlider(float target)
{
    // The bar never goes back.
    if (target < _progressBar->Value())
    {
        return;
    }
    _progressSliderTween.Kill();
    _progressSliderTween = _progressBar->DoValue(target, BarDuration).SetEase(EEase::InOutCubic);
}

void CUiLoadingScreen::OnShowBundleDownload(const CShowBundleDownloadOverlay& signal)
{
    _bundleLoadResult = signal.BundleLoadRequest;
}

void CUiLoadingScreen::OnHideBundleDownload(const CHideBundleDownloadOverlay&)
{
    _bundleLoadResult.reset();
    HideDownloading();
}

void CUiLoadingScreen::HideDownloading()
{
    _bundleDownloadActionText->SetValue(std::string());
}

REGISTER_COMPONENT(CUiLoadingScreen);

} // namespace Morvik
