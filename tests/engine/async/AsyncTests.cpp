/*
 * Checks retrying with pauses and the asynchronous semaphore, on a scheduler stepped by hand. The
 * actions log when each attempt began in Calls and fail a chosen number of times, so the tests can
 * read both the number of attempts and the pauses between them. Run drives a task to its end,
 * after which Result gives the value or throws the task's error. The semaphore tests need no
 * frames, because waiting, releasing and cancelling take effect at once.
 */
#include "engine/async/RetryAsync.h"
#include "engine/async/SemaphoreSlim.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;
using namespace Platform;

namespace
{

// Carries the attempt's number in its message, which shows whose failure reached the caller.
class CTransientError final : public std::runtime_error
{
public:
    CTransientError(int attempt) : std::runtime_error("transient " + std::to_string(attempt)) {}
};

class CAsyncTest : public testing::Test
{
protected:
    /// Steps 10 ms frames until the task ends or a minute of unscaled time passes.
    template <class T>
    void Run(const CTask<T>& task)
    {
        for (int frame = 0; frame < 6000 && !task.IsDone(); ++frame)
        {
            Scheduler.Step(0.01f);
        }
        ASSERT_TRUE(task.IsDone());
    }

    CScheduler Scheduler;
    // The unscaled start time of each attempt. Its size serves as the attempt number, so it has to
    // be cleared before another action is run.
    std::vector<double> Calls;
};

// Fails while the number of calls so far is at most the given failures: with 2, attempts 1 and 2
// throw and attempt 3 returns. The coroutine keeps a reference to the list, which must outlive it.
CTask<> FailingAction(std::vector<double>& calls, int failures)
{
    calls.push_back(CScheduler::Current().UnscaledTime());
    // Waiting a frame first makes the failure come out of a suspended task, not out of the call
    // that starts it.
    co_await NextFrame();
    if (static_cast<int>(calls.size()) <= failures)
    {
        throw CTransientError(static_cast<int>(calls.size()));
    }
}

// Ignores its token, so a cancelled retry has to stop by itself. The result tells which attempt
// succeeded: 20 means the second.
CTask<int> CountingAction(std::vector<double>& calls, int failures, CCancellationToken)
{
    calls.push_back(CScheduler::Current().UnscaledTime());
    co_await NextFrame();
    if (static_cast<int>(calls.size()) <= failures)
    {
        throw CTransientError(static_cast<int>(calls.size()));
    }
    co_return static_cast<int>(calls.size()) * 10;
}

bool IsTransient(const std::exception& error)
{
    return dynamic_cast<const CTransientError*>(&error) != nullptr;
}

} // namespace

TEST_F(CAsyncTest, RetriesAcceptedFailuresWithFixedPauses)
{
    struct SCase
    {
        int Failures;
        bool Succeeds;
    };
    // With 2 failures the third and last attempt succeeds; with 5 all three fail and the last
    // error is passed on.
    for (auto c : {SCase{2, true}, SCase{5, false}})
    {
        Calls.clear();
        auto task = CRetryAsync::RetryAsync([this, c] { return FailingAction(Calls, c.Failures); }, 3, 500, IsTransient);
        Run(task);
        ASSERT_EQ(Calls.size(), 3u);
        // Each attempt takes one frame, then the pause follows.
        EXPECT_NEAR(Calls[1] - Calls[0], 0.51, 0.015);
        // 0.51 is the pause of 500 ms plus the attempt's own frame of 10 ms; the tolerance is one
        // and a half frames.
        EXPECT_NEAR(Calls[2] - Calls[1], 0.51, 0.015);
        if (c.Succeeds)
        {
            EXPECT_NO_THROW(task.Result());
        }
        else
        {
            // The inner catch checks the message and throws the error on, so that EXPECT_THROW can
            // still check its type.
            EXPECT_THROW(
                {
                    try
                    {
                        task.Result();
                    }
                    catch (const CTransientError& error)
                    {
                        EXPECT_STREQ(error.what(), "transient 3");
                        throw;
                    }
                },
                CTransientError);
        }
    }
}

