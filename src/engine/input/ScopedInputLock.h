#pragma once

#include "platform/core/lifetime/Ref.h"

namespace OrvaneEngine
{

class CEventSystem;
class IInputLock;

/// Holds a lock on an event system from its making until it ends or is released: what a phase that waits (a scroll,
/// a spin, a pointing hand's delay) keeps on its own frame so that touches come back however the phase ends. The event
/// system is held weakly, so a scene that goes while the phase waits leaves nothing to let go of and nothing to
/// report. The lock must outlive the hold; it is its owner's, and many holds may take turns with one lock.
class CScopedInputLock final
{
public:
    CScopedInputLock(CEventSystem& eventSystem, IInputLock& lock);
    ~CScopedInputLock() { Release(); }
    CScopedInputLock(const CScopedInputLock&) = delete;
    CScopedInputLock& operator=(const CScopedInputLock&) = delete;

    /// Lets go of the lock now, if the event system still stands; later calls do nothing.
    void Release();

private:
    Platform::CRef<CEventSystem> _eventSystem;
    IInputLock& _lock;
    bool _held = true;
};

} // namespace OrvaneEngine
