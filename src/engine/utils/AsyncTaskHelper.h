#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

namespace OrvaneEngine
{

/// Pauses of menu and result-screen animations: they count real time, so they keep their pace while the game's time
/// stands still behind a menu.
class CAsyncTaskHelper final
{
public:
    /// A delay of this many unscaled seconds, advanced in each frame's update; a cancelled token ends it at once with
    /// its cancellation.
    static Platform::CTask<> GetDelayInSeconds(float seconds, Platform::CCancellationToken token);
};

} // namespace OrvaneEngine
