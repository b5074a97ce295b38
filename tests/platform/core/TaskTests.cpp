/*
 * Drives coroutine tasks frame by frame and checks when they run, how they end and what they leave
 * in a log. A task starts running as soon as it is called, stops at its first wait, and goes on
 * when Scheduler.Step() reaches the frame or time it waits for. Cancelling throws CTaskCancelled
 * at the wait, so scope guards write their log entries during the unwinding; the order of those
 * entries is what many tests compare. Two short tests of StableSort stand at the end.
 */
#include "platform/core/tasks/Task.h"

#include "platform/core/Sort.h"
#include "platform/core/tasks/ReportedFailure.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{

// The scheduler lives as long as one test. NextFrame and Delay are not told which scheduler to
// use, so it has to exist before a test starts a task.
class CTaskTest : public testing::Test
{
protected:
    CScheduler Scheduler;
};

/// An owner whose member coroutines end with it.
class COwner final : public CLifetimeOwner
{
public:
    // The guard writes "clean-up" however the coroutine is left, while "never" could appear only
    // if the delay ran out.
    CTask<> WaitForever(std::vector<std::string>& log)
    {
        CScopeGuard guard([&log] { log.push_back("clean-up"); });
        log.push_back("start");
        co_await Delay(1000);
        log.push_back("never");
    }

    /// Waits on a child that swallows its cancellation and ends as usual; the child follows the token too.
    CTask<> WaitOnASwallowingChild(std::vector<std::string>& log, CCancellationToken token)
    {
        CScopeGuard guard([&log] { log.push_back("parent cleaned"); });
        // The child runs at once to its own delay, so it is already waiting when it is tied to the
        // token and awaited.
        auto child = SwallowCancellation(log);
        child.CancelledBy(token);
        co_await child;
        log.push_back("parent went on");
    }

private:
    CTask<> SwallowCancellation(std::vector<std::string>& log)
    {
        try
        {
            co_await Delay(10);
        }
        catch (const CTaskCancelled&)
        {
            // The exception is not thrown again, so the child ends normally although it was
            // cancelled. The parent therefore cannot learn of the cancellation from the child's
            // outcome.
            log.push_back("child swallowed");
        }
    }
};

// Takes one frame before it answers, which lets callers count the steps: two of them in a row need
// two.
CTask<int> Double(int value)
{
    co_await NextFrame();
    co_return value * 2;
}

CTask<> Throws()
{
    co_await NextFrame();
    throw std::runtime_error("boom");
}

} // namespace

TEST_F(CTaskTest, RunsEagerlyToTheFirstWaitAndResumesOnLaterFrames)
{
    int step = 0;
    // The lambda is a temporary that is gone after this statement, while the coroutine still
    // waits. State therefore comes in as a parameter, which the coroutine frame keeps, and not as
    // a capture, which would die with the lambda.
    auto task = [](int& step) -> CTask<>
    {
        step = 1;
        co_await NextFrame();
        step = 2;
        co_await Frames(2);
        step = 3;
    }(step);
    EXPECT_EQ(step, 1);
    Scheduler.Step();
    EXPECT_EQ(step, 2);
    Scheduler.Step();
    EXPECT_EQ(step, 2);
    // Frames(2) began during the first step, let the second one pass and resumes in this third
    // one.
    Scheduler.Step();
    EXPECT_EQ(step, 3);
    EXPECT_TRUE(task.IsDone());
}

TEST_F(CTaskTest, AwaitsChildTasksAndTheirResults)
{
    // Each child needs one frame and the sum needs both, so two steps suffice: 3 * 2 + 4 * 2 = 14.
    auto task = []() -> CTask<int> { co_return co_await Double(3) + co_await Double(4); }();
    Scheduler.Step();
    Scheduler.Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 14);
}

TEST_F(CTaskTest, ErrorsReachTheAwaiter)
{
    auto task = []() -> CTask<std::string>
    {
        try
        {
            co_await Throws();
        }
        catch (const std::runtime_error& error)
        {
            co_return std::string(error.what());
        }
        co_return std::string("no error");
    }();
    // A single step is enough for the child to throw and for the parent to catch the error and
    // return its text.
    Scheduler.Step();
    EXPECT_EQ(task.Result(), "boom");
}

