/*
 * Runs the reveal, skip and hiding of one result menu state. Show starts a coroutine that takes a
 * fresh cancellation source, plays the sound and awaits the derived class's reveal; a click on the
 * background cancels that source, and the coroutine then applies the final form. The shared
 * _ctsAnimation marks which run is current, so a run that has been replaced or hidden leaves the
 * screen alone. Initialize must come before Show, as it sets the root menu and results source and
 * starts the state hidden.
 */
#include "game/ui/missionresult/BaseMissionResultMenuState.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameLoader.h"
#include "game/ui/missionresult/MissionResultMenu.h"

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

CMissionResultMenu& CBaseMissionResultMenuState::RootMenu() const
{
    return *_rootMenu;
}

CBaseMissionResultMenuState::CBaseMissionResultMenuState()
    : _inputLock(std::make_unique<CInputLock>("MissionResultMenuState", EInputLockLayer::Menu, true))
{
}

CBaseMissionResultMenuState::~CBaseMissionResultMenuState() = default;

void CBaseMissionResultMenuState::Inject(CEventSystem& eventSystem, ICtsProvider& ctsProvider, IAudioManager& audioManager,
                                         IEventBus& eventBus, IGameLoader& gameLoader)
{
    _eventSystem = &eventSystem;
    _ctsProvider = &ctsProvider;
    _audioManager = &audioManager;
    _eventBus = &eventBus;
    _gameLoader = &gameLoader;
}

void CBaseMissionResultMenuState::Awake()
{
    if (!_canvasGroup)
    {
        _canvasGroup = Object().RequireComponent<CCanvasGroup>();
    }
}

void CBaseMissionResultMenuState::OnDestroy()
{
    // Set first, so a reveal that is cancelled during teardown does not touch the screen from its
    // catch block.
    _destroyed = true;
    // The event system was handed this object's lock by reference, so a lock still held is taken
    // out before its owner goes.
    UnlockInput();
}

void CBaseMissionResultMenuState::Initialize(CMissionResultsSource& resultsProvider, CMissionResultMenu& rootMenu)
{
    _resultsProvider = &resultsProvider;
    _rootMenu = &rootMenu;
    if (_bgButton)
    {
        _bgButton->SetAction([this] { OnBgButtonClicked(); });
    }
    SetActive(false);
    Hide();
}

void CBaseMissionResultMenuState::SetActive(bool active)
{
    _canvasGroup->SetInteractable(active);
    _canvasGroup->SetBlocksRaycasts(active);
}

void CBaseMissionResultMenuState::SetInteractableBg(bool interactable)
{
    if (_bgImage)
    {
        _bgImage->SetRaycastTarget(interactable);
    }
}

void CBaseMissionResultMenuState::Show()
{
    // Detaches an earlier run, so that its cancellation is not taken for a skip.
    CancelShowAnimation();
    SetInteractableBg(true);
    StartShowAnimation().OwnedBy(*this).Forget();
}

void CBaseMissionResultMenuState::Hide()
{
    CancelShowAnimation();
    _canvasGroup->SetAlpha(0);
    SetInteractableBg(false);
}

void CBaseMissionResultMenuState::CancelShowAnimation()
{
    if (_ctsAnimation)
    {
        // The member is emptied before Cancel in case cancelling resumes the reveal at once: its
        // catch block must already see that the run is no longer current.
        auto running = std::move(_ctsAnimation);
        _ctsAnimation.reset();
        running->Cancel();
    }
}

void CBaseMissionResultMenuState::StopAnimationProgress()
{
    if (_ctsAnimation)
    {
        // Unlike CancelShowAnimation, this keeps the pointer, so the run counts as skipped and
        // ends in its final form.
        _ctsAnimation->Cancel();
    }
}

void CBaseMissionResultMenuState::OnBgButtonClicked()
{
    if (_ctsAnimation && !_ctsAnimation->IsCancellationRequested())
    {
        _ctsAnimation->Cancel();
    }
}

bool CBaseMissionResultMenuState::IsAnimationPlaying() const
{
    return _ctsAnimation && !_ctsAnimation->IsCancellationRequested();
}

void CBaseMissionResultMenuState::LockInput()
{
    // The flag pairs each add with one remove, so repeated calls do not stack locks.
    if (!_isInputLocked && _eventSystem)
    {
        _eventSystem->AddInputLocker(*_inputLock);
        _isInputLocked = true;
    }
}

void CBaseMissionResultMenuState::UnlockInput()
{
    if (_isInputLocked && _eventSystem)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
        _isInputLocked = false;
    }
}

void CBaseMissionResultMenuState::ReturnToMainMenu()
{
    SetInteractableBg(false);
    _gameLoader->LoadGameModeAsync(std::make_shared<CMainMenuGameMode>(), true).Forget();
}

CTask<> CBaseMissionResultMenuState::StartShowAnimation()
{
    // The local copy keeps this run's source alive and recognisable after the member changes. If
    // run A is followed by run B, the member holds B, and A's catch block finds a mismatch and
    // ends quietly.
    std::shared_ptr<CCancellationSource> run = _ctsProvider->GetNewLinkedCts();
    _ctsAnimation = run;
    if (_missionEndSound)
    {
        _audioManager->PlaySound2D(*_missionEndSound, false);
    }
    try
    {
        // Each state decides which of its steps the token ends; the check afterwards catches a skip of the rest.
        co_await ProcessShowAnimation();
        run->Token().ThrowIfCancellationRequested();
        OnShowAnimationFinished();
    }
    catch (const CTaskCancelled&)
    {
        // Only this run's own skip puts the screen in its final form; a newer show or a hide has taken over, and a
        // wait that ended because its part of the screen is being torn down is no skip.
        if (IsAlive() && !_destroyed && _ctsAnimation == run && run->Token().IsCancellationRequested())
        {
            OnShowAnimationInterrupted();
            SetInteractableBg(false);
        }
    }
}

} // namespace Morvik
