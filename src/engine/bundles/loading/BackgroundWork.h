#pragma once

#include "platform/core/tasks/Task.h"
#include "platform/core/tasks/WorkerLockstep.h"

#include <chrono>
#include <future>
#include <type_traits>

namespace OrvaneEngine::Detail
{

template <class R>
Platform::CTask<R> AwaitBackgroundResult(std::future<R> future)
{
    // Checked once a frame. A cancelled wait leaves the future to wait for the work as it goes, so the work never
    // outlives what it was given. In lock-step the frame waits for the work, so the result is there on the first check.
    if (Platform::CWorkerLockstep::IsOn())
    {
        future.wait();
    }
    co_await Platform::Until([&future] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if constexpr (std::is_void_v<R>)
    {
        future.get();
    }
    else
    {
        co_return future.get();
    }
}

/// Runs file reading and hashing on a thread of its own and ends on the main thread. The work must own everything it
/// touches: copies and shared values, never the caller's members.
template <class F>
auto RunInBackground(F work)
{
    return AwaitBackgroundResult(std::async(std::launch::async, std::move(work)));
}

} // namespace OrvaneEngine::Detail
