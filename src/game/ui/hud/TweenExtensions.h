#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

#include <functional>
#include <optional>

namespace Morvik
{

/// Counts a number up or down on real time for the screens that show scores and rewards growing.
class CTweenExtensions final
{
public:
    /// From start to end over the duration, after the delay, calling the action with each whole value. Cancelling
    /// the token stops the calls and ends the wait without an error.
    static Platform::CTask<> TweenValue(const Platform::CLifetimeOwner* owner, int start, int end, float duration,
                                        std::function<void(int)> onUpdate, float delay, Platform::CCancellationToken token);
    static Platform::CTask<> TweenValue(const Platform::CLifetimeOwner* owner, int start, int end, float duration,
                                        std::function<void(int)> onUpdate, Platform::EEase ease, float delay,
                                        Platform::CCancellationToken token);
};

/// Ends a sequence that may or may not be held.
class CSequenceExtensions final
{
public:
    /// Kills the held sequence, completing it first when asked, and lets go of it; nothing when none is held.
    static void TryKillAndClear(std::optional<Platform::CSequence>& sequence, bool complete);
};

/// Shows a group of the UI and lets it take touches, or hides it and lets touches through.
class CCanvasGroupExtensions final
{
public:
    static void SetEnableCanvasGroup(Platform::CCanvasGroup& canvasGroup, bool enable);
};

} // namespace Morvik
