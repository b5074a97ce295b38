/*
 * Checks that the lazy startup queue runs its waiting actions one by one and holds them back while
 * something else has the screen. The fixture adds a real queue to a scene object and gives it a
 * fake gate, loading screen and menus, plus a real event bus, so a test blocks or frees the queue
 * by setting a flag or sending a signal. Actions added through the fixture write their priority to
 * Ran and open the menu, which blocks the next one until the test closes it. Counts records the
 * announced queue lengths, and nothing runs until a test calls Frame.
 */
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/events/RootEventBus.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/shell/startup/ILoadingScreen.h"
#include "game/shell/startup/IPresentationGate.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"
#include "support/game/FakeMenus.h"

#include <gtest/gtest.h>

using namespace Morvik;

namespace
{

class CFakeGate final : public IPresentationGate
{
public:
    bool IsPriorityPopupPending() const override { return false; }
    bool CanPresentPriority() const override { return Priority; }
    bool CanPresentSecondary() const override { return Secondary; }

    bool Priority = true;
    bool Secondary = true;
};

class CFakeLoadingScreen final : public ILoadingScreen
{
public:
    // The queue reads this flag as a full-screen overlay; the show and hide calls do nothing or
    // finish at once, so no test has to wait for them.
    bool IsActive() const override { return Active; }
    void ShowInstant(ELoadingScreenMode) override {}
    Platform::CTask<> ShowAsync(ELoadingScreenMode, Platform::CCancellationToken) override { return Platform::CompletedTask(); }
    Platform::CTask<> HideAsync(Platform::CCancellationToken) override { return Platform::CompletedTask(); }
    void ShowFault(std::string, std::function<void()>) override {}

    bool Active = false;
};

class CTestScope final : public Platform::CLifetimeOwner
{
};

class CLazyStartupQueueTest : public testing::Test
{
protected:
    CLazyStartupQueueTest()
    {
        // The queue is injected before it is initialised, and the count subscription comes last,
        // so Counts holds just what is announced after set-up.
        Queue = &Scenes.Create("Base").CreateObject("Queue").AddComponent<CLazyStartupQueue>();
        Queue->Inject(Gate, Loading, Menus, Bus);
        Queue->Initialize();
        Bus.Subscribe<CLazyTasksCountChangedSignal>(Scope, [this](const CLazyTasksCountChangedSignal& s) { Counts.push_back(s.NewCount); });
    }

    /// Queues an action that opens a menu, as the pop-ups do.
    void AddOpening(int priority, bool isPriorityPresentation = false)
    {
        Queue->AddAction(std::make_unique<CCommonStartupAction>(
            [this, priority]
            {
                Ran.push_back(priority);
                Menus.Open = true;
            },
            priority, isPriorityPresentation));
    }
    void Frame()
    {
        // The scheduler steps before the queue updates, so one call stands for one whole frame in
        // a fixed order.
        Scheduler.Step();
        Queue->Update();
    }

    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    Platform::CSceneManager Scenes;
    CFakeGate Gate;
    CFakeLoadingScreen Loading;
    MorvikTest::CFakeMenus Menus;
    CLazyStartupQueue* Queue = nullptr;
    CTestScope Scope;
    std::vector<int> Ran;
    std::vector<int> Counts;
};

TEST_F(CLazyStartupQueueTest, ActionsRunOneAtATimeLowestFirstAndOnlyWhenTheScreenIsFree)
{
    // The menu is open from the start, so all three actions are queued, and counted 1, 2, 3,
    // before any can run.
    Menus.Open = true;
    AddOpening(10);
    AddOpening(1);
    AddOpening(8);
    EXPECT_EQ(Counts, (std::vector<int>{1, 2, 3}));
    Frame();
    EXPECT_TRUE(Ran.empty());
    std::string reason;
    EXPECT_FALSE(Queue->CanProcess(reason));
    EXPECT_EQ(reason, "_menuManager.IsActive");

    // In each round the first frame runs one action, which reopens the menu, and the second frame
    // shows that the next action stays blocked behind it.
    for (int expected : {1, 8, 10})
    {
        Menus.Open = false;
        Frame();
        Frame();
        EXPECT_EQ(Ran.back(), expected);
    }
    EXPECT_EQ(Ran, (std::vector<int>{1, 8, 10}));
    EXPECT_EQ(Queue->ActionsToExecute(), 0);
    EXPECT_EQ(Counts, (std::vector<int>{1, 2, 3, 2, 1, 0})) << "the count drops only after an action has run";
}

TEST_F(CLazyStartupQueueTest, EachBlockerHoldsTheQueueWithItsReason)
{
    AddOpening(0);
    struct SCase
    {
        const char* Reason;
        std::function<void(bool)> Hold;
    };
    // Two cases share a reason because the overlay is reported in two ways, by the load signals
    // and by the loading screen's own flag.
    const std::vector<SCase> cases{
        {"_paused", [this](bool on) { Queue->SetPaused(on); }},
        {"_fullScreenOverlayActive", [this](bool on) { on ? Bus.Send(CGameModeLoadStartedSignal()) : Bus.Send(CGameModeLoadedSignal()); }},
        {"_fullScreenOverlayActive", [this](bool on) { Loading.Active = on; }},
        {"_morvikStartupQueueProcessing",
         [this](bool on) { on ? Bus.Send(CMorvikStartupQueueStartedSignal()) : Bus.Send(CMorvikStartupQueueCompletedSignal()); }},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Reason);
        test.Hold(true);
        Frame();
        EXPECT_TRUE(Ran.empty());
        std::string reason;
        EXPECT_FALSE(Queue->CanProcess(reason));
        EXPECT_EQ(reason, test.Reason);
        // Released without a frame in between, so the one queued action is still waiting when the
        // next blocker takes hold.
        test.Hold(false);
    }
    Frame();
    EXPECT_EQ(Ran, std::vector<int>{0});
}

TEST_F(CLazyStartupQueueTest, TheGateKeepsASecondaryActionWaitingButLetsAPriorityPresentationThrough)
{
    // Action 1 would go first by number, but with the secondary side closed action 2 overtakes it
    // as a priority presentation.
    Gate.Secondary = false;
    AddOpening(1);
    AddOpening(2, true);
    Frame();
    EXPECT_EQ(Ran, std::vector<int>{2});
    Menus.Open = false;
    Frame();
    EXPECT_EQ(Ran, std::vector<int>{2}) << "the secondary one waits for the gate";
    EXPECT_EQ(Queue->ActionsToExecute(), 1);
    Gate.Secondary = true;
    Frame();
    EXPECT_EQ(Ran, (std::vector<int>{2, 1}));
}

TEST_F(CLazyStartupQueueTest, AnActionThatThrowsIsStillRemoved)
{
    // The exception must not escape Frame, or the test itself would fail. The first frame takes
    // the count from 2 to 1, and the second runs the action behind it.
    Queue->AddAction(std::make_unique<CCommonStartupAction>([] { throw std::runtime_error("broken pop-up"); }, 0));
    AddOpening(1);
    Frame();
    EXPECT_EQ(Queue->ActionsToExecute(), 1);
    Frame();
    EXPECT_EQ(Ran, std::vector<int>{1});
}

} // namespace
