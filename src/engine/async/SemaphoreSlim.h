#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

namespace OrvaneEngine
{

/// Thrown by a Release that would give back more places than the gate has.
class CSemaphoreFullError final : public std::logic_error
{
public:
    CSemaphoreFullError() : std::logic_error("the semaphore was released more often than it was entered") {}
};

/// An asynchronous gate that lets at most a number of callers into a section at once, in the order they came;
/// without a number it is open and lets everyone through. Every completed WaitAsync is paired with one Release,
/// normally from a scope guard. Waiters resume on the main thread, like every task.
class CSemaphoreSlim final
{
public:
    CSemaphoreSlim() = default;
    explicit CSemaphoreSlim(std::optional<int> initialCount);
    explicit CSemaphoreSlim(int initialCount) : CSemaphoreSlim(std::optional<int>(initialCount)) {}

    /// Waits for a place. A cancelled token ends the wait with cancellation and takes no place.
    Platform::CTask<> WaitAsync(Platform::CCancellationToken ct = {});
    /// Gives a place back, to the longest waiter first. Throws CSemaphoreFullError past the maximum; an open gate ignores it.
    void Release();
    /// The places free now; 0 on an open gate.
    int CurrentCount() const { return _limited ? _count : 0; }

private:
    bool _limited = false;
    int _count = 0;
    int _maximum = 0;
    std::deque<std::shared_ptr<Platform::CCompletionSource<>>> _waiters;
};

} // namespace OrvaneEngine
