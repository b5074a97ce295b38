#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{

/// How a menu animates in and out. A menu names its strategies (the first is its default) among its own
/// components, so each menu has its own copy with its own state; the menu awaits them.
class CBaseMenuStrategy : public Platform::CComponent
{
public:
    /// The object to move or scale, and the menu's own object; called once, when the menu is built.
    virtual void Initialize(Platform::CObject& rootTransform, Platform::CObject& menuTransform);
    /// Ends when the animation has run; a cancelled token stops it where it stands.
    virtual Platform::CTask<> Open(Platform::CCancellationToken token) = 0;
    virtual Platform::CTask<> Close(Platform::CCancellationToken token) = 0;

protected:
    /// Applies each frame's progress (0 to 1) until the duration has run out, starting one frame's time in.
    Platform::CTask<> RunProgress(float duration, bool unscaled, std::function<void(float)> apply, Platform::CCancellationToken token);

    Platform::CRef<Platform::CObject> MenuTransform;
    Platform::CRef<Platform::CObject> RootTransform;
};

} // namespace OrvaneEngine