TEST_F(CTaskTest, AForgottenTaskLogsWhatItThrowsUnlessItWasReportedAlready)
{
    TestSupport::CLogCapture errors;
    const auto fails = [](bool reported) -> CTask<>
    {
        co_await NextFrame();
        if (reported)
        {
            throw CReportedFailure("told where it happened");
        }
        throw std::runtime_error("told nowhere");
    };
    // Forget gives up the task, so nobody will ask for its result, and the log is the one place
    // left where its error can show.
    fails(false).Forget();
    fails(true).Forget();
    Scheduler.Step();
    // Both tasks failed, but CReportedFailure marks an error that was already told, so a single
    // line is expected.
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{"a background task failed: told nowhere"});
}

TEST_F(CTaskTest, CancelUnwindsBeforeItReturnsAndRunsCleanUpOnce)
{
    std::vector<std::string> log;
    auto task = [](std::vector<std::string>& log) -> CTask<>
    {
        CScopeGuard guard([&log] { log.push_back("clean-up"); });
        co_await Double(1);
    }(log);
    // The task is suspended inside the child Double here. The unwinding has to be complete when
    // Cancel returns, since the log is read without a step between; the later step shows that
    // nothing runs a second time.
    task.Cancel();
    EXPECT_EQ(log, std::vector<std::string>{"clean-up"});
    EXPECT_TRUE(task.IsCancelled());
    Scheduler.Step();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(CTaskTest, ScaledDelaysStopAtTimeScaleZeroAndUnscaledOnesDoNot)
{
    bool scaled = false;
    bool unscaled = false;
    auto a = [](bool& done) -> CTask<>
    {
        co_await Delay(0.5);
        done = true;
    }(scaled);
    auto b = [](bool& done) -> CTask<>
    {
        co_await DelayUnscaled(0.5);
        done = true;
    }(unscaled);
    Scheduler.SetTimeScale(0);
    // Forty steps cover half a second of unscaled time, as the second task proves, so the first
    // one still waiting is due to the time scale and not to too few frames.
    for (int i = 0; i < 40; ++i)
    {
        Scheduler.Step();
    }
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    Scheduler.SetTimeScale(1);
    // The scaled delay was held up, not dropped: with the scale back at 1 it runs out within the
    // same number of steps.
    for (int i = 0; i < 40; ++i)
    {
        Scheduler.Step();
    }
    EXPECT_TRUE(scaled);
}

TEST_F(CTaskTest, AMemberCoroutineEndsWithItsOwner)
{
    std::vector<std::string> log;
    auto owner = std::make_unique<COwner>();
    auto task = owner->WaitForever(log);
    // Ending the lifetime before the owner is destroyed lets the member coroutine unwind while its
    // `this` is still valid.
    owner->Lifetime().End();
    owner.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "clean-up"}));
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(CTaskTest, ALoopThatSwallowsCancellationCannotWaitAgain)
{
    int waits = 0;
    auto task = [](int& waits) -> CTask<>
    {
        while (true)
        {
            try
            {
                ++waits;
                co_await NextFrame();
            }
            catch (const CTaskCancelled&)
            {
                // The first wait suspends normally and Cancel throws into it. Waits two, three and
                // four throw straight away, and at four this condition lets the loop end.
                if (waits > 3)
                {
                    co_return;
                }
            }
        }
    }(waits);
    task.Cancel();
    // Each later wait throws at once, so the loop runs to its exit instead of hanging.
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(waits, 4);
}

TEST_F(CTaskTest, AParentDoesNotGoOnWhenItsChildSwallowsTheCancellation)
{
    // However the parent is told to stop, and even when the child hears of it first (an owner ends its newest tasks
    // first, a token tells its oldest listeners first), the parent unwinds rather than going on after the child.
    enum class EStop
    {
        CancelParent,
        EndOwner,
        CancelToken
    };
    for (EStop stop : {EStop::CancelParent, EStop::EndOwner, EStop::CancelToken})
    {
        SCOPED_TRACE(static_cast<int>(stop));
        std::vector<std::string> log;
        COwner owner;
        CCancellationSource source;
        // The child is tied to the token inside this call, the parent only on the next line, so a
        // cancelled token reaches the child first. The child is also the owner's newer task, which
        // gives the same order when the owner ends.
        auto parent = owner.WaitOnASwallowingChild(log, source.Token());
        parent.CancelledBy(source.Token());
        switch (stop)
        {
        case EStop::CancelParent:
            parent.Cancel();
            break;
        case EStop::EndOwner:
            owner.Lifetime().End();
            break;
        case EStop::CancelToken:
            source.Cancel();
            break;
        }
        // "parent went on" must be missing, although the child's await could have returned
        // normally.
        EXPECT_EQ(log, (std::vector<std::string>{"child swallowed", "parent cleaned"}));
        EXPECT_TRUE(parent.IsCancelled());
    }
}

