#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/shell/startup/ILoadingScreen.h"
#include "game/ui/loading/CircleLoadingProgress.h"
#include "game/ui/widgets/ProgressBar.h"

#include <deque>
#include <memory>
#include <vector>

namespace Platform
{
class CRenderer;
}

namespace OrvaneEngine
{
class CBundleLoadResult;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CInputLock;
enum class ELoadingStep : int;
struct CHideBundleDownloadOverlay;
struct CLoadingProgressSignal;
struct CShowBundleDownloadOverlay;

/// The full-screen curtain over a game-mode load: one layout per mode, spinning dots, a bar that follows the
/// loader's steps with a text per step, and a download counter while bundles come in. It blocks all input while up
/// and will not go while steps are pending or the bar still moves. At full opacity it covers the whole screen, so the
/// renderer keeps the world under it off the screen.
class CUiLoadingScreen final : public Platform::CComponent,
                               public ILoadingScreen,
                               public OrvaneEngine::OrvaneFramework::IConstructable,
                               public OrvaneEngine::OrvaneFramework::IInitializable,
                               public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    /// One step of a load: how far the bar goes, and when the step is done.
    class CLoadingStep
    {
    public:
        CLoadingStep(float targetProgress, Platform::CTask<> isComplete, ELoadingStep stepId)
            : StepId(stepId), TargetProgress(targetProgress), IsComplete(std::move(isComplete))
        {
        }

        ELoadingStep StepId;
        float TargetProgress;
        /// The sender's task: watched, never awaited, so the screen going does not cancel it.
        Platform::CTask<> IsComplete;
    };

    /// The layout shown for one kind of load.
    struct SScreenLayout
    {
        ELoadingScreenMode _mode = ELoadingScreenMode::None;
        Platform::CRef<Platform::CObject> _screen;

        AUTHORED_FIELDS(SScreenLayout, _mode, _screen)
    };

    static constexpr float FadeDuration = 0.2f;
    static constexpr float BarDuration = 0.8f;

    CUiLoadingScreen();
    ~CUiLoadingScreen() override;

    /// Without a renderer (a run with no window) there is no world to keep off the screen.
    void Inject(OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CEventSystem& eventSystem,
                Platform::CRenderer* renderer);
    void Construct() override;
    void Initialize() override;
    /// Writes the download counter while a download is shown.
    void Tick() override;

    bool IsActive() const override { return _isActive; }
    void ShowInstant(ELoadingScreenMode mode) override;
    Platform::CTask<> ShowAsync(ELoadingScreenMode mode, Platform::CCancellationToken token) override;
    Platform::CTask<> HideAsync(Platform::CCancellationToken token) override;
    void ShowFault(std::string message, std::function<void()> quit) override;

    bool IsLoadingScreenHideBlocked() const;
    void SetOverlayEnabled(bool isActive);

protected:
    void OnDestroy() override;

private:
    void SetScreenByMode(ELoadingScreenMode mode);
    void OnLoadingProgress(const CLoadingProgressSignal& signal);
    void OnShowBundleDownload(const CShowBundleDownloadOverlay& signal);
    void OnHideBundleDownload(const CHideBundleDownloadOverlay& signal);
    void HideDownloading();
    Platform::CTask<> ProcessSteps();
    void SetSlider(float target);
    void SetOverlayAlpha(float alpha);
    /// Ends with the tween; a cancelled token stops the tween where it stands and throws.
    static Platform::CTask<> WaitCancellable(Platform::CTween tween, Platform::CCancellationToken token);

    Platform::CRef<OrvaneEngine::CUiComponentText> _currentProcessingActionText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _bundleDownloadActionText;
    Platform::CRef<Platform::CCanvasGroup> _loadingScreenOverlay;
    Platform::CRef<CProgressBar> _progressBar;
    Platform::CRef<CCircleLoadingProgress> _circleLoadingProgress;
    std::vector<SScreenLayout> _screensMap;
    Platform::CRef<Platform::CObject> _faultPanel;
    Platform::CRef<OrvaneEngine::CUiComponentText> _faultMessageText;
    Platform::CRef<OrvaneEngine::CUiButton> _quitButton;
    std::unique_ptr<CInputLock> _faultLock;
    Platform::CRef<Platform::CObject> _currentScreen;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> _bundleLoadResult;
    std::unique_ptr<CInputLock> _inputLock;
    std::deque<CLoadingStep> _loadingStepsQueue;
    Platform::CTween _progressSliderTween;
    Platform::CTween _overlayFade;
    bool _isActive = false;
    /// The curtain's sort order while it shows a fault: above every other canvas, the tutorial's pointers and the
    /// ad layer included, since nothing else can be used any more.
    int _faultSortOrder = 1000;

    /// The curtain's words, bar and ring: shown only while the curtain is fully up, so that a fade in or out blends the
    /// art alone with what lies under it, never the title and the step over a menu or the scope.
    std::vector<Platform::CRef<Platform::CCanvasGroup>> _contentGroups;

    AUTHORED_FIELDS(CUiLoadingScreen, _currentProcessingActionText, _bundleDownloadActionText, _loadingScreenOverlay, _progressBar,
                    _circleLoadingProgress, _screensMap, _faultPanel, _faultMessageText, _quitButton, _faultSortOrder, _contentGroups)
};

} // namespace Morvik
