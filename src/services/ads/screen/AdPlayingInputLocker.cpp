/*
 * Blocks input during ads by registering itself as a global signal preprocessor on the event bus
 * when an ad starts and removing itself when the ad succeeds or fails.
 */
#include "services/ads/screen/AdPlayingInputLocker.h"

#include "engine/events/EventBus.h"
#include "services/ads/AdSignals.h"

namespace Tessaro
{

void CAdPlayingInputLocker::Initialize()
{
    _eventBus.Subscribe(this, &CAdPlayingInputLocker::OnAdStarted);
    _eventBus.Subscribe(this, &CAdPlayingInputLocker::OnAdSucceeded);
    _eventBus.Subscribe(this, &CAdPlayingInputLocker::OnAdFailed);
}

bool CAdPlayingInputLocker::IsSignalValid(const OrvaneEngine::IEventBusSignal& signal)
{
    // Signals that are not input still pass while locked.
    return dynamic_cast<const OrvaneEngine::IInputSignal*>(&signal) == nullptr;
}

void CAdPlayingInputLocker::OnAdStarted(const CAdStartedSignal&)
{
    // Starts are not counted: two in a row register once, and the first end signal unlocks.
    if (!_locked)
    {
        _locked = true;
        _eventBus.AddGlobalSignalPreprocessor(*this);
    }
}

void CAdPlayingInputLocker::OnAdSucceeded(const CAdSucceededSignal&)
{
    Unlock();
}

void CAdPlayingInputLocker::OnAdFailed(const CAdFailedSignal&)
{
    Unlock();
}

void CAdPlayingInputLocker::Unlock()
{
    if (_locked)
    {
        _locked = false;
        _eventBus.RemoveGlobalSignalPreprocessor(*this);
    }
}

} // namespace Tessaro
