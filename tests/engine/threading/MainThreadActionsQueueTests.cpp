/*
 * Exercises the main-thread action queues without a framework: the tests add actions and drain
 * them directly with Tick or Run. They cover failing actions, actions that add more actions,
 * clearing, and adding from several threads during draining.
 */
#include "engine/logging/Logger.h"
#include "engine/threading/ClearableMainThreadActionsQueue.h"
#include "engine/threading/TickableMainThreadActionsQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace OrvaneEngine;

namespace
{

// Keeps each message as "Level: text", so a test can compare the whole log, including that nothing
// else was written.
class CRecordingLogger final : public ILogger
{
public:
    void LogLevel(ELogLevel level, std::string_view message) override
    {
        Lines.emplace_back(Platform::EnumName(level) + ": " + std::string(message));
    }
    void LogLevel(ELogLevel level, const std::exception& error) override
    {
        Lines.emplace_back(Platform::EnumName(level) + ": " + error.what());
    }
    void Decorate(ILogger&) override {}
    std::vector<std::string> Lines;
};

} // namespace

TEST(CMainThreadActionsQueueTest, AFailingActionIsLoggedAndTheRestStillRun)
{
    CRecordingLogger logger;
    CTickableMainThreadActionsQueue queue(logger);
    std::vector<int> ran;
    queue.AddAction([&] { ran.push_back(1); });
    queue.AddAction([] { throw std::runtime_error("reply was broken"); });
    queue.AddAction([&] { ran.push_back(3); });
    queue.Tick();
    // The exception from the second action must neither leave Tick nor stop the third.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(logger.Lines, (std::vector<std::string>{"Error: reply was broken"}));
    EXPECT_FALSE(queue.HaveDataToProcess());
}

TEST(CMainThreadActionsQueueTest, ActionsAddedWhileRunningRunInTheSameRunAndCountAsWork)
{
    CRecordingLogger logger;
    CTickableMainThreadActionsQueue queue(logger);
    std::vector<std::string> seen;
    EXPECT_FALSE(queue.HaveDataToProcess());
    queue.AddAction(
        [&]
        {
            seen.push_back("first");
            // By the time this inner action asks, nothing else is waiting, yet the queue must
            // still report work: an action counts until it has finished.
            queue.AddAction([&] { seen.push_back(queue.HaveDataToProcess() ? "added, still busy" : "added, idle"); });
        });
    EXPECT_TRUE(queue.HaveDataToProcess());
    queue.Run();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added, still busy"}));
    EXPECT_FALSE(queue.HaveDataToProcess());
}

TEST(CMainThreadActionsQueueTest, ClearDropsWhatWaits)
{
    CRecordingLogger logger;
    CClearableMainThreadActionsQueue queue(logger);
    int ran = 0;
    queue.AddAction([&] { ++ran; });
    queue.Clear();
    EXPECT_FALSE(queue.HaveDataToProcess());
    // Running after Clear must do nothing, and the queue must still accept work: the final 1 comes
    // from the second action alone.
    queue.Run();
    queue.AddAction([&] { ++ran; });
    queue.Run();
    EXPECT_EQ(ran, 1);
}

TEST(CMainThreadActionsQueueTest, ActionsFromManyThreadsAllRunInEachThreadsOrder)
{
    CRecordingLogger logger;
    CTickableMainThreadActionsQueue queue(logger);
    constexpr int Threads = 4;
    constexpr int PerThread = 500;
    // Sized before the workers start and never resized. The lists are changed only by the actions,
    // which run on the draining thread, so they need no lock.
    std::vector<std::vector<int>> received(Threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t)
    {
        workers.emplace_back(
            [&, t]
            {
                for (int i = 0; i < PerThread; ++i)
                {
                    // t and i are captured by value, because the action may run long after this
                    // pass of the loop has ended.
                    queue.AddAction([&received, t, i] { received[t].push_back(i); });
                }
            });
    }
    // The main thread drains while the others are still adding, as it would once a frame.
    int total = 0;
    // Keeps draining until all 4 * 500 = 2000 actions have arrived, so joining the workers can
    // wait until afterwards.
    while (total < Threads * PerThread)
    {
        queue.Tick();
        total = 0;
        for (const auto& list : received)
        {
            total += static_cast<int>(list.size());
        }
    }
    for (auto& worker : workers)
    {
        worker.join();
    }
    for (const auto& list : received)
    {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(PerThread));
        // Each worker adds rising numbers, so a sorted list proves its order was kept. How the
        // threads interleave is left open.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
    EXPECT_FALSE(queue.HaveDataToProcess());
}
