/*
 * Tests tasks that wait for a signal on a bus. Starting a wait subscribes at once; an accepted
 * signal is only noted, and the task completes and drops its subscription when the scheduler next
 * polls it. Cancelling through the token is also noticed at a poll, while cancelling the task
 * itself takes effect immediately. Counting the subscriptions shows whether a wait has cleaned up
 * after itself.
 */
#include "engine/events/WaitForSignal.h"

#include "engine/events/ChildEventBus.h"
#include "engine/events/RootEventBus.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;
using namespace Platform;

namespace
{

struct CStepSignal : IEventBusSignal
{
    explicit CStepSignal(int step = 0) : Step(step) {}
    int Step;
};
struct CSubStepSignal final : CStepSignal
{
};

class CWaitForSignalTest : public testing::Test
{
protected:
    CScheduler Scheduler;
    CRootEventBus Root;
    std::shared_ptr<CChildEventBus> Child = CChildEventBus::Create(Root);

    std::size_t Waiting(const CEventBusBase& bus) const { return bus.SubscriberCount(typeid(CStepSignal)); }
};

} // namespace

TEST_F(CWaitForSignalTest, ResumesAtTheNextPollWithTheLatestSignal)
{
    auto wait = CWaitForSignal::WaitForSignalAsync<CStepSignal>(*Child, {});
    EXPECT_EQ(Waiting(*Child), 1u);
    Root.Send(CSubStepSignal{}); // another class: not a CStepSignal as sent
    Scheduler.Step();
    EXPECT_FALSE(wait.IsDone());
    Root.Send(CStepSignal(1));
    Child->Send(CStepSignal(2));
    EXPECT_FALSE(wait.IsDone()); // never inside the sender's Send
    Scheduler.Step();
    ASSERT_TRUE(wait.IsDone());
    // Both signals arrived before the poll, so the second replaced the first.
    EXPECT_EQ(wait.Result().Step, 2);
    EXPECT_EQ(Waiting(*Child), 0u);
}

TEST_F(CWaitForSignalTest, ThePredicateFormWaitsForASignalItAccepts)
{
    std::vector<int> asked;
    auto wait = CWaitForSignal::WaitForSignalAsync<CStepSignal>(
        [&asked](const CStepSignal& signal)
        {
            // Records the step before deciding, so refused signals show up in the list too.
            asked.push_back(signal.Step);
            return signal.Step == 2;
        },
        Root, {});
    Root.Send(CStepSignal(1));
    Scheduler.Step();
    EXPECT_FALSE(wait.IsDone());
    Root.Send(CStepSignal(2));
    Root.Send(CStepSignal(3)); // still asked until the wait ends
    Scheduler.Step();
    EXPECT_TRUE(wait.IsDone());
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Waiting(Root), 0u);
}

TEST_F(CWaitForSignalTest, APredicateThatThrowsFailsTheSendNotTheWait)
{
    auto wait = CWaitForSignal::WaitForSignalAsync<CStepSignal>(
        [](const CStepSignal& signal)
        {
            if (signal.Step == 0)
            {
                throw std::runtime_error("bad step");
            }
            return true;
        },
        Root, {});
    // The predicate runs inside Send, so its exception goes to the sender. The subscription
    // survives it, and the next signal can still complete the wait.
    EXPECT_THROW(Root.Send(CStepSignal(0)), std::runtime_error);
    Root.Send(CStepSignal(1));
    Scheduler.Step();
    EXPECT_TRUE(wait.IsDone());
    EXPECT_FALSE(wait.IsFaulted());
}

TEST_F(CWaitForSignalTest, CancellationEndsTheWaitAndLeavesNoSubscription)
{
    CCancellationSource before;
    before.Cancel();
    auto never = CWaitForSignal::WaitForSignalAsync<CStepSignal>(Root, before.Token());
    EXPECT_TRUE(never.IsCancelled());
    // A token that is cancelled beforehand ends the wait without a scheduler step and leaves
    // nothing on the bus.
    EXPECT_EQ(Waiting(Root), 0u);

    CCancellationSource during;
    auto byToken = CWaitForSignal::WaitForSignalAsync<CStepSignal>(Root, during.Token());
    auto byTask = CWaitForSignal::WaitForSignalAsync<CStepSignal>(Root, {});
    byTask.Cancel(); // at once
    EXPECT_TRUE(byTask.IsCancelled());
    during.Cancel();
    EXPECT_FALSE(byToken.IsDone()); // noticed at the next poll
    // Comes after the cancel but before the poll that would notice it. The wait must still end as
    // cancelled, so cancellation wins over a signal that is already there.
    Root.Send(CStepSignal(1));
    Scheduler.Step();
    EXPECT_TRUE(byToken.IsCancelled());
    EXPECT_EQ(Waiting(Root), 0u);
}

TEST_F(CWaitForSignalTest, AWaitOnAClearedChildEndsOnlyByItsToken)
{
    CCancellationSource source;
    auto wait = CWaitForSignal::WaitForSignalAsync<CStepSignal>(*Child, source.Token());
    // Removes the wait's subscription without telling the wait, so the signal sent next cannot
    // reach it.
    Child->Clear();
    Root.Send(CStepSignal(1));
    Scheduler.Step();
    EXPECT_FALSE(wait.IsDone());
    source.Cancel();
    Scheduler.Step();
    EXPECT_TRUE(wait.IsCancelled());
}

TEST_F(CWaitForSignalTest, AWaitThatOutlivesItsBusEndsSafely)
{
    auto root = std::make_unique<CRootEventBus>();
    auto child = CChildEventBus::Create(*root);
    auto wait = CWaitForSignal::WaitForSignalAsync<CStepSignal>(*child, {});
    // The child goes first because it was created on the root. The wait is still pending and now
    // refers to buses that are both gone.
    child.reset();
    root.reset();
    wait.Cancel(); // its clean-up must not reach the buses
    EXPECT_TRUE(wait.IsCancelled());
}
