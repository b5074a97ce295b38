/*
 * Puts a lock on the event system when made and takes it off once, on Release or destruction,
 * provided the event system still exists.
 */
#include "engine/input/ScopedInputLock.h"

#include "engine/input/EventSystem.h"

namespace OrvaneEngine
{

CScopedInputLock::CScopedInputLock(CEventSystem& eventSystem, IInputLock& lock) : _eventSystem(eventSystem), _lock(lock)
{
    eventSystem.AddInputLocker(lock);
}

void CScopedInputLock::Release()
{
    if (!_held)
    {
        return;
    }
    _held = false;
    if (auto* eventSystem = _eventSystem.Get())
    {
        eventSystem->RemoveInputLocker(_lock);
    }
}

} // namespace OrvaneEngine
