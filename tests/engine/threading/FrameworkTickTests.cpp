/*
 * Hands a main-thread queue to the framework and runs frames by hand, to show that queued actions
 * wait for the next frame and then run there.
 */
#include "platform/core/tasks/Scheduler.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/logging/Logger.h"
#include "engine/threading/TickableMainThreadActionsQueue.h"
#include "support/HostedLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace OrvaneEngine;
using namespace Platform;

TEST(CTickableMainThreadActionsQueueTest, TheFrameworkDrainsItOncePerFrame)
{
    CScheduler scheduler;
    TestSupport::CHostedLoop engine{scheduler};
    auto& framework = OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    engine.Loop.RunFrame(1.0f / 60.0f);

    CLogger logger;
    CContainer container;
    CTickableMainThreadActionsQueue queue(logger);
    framework.TryProcessOrvaneComponent(queue, container);

    std::atomic<int> ran{0};
    std::thread worker([&] { queue.AddAction([&] { ++ran; }); });
    // Joining first makes certain that the action is already queued, so the zero below means it is
    // waiting and not merely late.
    worker.join();
    EXPECT_EQ(ran, 0); // only the main thread runs it, at its point of the frame
    engine.Loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(ran, 1);
    queue.AddAction(
        [&]
        {
            ++ran;
            queue.AddAction([&] { ++ran; });
        });
    engine.Loop.RunFrame(1.0f / 60.0f);
    // From 1, the outer action adds one and the action it queues adds another within the same
    // frame.
    EXPECT_EQ(ran, 3);
    framework.DestroyAllScenes();
}
