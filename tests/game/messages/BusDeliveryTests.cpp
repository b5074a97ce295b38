/*
 * Checks how signals and task requests travel between a root event bus and a scene bus created
 * from it. The fixture pairs the two, and the tests send on one and listen or answer on the other,
 * in both directions. What a message carries, be it a callback or a list of loading holds, still
 * links sender and receiver after the send has returned.
 */
#include "engine/events/ChildEventBus.h"
#include "engine/events/RootEventBus.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/DialogSignals.h"

#include <gtest/gtest.h>

using namespace Morvik;
using OrvaneEngine::CChildEventBus;
using OrvaneEngine::CRootEventBus;

namespace
{

class CMessageBusTest : public testing::Test
{
protected:
    // Declared ahead of the buses, so it is constructed before them and destroyed after them.
    Platform::CScheduler Scheduler;
    CRootEventBus Root;
    // Built from Root, so it has to stay below it: members are initialised in the order of their
    // declaration.
    std::shared_ptr<CChildEventBus> Scene = CChildEventBus::Create(Root);
};

} // namespace

TEST_F(CMessageBusTest, ASignalSentOnASceneBusReachesTheRootsSubscribers)
{
    std::vector<int> completed;
    Root.Subscribe<CTutorialCompletedSignal>([&completed](const CTutorialCompletedSignal& signal)
                                             { completed.push_back(static_cast<int>(signal.TutorialType)); });

    Scene->Send(CTutorialCompletedSignal(static_cast<ServerData::ETutorialType>(3)));

    EXPECT_EQ(completed, std::vector<int>{3});
}

TEST_F(CMessageBusTest, ARequestWithoutAHandlerFailsInsteadOfAnsweringNothing)
{
    try
    {
        (void)Scene->ProcessTask<CGetTutorialCompletedRequest, CGetTutorialCompletedResponse>(
            CGetTutorialCompletedRequest(static_cast<ServerData::ETutorialType>(1)));
        FAIL() << "a request without a handler was answered";
    }
    catch (const std::exception& error)
    {
        // The text has to name the request type, since the exception is caught here as a plain
        // std::exception.
        EXPECT_NE(std::string(error.what()).find("CGetTutorialCompletedRequest not found."), std::string::npos) << error.what();
    }

    Scene->AddTaskHandler<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        [](const CGetCompletedNormalMissionsRequest& request)
        { return CGetCompletedNormalMissionsResponse(request.IncludeBossMissions ? 12 : 10); });
    // The handler was added to the scene bus, yet it answers a request made at the root; true
    // selects 12.
    auto withBosses =
        Root.ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(CGetCompletedNormalMissionsRequest(true));
    // Without an argument the request takes its defaults, and the answer of 10 shows that boss
    // missions are left out then.
    auto plain = Root.ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>();
    ASSERT_TRUE(withBosses && plain);
    EXPECT_EQ(withBosses->CompletedNormalMissions, 12);
    EXPECT_EQ(plain->CompletedNormalMissions, 10);
}

TEST_F(CMessageBusTest, AKeptDialogSignalAnswersItsSenderAfterTheSendHasReturned)
{
    // The dialog queue keeps signals until their dialog is shown.
    std::vector<std::shared_ptr<IDialogSignal>> queue;
    // The handler sees a const reference, so it queues a copy of its own that doesn't depend on
    // the sender's temporary.
    Root.Subscribe<CRecommendedUpgradeDialogSignal>([&queue](const CRecommendedUpgradeDialogSignal& signal)
                                                    { queue.push_back(std::make_shared<CRecommendedUpgradeDialogSignal>(signal)); });

    int upgrades = 0;
    Scene->Send(CRecommendedUpgradeDialogSignal(ServerData::EWeaponPartType::Scope, [&upgrades] { ++upgrades; }));
    EXPECT_EQ(upgrades, 0);

    ASSERT_EQ(queue.size(), 1u);
    ASSERT_EQ(queue[0]->VisualDialogType(), EVisualDialogType::RecommendedUpgrade);
    Platform::Cast<CRecommendedUpgradeDialogSignal>(*queue[0]).UpgradeAction();
    EXPECT_EQ(upgrades, 1);
}

TEST_F(CMessageBusTest, LoadingHoldsAddedBySubscribersReachTheLoader)
{
    Platform::CCompletionSource<> shopReady;
    Scene->Subscribe<CCollectLoadingHoldsSignal>(
        [&shopReady](const CCollectLoadingHoldsSignal& signal)
        {
            // The source is passed as a parameter and not captured: parameters live in the
            // coroutine's frame, while captures would die with the temporary lambda at the end of
            // this statement.
            signal.AddHold([](Platform::CCompletionSource<> ready) -> Platform::CTask<> { co_await ready.Wait(); }(shopReady));
        });
    Root.Subscribe<CCollectLoadingHoldsSignal>([](const CCollectLoadingHoldsSignal&) {});

    CCollectLoadingHoldsSignal holds;
    Root.Send(holds);

    ASSERT_TRUE(holds.HasHolds());
    ASSERT_EQ(holds.Holds().size(), 1u);
    EXPECT_FALSE(holds.Holds()[0].IsDone());
    shopReady.SetResult();
    // Gives the scheduler a turn to resume the coroutine that waits on shopReady.
    Scheduler.Step();
    EXPECT_TRUE(holds.Holds()[0].IsDone());
}
