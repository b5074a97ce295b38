/*
 * Runs scripted tutorial sequences on a real event bus with a scheduler stepped by hand, and
 * checks the exact order in which hooks and actions fire. They all write to one log: the manager's
 * hooks put "sequence" before a sequence and "done" or "skipped" after it, and the task hooks put
 * "task" and "/task" around an action's own word. Tests alternate sending signals with stepping,
 * because a signal is caught when it is sent but acted on in the next step.
 */
#include "platform/core/tasks/Scheduler.h"
#include "engine/events/RootEventBus.h"
#include "game/tutorial/sequences/TutorialSequencesManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Morvik;

namespace
{

// The signals carry no data; tasks tell them apart by type alone.
struct CSignalA final : OrvaneEngine::IEventBusSignal
{
};
struct CSignalB final : OrvaneEngine::IEventBusSignal
{
};

/// A script on its own bus, with every hook and action written to a log.
class CTutorialScriptTest : public testing::Test
{
protected:
    CTutorialScriptTest()
        : Manager([this] { Log.push_back("sequence"); }, [this](bool skipped) { Log.push_back(skipped ? "skipped" : "done"); })
    {
    }

    std::unique_ptr<CTutorialSequence> Sequence(std::function<bool()> skip = {})
    {
        return std::make_unique<CTutorialSequence>(
            Bus, [this] { Log.push_back("task"); }, [this] { Log.push_back("/task"); }, std::move(skip));
    }
    std::function<void()> Act(std::string what)
    {
        // The word is captured by value, as the action runs long after this call has returned.
        return [this, what] { Log.push_back(what); };
    }

    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    std::vector<std::string> Log;
    // Declared last and so destroyed first, while the log and the bus that its hooks and sequences
    // use still exist.
    CTutorialSequencesManager Manager;
};

} // namespace

TEST_F(CTutorialScriptTest, TasksActInTurnOnTheFrameAfterTheirOwnSignalAndSignalsBeforeTheirWaitAreMissed)
{
    auto first = Sequence();
    first->AddTask<CSignalA>(Act("a")).AddTask<CSignalB>(Act("b"));
    Manager.AddSequence(std::move(first));
    Manager.AddSequence(Sequence([] { return true; }));
    auto last = Sequence();
    last->AddTask<CSignalA>(Act("a2"));
    Manager.AddSequence(std::move(last));
    Manager.StartProcess({});
    EXPECT_EQ(Log, (std::vector<std::string>{"sequence"}));

    // The first task is still waiting for A, so this B is lost and not kept for the second task,
    // which needs the one sent further down.
    Bus.Send(CSignalB{});
    Scheduler.Step();
    Bus.Send(CSignalA{});
    Bus.Send(CSignalA{});
    EXPECT_EQ(Log.size(), 1u) << "a task acts in the frame after its signal, never inside the delivery";
    Scheduler.Step();
    Scheduler.Step();
    EXPECT_EQ(Log, (std::vector<std::string>{"sequence", "task", "a", "/task"})) << "B came before its wait; two As complete it once";

    // The step after this B also ends the first sequence, passes over the skipped one and starts
    // the third: the A sent right after that step is already heard.
    Bus.Send(CSignalB{});
    Scheduler.Step();
    Bus.Send(CSignalA{});
    Scheduler.Step();
    // The skipped sequence reports itself skipped and never starts.
    EXPECT_EQ(Log, (std::vector<std::string>{"sequence", "task", "a", "/task", "task", "b", "/task", "done", "skipped", "sequence", "task",
                                             "a2", "/task", "done"}));
    EXPECT_EQ(Manager.QueuedSequences(), 0u);
    Scheduler.Step();
    EXPECT_FALSE(Manager.IsRunning());
}

TEST_F(CTutorialScriptTest, ACancelInTheSignalsFrameRunsNoActionAndLeavesTheRestQueued)
{
    Platform::CCancellationSource run;
    auto first = Sequence();
    first->AddTask<CSignalA>(Act("a")).AddTask<CSignalB>(Act("b"));
    Manager.AddSequence(std::move(first));
    Manager.AddSequence(Sequence());
    Manager.StartProcess(run.Token());
    Bus.Send(CSignalA{});
    // A has been caught and its action is due in the next step, but the cancel comes first, so not
    // even the "task" hook is logged.
    run.Cancel();
    Scheduler.Step();
    Bus.Send(CSignalB{});
    Scheduler.Step();
    EXPECT_EQ(Log, (std::vector<std::string>{"sequence"}));
    EXPECT_FALSE(Manager.IsRunning());
    EXPECT_EQ(Manager.QueuedSequences(), 1u) << "the interrupted sequence is gone; the one behind it waits";
}

TEST_F(CTutorialScriptTest, AnActionThatThrowsEndsTheWholeRun)
{
    auto first = Sequence();
    first->AddTask<CSignalA>([] { throw std::runtime_error("broken step"); }).AddTask<CSignalB>(Act("b"));
    Manager.AddSequence(std::move(first));
    Manager.AddSequence(Sequence());
    Manager.StartProcess({});
    Bus.Send(CSignalA{});
    Scheduler.Step();
    Bus.Send(CSignalB{});
    Scheduler.Step();
    // The throw comes between the two task hooks, so "task" stands without its "/task". No "done"
    // follows, and neither the B task nor the second sequence gets a turn.
    EXPECT_EQ(Log, (std::vector<std::string>{"sequence", "task"}));
    EXPECT_FALSE(Manager.IsRunning());
}
