#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/SceneManager.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/logging/Logger.h"
#include "engine/threading/TickableMainThreadActionsQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace OrvaneEngine;
using namespace Platform;

TEST(CTickableMainThreadActionsQueueTest, TheFrameworkDrainsItOncePerFrame)
{
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop{scheduler, scenes};
    CBuiltInResources resources;
    CEngineHost host{loop, resources};
    auto& framework = OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    loop.RunFrame(1.0f / 60.0f);

    CLogger logger;
    CContainer container;
    CTickableMainThreadActionsQueue queue(logger);
    framework.TryProcessOrvaneComponent(queue, container);

    std::atomic<int> ran{0};
    std::thread worker([&] { queue.AddAction([&] { ++ran; }); });
    worker.join();
    EXPECT_EQ(ran, 0); // only the main thread runs it, at its point of the frame
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(ran, 1);
    queue.AddAction(
        [&]
        {
            ++ran;
            queue.AddAction([&] { ++ran; });
        });
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(ran, 3);
    framework.DestroyAllScenes();
}
