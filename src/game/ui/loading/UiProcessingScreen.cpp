/*
 * Covers the game with an input-blocking overlay for as long as a processing task says so. The
 * event bus delivers the task to OnSetProcessingVisible, which calls Show or Hide, and both act
 * only on a real change of the shared showing flag. Initialize has to run first, because it
 * creates the input lock they use.
 */
#include "game/ui/loading/UiProcessingScreen.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/messages/account/UserRequests.h"

namespace Morvik
{

using namespace OrvaneEngine;

CUiProcessingScreen::CUiProcessingScreen() = default;
CUiProcessingScreen::~CUiProcessingScreen() = default;

void CUiProcessingScreen::Inject(CEventSystem& eventSystem, IEventBus& eventBus)
{
    _eventSystem = eventSystem;
    _eventBus = &eventBus;
}

void CUiProcessingScreen::Initialize()
{
    _inputLock = std::make_unique<CInputLock>("ProcessingScreen", EInputLockLayer::Error, true);
    _eventBus->AddTaskHandler(this, &CUiProcessingScreen::OnSetProcessingVisible);
}

void CUiProcessingScreen::OnSetProcessingVisible(const CSetProcessingVisibleTask& task)
{
    if (task.Visible)
    {
        Show();
    }
    else
    {
        Hide();
    }
}

void CUiProcessingScreen::Show()
{
    // Calls don't nest: after two shows, one hide takes the overlay away, and the lock is added
    // just once to match its single removal.
    if (_showing)
    {
        return;
    }
    _showing = true;
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    _loadingProgress->PlayAnimation();
    _eventSystem->AddInputLocker(*_inputLock);
}

void CUiProcessingScreen::Hide()
{
    if (!_showing)
    {
        return;
    }
    _showing = false;
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    _loadingProgress->StopAnimation();
    _eventSystem->RemoveInputLocker(*_inputLock);
}

void CUiProcessingScreen::OnDestroy()
{
    // The lock is owned here, so it must leave the event system before this object frees it.
    if (_inputLock && _showing && _eventSystem)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
}

REGISTER_COMPONENT(CUiProcessingScreen);

} // namespace Morvik
