/*
 * Adds the card's input lock to the event system and takes it off again, once Attach has supplied
 * both.
 */
#include "game/ui/contracts/toasts/ToastTouchLock.h"

#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"

namespace Morvik
{

CToastTouchLock::CToastTouchLock() = default;

CToastTouchLock::~CToastTouchLock()
{
    // Released while the members still exist, as the event system is handed the lock object itself
    // to remove.
    SetHeld(false);
}

void CToastTouchLock::Attach(OrvaneEngine::CEventSystem& eventSystem, Platform::CObject& card, std::string name)
{
    _eventSystem = Platform::CRef<OrvaneEngine::CEventSystem>(&eventSystem);
    _lock = std::make_unique<CInputLock>(std::move(name), EInputLockLayer::Menu, card, false);
}

void CToastTouchLock::SetHeld(bool held)
{
    auto* eventSystem = _eventSystem.Get();
    if (!eventSystem || !_lock || held == _held)
    {
        return;
    }
    if (!held)
    {
        eventSystem->RemoveInputLocker(*_lock);
        _held = false;
        return;
    }
    const auto layer = eventSystem->HighestLayer();
    // With no layer in place, or another one on top, the request is dropped and _held stays false,
    // so a later call can try again.
    if (layer && *layer == _lock->Layer())
    {
        eventSystem->AddInputLocker(*_lock);
        _held = true;
    }
}

} // namespace Morvik
