#pragma once

#include "platform/core/lifetime/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{

class CEventSystem;

/// A reason to refuse touches, held by the event system from the moment a blocking phase begins (a menu animating,
/// a tutorial pointing at one button, a dialog or an advert) until its owner removes the same object again. A lock
/// destroyed while still held lets go of it first, so a screen torn down mid-dialog (the game quitting, a scene
/// unloading) leaves no dangling lock behind.
class IInputLock
{
public:
    IInputLock() = default;
    IInputLock(const IInputLock&) = delete;
    IInputLock& operator=(const IInputLock&) = delete;
    virtual ~IInputLock();

    /// A label for logs; nothing depends on it.
    virtual const std::string& Name() const = 0;
    /// Only the locks of the highest layer held count.
    virtual std::int32_t Layer() const = 0;
    /// What stays touchable while this lock is among the top-layer locks: these objects and everything below them.
    /// An empty list allows nothing.
    virtual const std::vector<Platform::CRef<Platform::CObject>>& AllowedObjects() const = 0;
    /// Whether the back key is refused while this lock is among the top-layer locks.
    virtual bool BlockBackButton() const = 0;

private:
    friend class CEventSystem;
    /// The event system that holds this lock now, if any.
    CEventSystem* _heldBy = nullptr;
};

} // namespace OrvaneEngine
