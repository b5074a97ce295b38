#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <functional>

namespace Morvik
{

/// Cool-downs, zoom timers and end-of-mission delays: a wait on scaled game time with what to do at its end.
class CTimerAsync final
{
public:
    /// Waits the seconds of scaled time, then calls onComplete. A cancelled wait calls onCancel instead and completes
    /// normally; any other exception reaches the awaiting caller. Either action may be empty.
    static Platform::CTask<> Timer(float time, Platform::CCancellationToken source, std::function<void()> onComplete = {},
                                   std::function<void()> onCancel = {});
};

} // namespace Morvik
