/*
 * Steps a local scheduler by hand to check that a delay task ends after its real time has passed,
 * or early with an exception when its token is cancelled.
 */
#include "engine/utils/AsyncTaskHelper.h"

#include "platform/core/tasks/Scheduler.h"

#include <gtest/gtest.h>

namespace
{

using OrvaneEngine::CAsyncTaskHelper;

TEST(AsyncTaskHelperTest, ADelayCountsRealTimeWhileTheGameStandsStill)
{
    Platform::CScheduler scheduler;
    scheduler.SetTimeScale(0);
    auto delay = CAsyncTaskHelper::GetDelayInSeconds(1.0f, {});
    // 58 frames of 1/60 s are about 0.97 s and the four after them reach about 1.03 s, which
    // leaves room for rounding on both sides of the second.
    for (int frame = 0; frame < 58; ++frame)
    {
        scheduler.Step(1.0f / 60.0f);
    }
    EXPECT_FALSE(delay.IsDone());
    for (int frame = 0; frame < 4; ++frame)
    {
        scheduler.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(delay.IsDone());
    EXPECT_TRUE(CAsyncTaskHelper::GetDelayInSeconds(0, {}).IsDone()) << "no delay takes no frame";
}

TEST(AsyncTaskHelperTest, ACancelledTokenEndsTheDelayAtOnceWithItsCancellation)
{
    Platform::CScheduler scheduler;
    Platform::CCancellationSource source;
    bool cancelled = false;
    // Token and flag are parameters, not captures: a coroutine keeps its parameters in its own
    // frame, while captures would go with the temporary lambda.
    [](Platform::CCancellationToken token, bool& cancelled) -> Platform::CTask<>
    {
        try
        {
            co_await CAsyncTaskHelper::GetDelayInSeconds(10.0f, token);
        }
        catch (const Platform::CTaskCancelled&)
        {
            cancelled = true;
        }
    }(source.Token(), cancelled)
                                                                   .Forget();
    scheduler.Step();
    source.Cancel();
    scheduler.Step();
    scheduler.Step();
    EXPECT_TRUE(cancelled);
}

} // namespace
