/*
 * Waits on the scheduler's unscaled clock for a fixed end time, checking the token before, during
 * and after the wait.
 */
#include "engine/utils/AsyncTaskHelper.h"

#include "platform/core/tasks/Scheduler.h"

namespace OrvaneEngine
{

Platform::CTask<> CAsyncTaskHelper::GetDelayInSeconds(float seconds, Platform::CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    if (seconds <= 0)
    {
        co_return;
    }
    const double end = Platform::CScheduler::Current().UnscaledTime() + seconds;
    // The predicate also ends on cancellation, so the check after it can throw without waiting out
    // the delay.
    co_await Platform::Until([end, token]
                             { return token.IsCancellationRequested() || Platform::CScheduler::Current().UnscaledTime() >= end; });
    token.ThrowIfCancellationRequested();
}

} // namespace OrvaneEngine
