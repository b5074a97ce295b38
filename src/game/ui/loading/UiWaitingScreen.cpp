/*
 * Shows a waiting plate that takes touches, and offers itself to the provider so that others can
 * raise it. Show and Hide keep the canvas, the ring animation and the input lock in step through
 * one flag.
 */
#include "game/ui/loading/UiWaitingScreen.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "game/input/InputLock.h"
#include "game/modes/WaitingScreenProvider.h"

namespace Morvik
{

CUiWaitingScreen::CUiWaitingScreen() = default;
CUiWaitingScreen::~CUiWaitingScreen() = default;

void CUiWaitingScreen::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CEventSystem& eventSystem, CWaitingScreenProvider& provider)
{
    CWaitingScreenBase::Inject(eventBus);
    _eventSystem = eventSystem;
    _provider = &provider;
}

void CUiWaitingScreen::Initialize()
{
    // The processing screen's layer: the store's sheet, drawn and held above both, stays touchable.
    _inputLock = std::make_unique<CInputLock>("WaitingScreen", EInputLockLayer::Error, true);
    // The lock exists before the base class and the provider learn of this screen, since a Show
    // coming through either would dereference it.
    CWaitingScreenBase::Initialize();
    _provider->SetWaitingScreen(this);
}

void CUiWaitingScreen::Show()
{
    if (_showing)
    {
        return;
    }
    _showing = true;
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(true);
    _loadingProgress->PlayAnimation();
    _eventSystem->AddInputLocker(*_inputLock);
}

void CUiWaitingScreen::Hide()
{
    // Hiding a screen that isn't up still clears the canvas, so one authored visible can be put
    // away, but leaves the ring and the lock alone.
    if (!_showing)
    {
        _canvasGroup->SetAlpha(0);
        _canvasGroup->SetBlocksRaycasts(false);
        return;
    }
    _showing = false;
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetBlocksRaycasts(false);
    _loadingProgress->StopAnimation();
    _eventSystem->RemoveInputLocker(*_inputLock);
}

void CUiWaitingScreen::OnDestroy()
{
    if (_inputLock && _showing && _eventSystem)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
}

REGISTER_COMPONENT(CUiWaitingScreen);

} // namespace Morvik
