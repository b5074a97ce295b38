#include "game/shell/utils/TimerAsync.h"

namespace Morvik
{

namespace TimerDetail
{

Platform::CTask<> ScaledWait(double seconds)
{
    co_await Platform::Delay(seconds);
}

} // namespace TimerDetail

Platform::CTask<> CTimerAsync::Timer(float time, Platform::CCancellationToken source, std::function<void()> onComplete,
                                     std::function<void()> onCancel)
{
    bool cancelled = false;
    try
    {
        source.ThrowIfCancellationRequested();
        Platform::CTask<> wait = TimerDetail::ScaledWait(time);
        co_await wait.CancelledBy(source);
    }
    catch (const Platform::CTaskCancelled&)
    {
        // Only the token's cancellation counts as the timer's; the caller's own cancellation goes on up.
        if (!source.IsCancellationRequested())
        {
            throw;
        }
        cancelled = true;
    }
    if (cancelled)
    {
        if (onCancel)
        {
            onCancel();
        }
        co_return;
    }
    if (onComplete)
    {
        onComplete();
    }
}

} // namespace Morvik
