/*
 * Counts free places and queues the callers that find none. Release completes the front waiter
 * directly and leaves _count alone, so a newcomer cannot take that place in between. The count
 * rises only when nobody waits.
 */
#include "engine/async/SemaphoreSlim.h"

namespace OrvaneEngine
{

using namespace Platform;

namespace SemaphoreDetail
{

// Takes the source by value, so the coroutine frame holds its own copy while suspended.
CTask<> WaitForPlace(CCompletionSource<> place)
{
    co_await place.Wait();
}

} // namespace SemaphoreDetail

CSemaphoreSlim::CSemaphoreSlim(std::optional<int> initialCount)
{
    if (initialCount)
    {
        if (*initialCount < 0)
        {
            throw std::out_of_range("initialCount");
        }
        // Zero is a valid count: each wait then queues until a Release.
        _limited = true;
        _count = *initialCount;
        _maximum = *initialCount;
    }
}

CTask<> CSemaphoreSlim::WaitAsync(CCancellationToken ct)
{
    // Checked first, so a cancelled token takes no place even when one is free.
    ct.ThrowIfCancellationRequested();
    if (!_limited)
    {
        co_return;
    }
    if (_count > 0)
    {
        --_count;
        co_return;
    }
    auto place = std::make_shared<CCompletionSource<>>();
    _waiters.push_back(place);
    // A wait that ends without its place, by cancellation, leaves the queue so no place is handed to it later.
    CScopeGuard leave(
        [this, place]
        {
            if (!place->IsDone())
            {
                std::erase(_waiters, place);
            }
        });
    auto wait = SemaphoreDetail::WaitForPlace(*place);
    co_await wait.CancelledBy(ct);
}

void CSemaphoreSlim::Release()
{
    if (!_limited)
    {
        return;
    }
    if (!_waiters.empty())
    {
        auto next = _waiters.front();
        _waiters.pop_front();
        next->SetResult();
        return;
    }
    if (_count >= _maximum)
    {
        throw CSemaphoreFullError();
    }
    ++_count;
}

} // namespace OrvaneEngine
