#pragma once

#include <chrono>
#include <thread>

namespace TestSupport
{

/// Steps the main thread until `done` holds, for at most `limit` of real time, with a short sleep after each step: for
/// an answer that another thread gives in its own time. Says whether `done` holds at the end.
template <class TDone, class TStep>
bool StepUntil(const TDone& done, const TStep& step, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

} // namespace TestSupport