TEST_F(CTaskTest, WhenAnyCancelsTheLosersBeforeGoingOn)
{
    std::vector<std::string> log;
    auto slow = [](std::vector<std::string>& log) -> CTask<>
    {
        CScopeGuard guard([&log] { log.push_back("slow cleaned"); });
        co_await Delay(10);
    }(log);
    auto fast = []() -> CTask<> { co_await Frames(2); }();
    // The tasks are passed by value and the names outside still refer to the same running work, so
    // a task object acts as a shared handle.
    auto any = [](CTask<> slow, CTask<> fast, std::vector<std::string>& log) -> CTask<std::size_t>
    {
        auto winner = co_await WhenAny({slow, fast});
        log.push_back("went on");
        co_return winner;
    }(slow, fast, log);
    Scheduler.Step();
    // Frames(2) runs out in this second step. The winner is reported by its place in the list, and
    // `fast` stands at index 1.
    Scheduler.Step();
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"slow cleaned", "went on"}));
}

TEST_F(CTaskTest, WhenAllRethrowsTheFirstErrorAfterAllEnd)
{
    // Discard turns a CTask<int> into a CTask<>, so that all three fit one list. The failing task
    // stands in the middle to show that its neighbours do not hide the error.
    auto all = WhenAll({Discard(Double(1)), Throws(), Discard(Double(2))});
    Scheduler.Step();
    ASSERT_TRUE(all.IsDone());
    EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST_F(CTaskTest, WithTimeoutCancelsTheSlowTask)
{
    // The limit of 0.1 seconds passes within ten steps, long before the delay of 5, and the caller
    // sees CTimeoutError instead of a cancellation.
    auto timed = WithTimeout([]() -> CTask<> { co_await Delay(5); }(), 0.1);
    for (int i = 0; i < 10; ++i)
    {
        Scheduler.Step();
    }
    ASSERT_TRUE(timed.IsDone());
    EXPECT_THROW(timed.Result(), CTimeoutError);
}

TEST_F(CTaskTest, CompletionSourceWakesItsWaiters)
{
    CCompletionSource<int> source;
    auto task = [](CCompletionSource<int> source) -> CTask<int> { co_return co_await source.Wait(); }(source);
    EXPECT_FALSE(task.IsDone());
    // No step follows, so the waiter must have resumed and finished by the time SetResult returns.
    // The coroutine holds a copy of the source, and both copies share one state.
    source.SetResult(7);
    EXPECT_EQ(task.Result(), 7);
}

TEST(CSchedulerTest, DestroyingTheSchedulerCancelsWhatStillWaits)
{
    std::vector<std::string> log;
    // Declared outside the block so that the handle outlives the scheduler and can still be asked
    // how the task ended.
    CTask<> task;
    {
        CScheduler scheduler;
        task = [](std::vector<std::string>& log) -> CTask<>
        {
            CScopeGuard guard([&log] { log.push_back("clean-up"); });
            co_await Delay(100);
        }(log);
    }
    EXPECT_EQ(log, std::vector<std::string>{"clean-up"});
    EXPECT_TRUE(task.IsCancelled());
}

TEST(CStableSortTest, EqualElementsKeepTheirOrder)
{
    std::vector<std::pair<int, char>> items{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}};
    // The comparison looks at the number alone, so the letters show whether equal elements kept
    // their order: b before d, a before c.
    StableSort(items, [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(items, (std::vector<std::pair<int, char>>{{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
    std::vector<int> many;
    for (int i = 0; i < 100; ++i)
    {
        // 37 and 100 share no factor, so this gives each number from 0 to 99 once, in mixed order:
        // 0, 37, 74, 11 and so on.
        many.push_back((i * 37) % 100);
    }
    StableSort(many);
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
}
