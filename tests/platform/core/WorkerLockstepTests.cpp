/*
 * Checks how tickets are counted while lock-step is on, and how a wait ends when the count falls
 * to zero or its time limit passes. The switch and the count are static state shared by the tests,
 * so they must be left off and empty.
 */
#include "platform/core/tasks/WorkerLockstep.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Platform;
using namespace std::chrono_literals;

namespace
{

/// Leaves lock-step off, as the game runs, whatever a test did.
class CWorkerLockstepTest : public testing::Test
{
protected:
    void TearDown() override { CWorkerLockstep::SetOn(false); }
};

} // namespace

TEST_F(CWorkerLockstepTest, OffATicketHoldsNothingAndNothingIsWaitedFor)
{
    CWorkerLockstep::CTicket ticket;
    EXPECT_EQ(CWorkerLockstep::Pending(), 0);
    CWorkerLockstep::SetOn(true);
    EXPECT_EQ(CWorkerLockstep::Pending(), 0) << "a ticket taken before lock-step holds nothing later either";
    EXPECT_TRUE(CWorkerLockstep::WaitForPending(0ms));
}

TEST_F(CWorkerLockstepTest, EachTicketCountsOnceHoweverItIsMovedOrReleased)
{
    CWorkerLockstep::SetOn(true);
    {
        CWorkerLockstep::CTicket first;
        CWorkerLockstep::CTicket second;
        EXPECT_EQ(CWorkerLockstep::Pending(), 2);
        CWorkerLockstep::CTicket moved(std::move(first));
        EXPECT_EQ(CWorkerLockstep::Pending(), 2);
        // `second` gives back its own ticket and takes over the one in `moved`, so the count falls
        // from 2 to 1.
        second = std::move(moved);
        EXPECT_EQ(CWorkerLockstep::Pending(), 1) << "the ticket moved over another hands that one back";
        second.Release();
        second.Release();
        EXPECT_EQ(CWorkerLockstep::Pending(), 0);
    }
    EXPECT_EQ(CWorkerLockstep::Pending(), 0) << "released tickets are not handed back twice at their end";
}

TEST_F(CWorkerLockstepTest, TheWaitEndsWhenAnotherThreadHandsItsTicketBackAndGivesUpAtTheLimit)
{
    CWorkerLockstep::SetOn(true);
    CWorkerLockstep::CTicket ticket;
    // This thread holds the ticket itself, so the wait can end only by its limit.
    EXPECT_FALSE(CWorkerLockstep::WaitForPending(10ms));
    // The ticket moves into the closure, which must be mutable because Release changes it.
    std::thread worker(
        [ticket = std::move(ticket)]() mutable
        {
            std::this_thread::sleep_for(20ms);
            ticket.Release();
        });
    EXPECT_TRUE(CWorkerLockstep::WaitForPending(10s));
    worker.join();
}
