/*
 * Drives one tutorial process through its whole life, from start through cancel and finish to
 * refresh, using a small subclass that takes an input lock when it starts. The fixture makes the
 * tutorials manager first, then injects and initializes the process by hand, apart from the
 * manager's own tutorials. The tests read the outcome from three places: the signals recorded on
 * the bus, the event system's lock and the user's saved progress.
 */
#include "game/messages/modes/LoadingSignals.h"
#include "game/shell/startup/IPresentationGate.h"
#include "game/tutorial/BaseTutorialProcess.h"
#include "TutorialFixture.h"

using namespace Morvik;
using namespace TutorialTests;

namespace
{

/// A main-menu tutorial that holds the tutorial layer's lock for as long as it runs.
class CHoldingTutorial final : public CBaseTutorialProcess
{
public:
    ETutorialStateId State() const override { return _state; }
    ServerData::ETutorialType Type() const override { return ServerData::ETutorialType::Duel; }
    void Start() override
    {
        CBaseTutorialProcess::Start();
        // This lock is what the cancel test sees as a blocked back button.
        LockInput({});
    }
    void Finish() { FinishTutorial(); }

protected:
    void SetState(ETutorialStateId state) override { _state = state; }

private:
    ETutorialStateId _state = ETutorialStateId::None;
};

class CTestGate final : public IPresentationGate
{
public:
    bool IsPriorityPopupPending() const override { return Pending; }
    bool CanPresentPriority() const override { return true; }
    bool CanPresentSecondary() const override { return true; }
    bool Pending = false;
};

class CTutorialProcessTest : public CTutorialTest
{
protected:
    CTutorialProcessTest()
    {
        // Bound before the manager is made and the process injected, so that both find this gate
        // in the container.
        Player.Container.Bind<IPresentationGate>().FromInstance(Gate);
        Manager();
        Player.Container.Inject(Process);
        Process.Initialize();
    }

    // Declared before the process, so it is destroyed after it and outlives the process that asks
    // it for pending pop-ups.
    CTestGate Gate;
    CHoldingTutorial Process;
};

} // namespace

TEST_F(CTutorialProcessTest, ACancelReleasesTheLockAndThePointersAndTheFunnelCountsOnAcrossRuns)
{
    std::vector<CTutorialFunnelAnalyticsSignal> funnel;
    Record<CTutorialFunnelAnalyticsSignal>(funnel);
    std::vector<CHideTutorialHighlightSignal> highlightsHidden;
    Record<CHideTutorialHighlightSignal>(highlightsHidden);
    ASSERT_TRUE(Process.CanBeStarted(nullptr));
    Process.Start();
    EXPECT_EQ(Process.State(), ETutorialStateId::Running);
    EXPECT_TRUE(Events->IsBackButtonBlocked());

    // Neither a missing signal nor the loading of the main menu itself cancels a main-menu
    // tutorial; an update of the tutorials does. The temporary signals live until the end of the
    // full expression, so the raw pointers stay valid during the call.
    EXPECT_FALSE(Process.TryCancelProgress(nullptr));
    EXPECT_FALSE(Process.TryCancelProgress(std::make_unique<CGameModeLoadStartedSignal>(std::make_shared<CMainMenuGameMode>()).get()));
    ASSERT_TRUE(Process.TryCancelProgress(std::make_unique<CTutorialsUpdatedSignal>().get()));
    EXPECT_EQ(Process.State(), ETutorialStateId::NotStarted);
    EXPECT_FALSE(Events->IsBackButtonBlocked()) << "the cancelled tutorial's lock is gone";
    EXPECT_FALSE(Process.HasInputLock());
    EXPECT_EQ(HandsHidden.size(), 1u);
    EXPECT_EQ(highlightsHidden.size(), 1u);
    ASSERT_EQ(Canceled.size(), 1u);
    EXPECT_EQ(Canceled[0].TutorialType, ServerData::ETutorialType::Duel);

    Process.Start();
    // The cancel adds no funnel step, so the list holds just the two starts, and the second
    // carries number 2 instead of counting from 1 again.
    ASSERT_EQ(funnel.size(), 2u);
    EXPECT_EQ(funnel[1].StepName, "StartTutorial");
    EXPECT_EQ(funnel[1].StepNumber, 2);
}

TEST_F(CTutorialProcessTest, APendingPriorityPopUpHoldsAMainMenuTutorialBackAndFinishingTwiceCountsOnce)
{
    Gate.Pending = true;
    EXPECT_FALSE(Process.CanBeStarted(nullptr));
    Gate.Pending = false;
    ASSERT_TRUE(Process.CanBeStarted(nullptr));
    // Finished while not the manager's current tutorial: its state changes but nothing is recorded.
    Process.Finish();
    Process.Finish();
    EXPECT_EQ(Process.State(), ETutorialStateId::Finished);
    EXPECT_TRUE(Completed.empty());
    EXPECT_FALSE(Player.Get<CUser>().Progress().Tutorial().IsComplete(ServerData::ETutorialType::Duel));
    EXPECT_FALSE(Process.CanBeStarted(nullptr));
    // Nothing was saved as complete, so a refresh takes the state from Finished back to
    // NotStarted.
    Process.RefreshState();
    EXPECT_EQ(Process.State(), ETutorialStateId::NotStarted);
}
