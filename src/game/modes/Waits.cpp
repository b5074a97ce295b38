/*
 * Wraps the scheduler's frame and condition waits in one coroutine that a token can end with an
 * exception.
 */
#include "game/modes/Waits.h"

namespace Morvik::Waits
{

namespace
{

Platform::CTask<> WaitNextFrame()
{
    co_await Platform::NextFrame();
}

Platform::CTask<> WaitUntil(std::function<bool()> condition)
{
    co_await Platform::Until(std::move(condition));
}

Platform::CTask<> Cancellable(Platform::CTask<> wait, Platform::CCancellationToken token)
{
    // A token cancelled beforehand throws here, before anything is awaited.
    token.ThrowIfCancellationRequested();
    wait.CancelledBy(token);
    co_await wait;
    // Covers a cancellation that arrives just as the wait ends normally.
    token.ThrowIfCancellationRequested();
}

} // namespace

Platform::CTask<> NextFrame(Platform::CCancellationToken token)
{
    return Cancellable(WaitNextFrame(), std::move(token));
}

Platform::CTask<> Until(std::function<bool()> condition, Platform::CCancellationToken token)
{
    return Cancellable(WaitUntil(std::move(condition)), std::move(token));
}

} // namespace Morvik::Waits
