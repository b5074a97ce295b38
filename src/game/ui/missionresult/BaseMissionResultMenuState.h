#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"

#include <memory>

namespace Platform
{
class CCancellationSource;
} // namespace Platform

namespace OrvaneEngine
{
class CEventSystem;
class IAudioManager;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CInputLock;
class CMissionResultMenu;
class CMissionResultsSource;
class IGameLoader;

/// Which of the result menu's states shows a mission's end.
enum class EMissionResultMenuState : int
{
    SuccessVariant0 = 0,
    SuccessVariant1 = 1,
    Failed = 2,
};
ENUM_NAMES(EMissionResultMenuState, SuccessVariant0, SuccessVariant1, Failed)

/// One way the result menu can show a mission's end. It owns the frame of its reveal: the mission-end sound, the
/// cancellation that a tap on the background sends to skip it, and the way back to the main menu.
class CBaseMissionResultMenuState : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    CBaseMissionResultMenuState();
    ~CBaseMissionResultMenuState() override;

    /// A state with dependencies of its own takes these first and passes them on.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IAudioManager& audioManager,
                OrvaneEngine::IEventBus& eventBus, IGameLoader& gameLoader);

    virtual EMissionResultMenuState Type() const = 0;
    /// Called once by the menu; a state that overrides it calls this first.
    virtual void Initialize(CMissionResultsSource& resultsProvider, CMissionResultMenu& rootMenu);
    virtual void OnMenuOpenStart() {}
    virtual void Show();
    virtual void Hide();
    /// How long after Show the state's screen stays clear, the mission's frozen frame alone, before it fades in.
    virtual float ScreenDelay() const { return 0; }

    void SetActive(bool active);
    void SetInteractableBg(bool interactable);
    void CancelShowAnimation();
    void StopAnimationProgress();
    bool IsAnimationPlaying() const;
    void LockInput();
    void UnlockInput();
    void ReturnToMainMenu();

    CMissionResultMenu& RootMenu() const;
    CMissionResultsSource& ResultsProvider() const { return *_resultsProvider; }
    OrvaneEngine::IEventBus& EventBus() const { return *_eventBus; }
    IGameLoader& GameLoader() const { return *_gameLoader; }
    /// The cancellation source of the running (or last finished) reveal; null when none.
    const std::shared_ptr<Platform::CCancellationSource>& CtsAnimation() const { return _ctsAnimation; }
    Platform::CCanvasGroup& CanvasGroup() const { return *_canvasGroup; }

protected:
    /// A won mission's screen waits this long over the frozen frame before it fades in.
    static constexpr float SuccessScreenDelay = 0.2f;

    /// The state's own reveal; the steps that a skip may end observe CtsAnimation()'s token.
    virtual Platform::CTask<> ProcessShowAnimation() = 0;
    virtual void OnShowAnimationFinished() {}
    /// Puts every element in its final shown form after a cut-short reveal.
    virtual void OnShowAnimationInterrupted() {}
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::CTask<> StartShowAnimation();
    void OnBgButtonClicked();

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CUiButton> _bgButton;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _bgImage;
    std::shared_ptr<OrvaneEngine::CAudioClip> _missionEndSound;
    std::unique_ptr<CInputLock> _inputLock;
    bool _isInputLocked = false;
    bool _destroyed = false;

    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<IGameLoader> _gameLoader;
    Platform::CRef<CMissionResultMenu> _rootMenu;
    Platform::CServiceRef<CMissionResultsSource> _resultsProvider;
    std::shared_ptr<Platform::CCancellationSource> _ctsAnimation;

    AUTHORED_FIELDS(CBaseMissionResultMenuState, _canvasGroup, _bgButton, _bgImage, _missionEndSound)
};

} // namespace Morvik