TEST_F(CAsyncTest, RejectedOrUnjudgeableFailuresReachTheCallerAtOnce)
{
    auto rejected =
        CRetryAsync::RetryAsync([this] { return FailingAction(Calls, 5); }, 3, 500, [](const std::exception&) { return false; });
    Run(rejected);
    EXPECT_THROW(rejected.Result(), CTransientError);
    EXPECT_EQ(Calls.size(), 1u);

    Calls.clear();
    // A predicate that throws counts as a refusal: the caller gets the action's own error, not the
    // predicate's.
    auto throwing = CRetryAsync::RetryAsync([this] { return FailingAction(Calls, 5); }, 3, 500,
                                            [](const std::exception&) -> bool { throw std::logic_error("bad predicate"); });
    Run(throwing);
    EXPECT_THROW(throwing.Result(), CTransientError);
    EXPECT_EQ(Calls.size(), 1u);

    Calls.clear();
    // An attempt count of 0 still runs the action once.
    auto single = CRetryAsync::RetryAsync([this] { return FailingAction(Calls, 5); }, 0, 500, IsTransient);
    Run(single);
    EXPECT_THROW(single.Result(), CTransientError);
    EXPECT_EQ(Calls.size(), 1u);
}

TEST_F(CAsyncTest, CancellableRetryReturnsTheResultAndStopsInAPause)
{
    auto task = CRetryAsync::RetryAsync([this](CCancellationToken ct) { return CountingAction(Calls, 1, ct); }, 3, 200, IsTransient, {});
    Run(task);
    EXPECT_EQ(task.Result(), 20);

    Calls.clear();
    CCancellationSource source;
    auto cancelled = CRetryAsync::RetryAsync([this](CCancellationToken ct) { return CountingAction(Calls, 5, ct); }, 3, 200, IsTransient,
                                             source.Token());
    // Two frames take the task past its first failure and into the 200 ms pause, where it is then
    // cancelled.
    Scheduler.Step(0.01f);
    Scheduler.Step(0.01f);
    ASSERT_EQ(Calls.size(), 1u);
    source.Cancel();
    // Cancelling ends the pause inside the call to Cancel; no further frame is needed.
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_THROW(cancelled.Result(), CTaskCancelled);
    Run(cancelled);
    EXPECT_EQ(Calls.size(), 1u);
}

TEST_F(CAsyncTest, OpenGateLetsEveryoneThrough)
{
    CSemaphoreSlim gate;
    // An empty count means no limit, the same as the default constructor.
    CSemaphoreSlim unset(std::optional<int>{});
    for (auto* semaphore : {&gate, &unset})
    {
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_TRUE(semaphore->WaitAsync().IsDone());
        }
        // A gate without a limit counts nothing: its count stays 0 through waits and releases.
        EXPECT_EQ(semaphore->CurrentCount(), 0);
        semaphore->Release();
        EXPECT_EQ(semaphore->CurrentCount(), 0);
    }
}

TEST_F(CAsyncTest, CountedGateQueuesWaitersInOrderAndCancelledOnesTakeNoPlace)
{
    CSemaphoreSlim gate(1);
    auto first = gate.WaitAsync();
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(gate.CurrentCount(), 0);

    CCancellationSource source;
    // This waiter is queued ahead of the second one. Cancelling it must take it out of the queue
    // without letting the second through, as no place has come free.
    auto cancelled = gate.WaitAsync(source.Token());
    auto second = gate.WaitAsync();
    EXPECT_FALSE(cancelled.IsDone());
    source.Cancel();
    EXPECT_THROW(cancelled.Result(), CTaskCancelled);
    EXPECT_FALSE(second.IsDone());

    gate.Release();
    EXPECT_TRUE(second.IsDone());
    // The released place goes straight to the waiter, so the count does not rise in between.
    EXPECT_EQ(gate.CurrentCount(), 0);
    gate.Release();
    EXPECT_EQ(gate.CurrentCount(), 1);
    // The gate is back at its starting count of 1, and one release more would go over it.
    EXPECT_THROW(gate.Release(), CSemaphoreFullError);

    CCancellationSource already;
    already.Cancel();
    // A token cancelled beforehand is refused even though a place is free, and that place is not
    // used up.
    auto refused = gate.WaitAsync(already.Token());
    EXPECT_THROW(refused.Result(), CTaskCancelled);
    EXPECT_EQ(gate.CurrentCount(), 1);
}
