/*
 * Plays the first mission's tutorial from outside: signals go out on the player's bus, frames are
 * stepped, and the reactions are read back from lists such as Commentators, Helpers, Closed and
 * Freezes. Script steps use SendAndStep because the tutorial acts a frame after its signal; a bare
 * Send is for looking at the state before that frame has run. The lists keep growing during a
 * test, so a test clears one or notes its size before it counts again. LoadMission has to run
 * before PlayToFirstDrag, which needs a tutorial already waiting for its first signal.
 */
#include "platform/physics/BoxCollider.h"
#include "engine/menus/MenuSignals.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/tutorial/processes/FirstMissionTutorialProcess.h"
#include "game/ui/tutorial/TutorialViewTypes.h"
#include "TutorialFixture.h"

using namespace Morvik;
using namespace TutorialTests;

namespace
{

class CFirstMissionTutorialTest : public CTutorialTest
{
protected:
    /// A new player's mission loads: the tutorial starts on the load.
    void LoadMission()
    {
        EnterMission();
        // The result is dropped: the call is made for its effect alone, ahead of the loaded signal
        // that starts the tutorial.
        Manager();
        Player.Bus.Send(CGameModeLoadedSignal(Modes.Current));
    }
    /// Through the first line and the aim hint to the first drag.
    void PlayToFirstDrag()
    {
        // The order is fixed, as each signal answers the step the one before it opened: the first
        // line, then the aim hint, then the drag that closes the hint.
        SendAndStep(CLoadingScreenHiddenSignal{});
        SendAndStep(CTutorialCommentatorHiddenSignal{});
        SendAndStep(CDragUpdateSignal({4, 0}, {100, 100}));
    }
};

} // namespace

TEST_F(CFirstMissionTutorialTest, ANewPlayersMissionIsTaughtStepByStepAndTheTutorialCompletesWithTheMission)
{
    LoadMission();
    ASSERT_NE(Manager().CurrentProcess(), nullptr);
    EXPECT_EQ(Manager().CurrentProcess()->Type(), ServerData::ETutorialType::TutorialMission);
    EXPECT_TRUE(Manager().IsRunning());
    // The size checks are ASSERTs wherever an element is read afterwards, so a missing entry ends
    // the test instead of indexing past the end.
    ASSERT_EQ(Started.size(), 1u);

    // Each step waits for its signal and acts in the frame after it, not inside the delivery.
    Player.Bus.Send(CLoadingScreenHiddenSignal{});
    EXPECT_TRUE(Commentators.empty());
    Frame();
    ASSERT_EQ(Commentators.size(), 1u);
    EXPECT_EQ(Commentators[0].TextLocalizationKey, "Tutorial.Mission.Part1");
    EXPECT_EQ(Commentators[0].Type, ETutorialCommentatorType::Small);
    EXPECT_FALSE(Events->IsBackButtonBlocked()) << "the step's lock lasts only while its action runs";

    SendAndStep(CTutorialCommentatorHiddenSignal{});
    ASSERT_EQ(Helpers.size(), 1u);
    EXPECT_EQ(Helpers[0].State, ETutorialShootHelperState::AimAndShoot);

    SendAndStep(CDragUpdateSignal({4, 0}, {100, 100}));
    ASSERT_EQ(Closed.size(), 1u);
    EXPECT_EQ(Closed[0].MenuId, EMenuId::TutorialShootHelper);
    EXPECT_EQ(ArrowsHidden.size(), 1u) << "no enemy marker is on screen, so the arrow hides";

    // The first number is the size of the wave and the second how many have fallen, so (2, 2) is a
    // cleared wave and (3, 1) the first kill of three.
    SendAndStep(CAgentCountChangedSignal(2, 2));
    ASSERT_EQ(Commentators.size(), 2u);
    EXPECT_EQ(Commentators[1].TextLocalizationKey, "Tutorial.Mission.Part2");

    // Both values are value-initialised: completion is expected here without setting up any
    // particular result.
    SendAndStep(CMissionEndSignal(EMissionResultType{}, EMissionFailedType{}));
    EXPECT_TRUE(TutorialDone());
    ASSERT_EQ(Completed.size(), 1u);
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
    // Completion leaves the search for a next tutorial pending for one more frame, so it is
    // checked on both sides of the Frame call.
    EXPECT_TRUE(Manager().IsFollowUpEvaluationPending());
    Frame();
    EXPECT_FALSE(Manager().IsFollowUpEvaluationPending()) << "nothing was pending, so nothing follows";
}

/// How many of the steps before the first drag were taken when the mission ended.
class CFirstMissionEndTest : public CFirstMissionTutorialTest, public testing::WithParamInterface<int>
{
};

TEST_P(CFirstMissionEndTest, AMissionThatEndsBeforeTheFirstDragStillCompletesTheTutorial)
{
    // The enemies can fall while the first line or the aim hint is still up: the script has not reached its last
    // step, and a tutorial left running would keep its touch lock over the result screen.
    LoadMission();
    ASSERT_TRUE(Manager().IsRunning());
    // The conditions add up rather than exclude each other: 0 ends the mission with no step taken,
    // 1 after the first line is up, and 2 sends both signals so that the aim hint is up.
    if (GetParam() >= 1)
    {
        SendAndStep(CLoadingScreenHiddenSignal{});
    }
    if (GetParam() >= 2)
    {
        SendAndStep(CTutorialCommentatorHiddenSignal{});
    }
    // Sent without a frame so that the next check can see the tutorial still unfinished;
    // SendAndStep would already have completed it.
    Player.Bus.Send(CMissionEndSignal(EMissionResultType{}, EMissionFailedType{}));
    EXPECT_FALSE(TutorialDone()) << "the mission's own handlers hear the end first";
    Frame();
    EXPECT_TRUE(TutorialDone());
    EXPECT_EQ(Completed.size(), 1u);
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(StepsTaken, CFirstMissionEndTest, testing::Values(0, 1, 2));

TEST_F(CFirstMissionTutorialTest, TheFirstKillFreezesTheGameForTheZoomOutHintUntilAMenuCloses)
{
    struct SCase
    {
        const char* Toggle;
        bool Freezes;
    };
    // Both cases run on one tutorial. The "true" case goes first and ends with the aim check on
    // again, which is the state the "false" case asserts before its own kill.
    for (SCase test : {SCase{"true", true}, SCase{"false", false}})
    {
        SCOPED_TRACE(test.Toggle);
        Player.Remote.Overrides[ERemoteConfigKey::GameplayTutorialUnZoomToggle] = test.Toggle;
        Freezes.clear();
        Helpers.clear();
        // True on the first pass only; the second finds the process still running and just repeats
        // the kill with the toggle changed.
        if (!Manager().CurrentProcess())
        {
            LoadMission();
            PlayToFirstDrag();
        }
        // A cast to a reference throws std::bad_cast if another kind of process is current, so the
        // test fails here rather than on a bad pointer later.
        auto& process = dynamic_cast<CFirstMissionTutorialProcess&>(*Manager().CurrentProcess());
        ASSERT_TRUE(process.IsCheckingRaycasts());
        // ArrowsHidden is not cleared between passes and the first drag has already added to it,
        // so the later checks count from this size.
        const std::size_t hiddenBefore = ArrowsHidden.size();
        SendAndStep(CAgentCountChangedSignal(3, 1));
        // One frame after the kill the aim check is already off if the hint is to come; the freeze
        // itself is only looked for after the longer wait below.
        EXPECT_EQ(process.IsCheckingRaycasts(), !test.Freezes);
        // Long enough for the delayed hint to appear. The "false" case needs the same wait, or an
        // empty Freezes would prove nothing.
        Frames(60);
        ASSERT_EQ(Freezes.size(), test.Freezes ? 1u : 0u);
        if (!test.Freezes)
        {
            continue;
        }
        EXPECT_TRUE(Freezes[0].Freeze);
        ASSERT_FALSE(Helpers.empty());
        EXPECT_EQ(Helpers.back().State, ETutorialShootHelperState::ReleaseToUnZoom);
        // The arrow gives way to the hint's card and is set on the next enemy again once the card goes.
        EXPECT_EQ(ArrowsHidden.size(), hiddenBefore + 1);
        // No frame follows: the unfreeze and the restored aim check must happen within the
        // delivery, unlike the script steps.
        Player.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(static_cast<int>(EMenuId::TutorialShootHelper)));
        ASSERT_EQ(Freezes.size(), 2u);
        EXPECT_FALSE(Freezes[1].Freeze);
        EXPECT_TRUE(process.IsCheckingRaycasts());
        EXPECT_FALSE(process.IsWaitingForUnzoomClose());
        EXPECT_EQ(ArrowsHidden.size(), hiddenBefore + 2) << "refreshed on the enemy markers, of which none is up here";
    }

    // A player who clears the wave before the hint comes gets the spotter's second line alone: no hint freezes the
    // game over it, and the aim check stays off with nothing left to aim at.
    Player.Bus.Send(CGameModeLoadStartedSignal(std::make_shared<CNullGameMode>()));
    Frame();
    // The last pass left the toggle at "false"; with it on, the missing freeze can only come from
    // the cleared wave.
    Player.Remote.Overrides[ERemoteConfigKey::GameplayTutorialUnZoomToggle] = "true";
    Freezes.clear();
    Commentators.clear();
    LoadMission();
    PlayToFirstDrag();
    SendAndStep(CAgentCountChangedSignal(2, 1));
    // Comes one frame after the first kill, well inside the hint's delay, so the wave is gone
    // before the hint is due.
    SendAndStep(CAgentCountChangedSignal(2, 2));
    Frames(60);
    EXPECT_TRUE(Freezes.empty());
    ASSERT_FALSE(Commentators.empty());
    EXPECT_EQ(Commentators.back().TextLocalizationKey, "Tutorial.Mission.Part2");
    auto& process = dynamic_cast<CFirstMissionTutorialProcess&>(*Manager().CurrentProcess());
    Player.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(static_cast<int>(EMenuId::TutorialCommentator)));
    EXPECT_FALSE(process.IsCheckingRaycasts());
}

TEST_F(CFirstMissionTutorialTest, ACancelledRunStartsAgainFromTheFirstStepAndLeavesNothingBehind)
{
    Player.Remote.Overrides[ERemoteConfigKey::GameplayTutorialUnZoomToggle] = "true";
    LoadMission();
    PlayToFirstDrag();
    SendAndStep(CAgentCountChangedSignal(3, 1));
    Frames(60);
    ASSERT_EQ(Freezes.size(), 1u);
    // The reference is used after the cancel, when the manager no longer has a current process.
    // The process object therefore has to outlive its run.
    auto& process = dynamic_cast<CFirstMissionTutorialProcess&>(*Manager().CurrentProcess());
    ASSERT_TRUE(process.IsFollowingKills());
    // Drops the close sent at the first drag, so the two entries counted below come from the
    // cancel.
    Closed.clear();

    // Leaving for the empty scene (a restart) cancels the tutorial.
    Player.Bus.Send(CGameModeLoadStartedSignal(std::make_shared<CNullGameMode>()));
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
    EXPECT_EQ(process.State(), ETutorialStateId::NotStarted);
    ASSERT_EQ(Canceled.size(), 1u);
    EXPECT_FALSE(process.IsFollowingKills());
    EXPECT_FALSE(process.IsWaitingForUnzoomClose());
    // No menu was closed in this test, so the second entry is the cancel's own unfreeze.
    ASSERT_EQ(Freezes.size(), 2u) << "the frozen zoom-out moment is lifted";
    EXPECT_FALSE(Freezes[1].Freeze);
    ASSERT_EQ(Closed.size(), 2u);
    EXPECT_EQ(Closed[0].MenuId, EMenuId::TutorialShootHelper);
    EXPECT_EQ(Closed[1].MenuId, EMenuId::TutorialCommentator);
    EXPECT_FALSE(HandsHidden.empty());
    EXPECT_FALSE(process.HasInputLock());

    // Started again, it runs its whole script from the first line and can complete.
    Commentators.clear();
    Player.Bus.Send(CGameModeLoadedSignal(Modes.Current));
    // The very same object is started again, so whatever a cancel failed to reset would leak into
    // the second run.
    ASSERT_EQ(Manager().CurrentProcess(), &process);
    SendAndStep(CLoadingScreenHiddenSignal{});
    ASSERT_EQ(Commentators.size(), 1u);
    EXPECT_EQ(Commentators[0].TextLocalizationKey, "Tutorial.Mission.Part1");
    SendAndStep(CTutorialCommentatorHiddenSignal{});
    SendAndStep(CDragUpdateSignal({4, 0}, {100, 100}));
    SendAndStep(CMissionEndSignal(EMissionResultType{}, EMissionFailedType{}));
    EXPECT_TRUE(TutorialDone());
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
}

TEST_F(CFirstMissionTutorialTest, ThePlayersOwnLoadsDoNotCancelItAndACompletedTutorialNeverStartsAgain)
{
    LoadMission();
    // The same signal as in the cancelling test but carrying the main menu's mode: it is the mode
    // being loaded that decides whether the run is dropped.
    Player.Bus.Send(CGameModeLoadStartedSignal(std::make_shared<CMainMenuGameMode>()));
    EXPECT_TRUE(Manager().IsRunning());
    EXPECT_TRUE(Canceled.empty());
    PlayToFirstDrag();
    SendAndStep(CMissionEndSignal(EMissionResultType{}, EMissionFailedType{}));
    ASSERT_TRUE(TutorialDone());
    Started.clear();
    Player.Bus.Send(CGameModeLoadedSignal(Modes.Current));
    EXPECT_TRUE(Started.empty());
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
}

TEST_F(CFirstMissionTutorialTest, AFollowUpOwedWhileTheScreenIsBusyIsEvaluatedWhenAMenuClosesAndALoadDropsIt)
{
    LoadMission();
    EXPECT_EQ(Manager().PendingTriggers(), 1u) << "the served trigger is remembered for the follow-up";
    PlayToFirstDrag();
    // The main menu without its map tab on screen is no place for the next tutorial.
    Modes.Current = std::make_shared<CMainMenuGameMode>();
    SendAndStep(CMissionEndSignal(EMissionResultType{}, EMissionFailedType{}));
    ASSERT_TRUE(TutorialDone());
    // In a mission this frame would settle the follow-up; here both it and the remembered trigger
    // must survive.
    Frame();
    EXPECT_TRUE(Manager().IsFollowUpEvaluationPending());
    EXPECT_EQ(Manager().PendingTriggers(), 1u);

    EnterMission();
    Player.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<int>(EMenuId::PauseMenu)));
    Frame();
    EXPECT_FALSE(Manager().IsFollowUpEvaluationPending());
    EXPECT_EQ(Manager().PendingTriggers(), 0u) << "replayed: no tutorial can start on it any more";
    EXPECT_EQ(Started.size(), 1u);

    Modes.Current = std::make_shared<CMainMenuGameMode>();
    // Sent by hand for a different tutorial, which is enough to make a follow-up pending again.
    // The load after it must clear that at once, as no frame is run in between.
    Player.Bus.Send(CTutorialCompletedSignal(ServerData::ETutorialType::Duel));
    EXPECT_TRUE(Manager().IsFollowUpEvaluationPending());
    Player.Bus.Send(CGameModeLoadStartedSignal(std::make_shared<CMainMenuGameMode>()));
    EXPECT_FALSE(Manager().IsFollowUpEvaluationPending());
}

TEST_F(CFirstMissionTutorialTest, TheShootNowFlashFollowsTheAimOnlyOntoAPersonAndOnlyEveryFifthFrame)
{
    auto& wall = Scene.CreateObject("Wall").AddComponent<Platform::CBoxCollider>();
    auto& truck = Scene.CreateObject("Truck");
    auto& truckCollider = truck.AddComponent<Platform::CBoxCollider>();
    auto& chest = Scene.CreateObject("Chest");
    auto& chestCollider = chest.AddComponent<Platform::CBoxCollider>();
    // The body part component is all that sets the chest apart from the truck, and so what marks a
    // hit as a person.
    chest.AddComponent<CCharacterBodyPart>();
    std::vector<Platform::SRaycastHit> buffer(2);
    // Works on the buffer's own storage: the loop below rewrites the elements and keeps using this
    // object, so the buffer must outlive it and keep its size.
    CSortedRaycastHits hits(buffer);
    Player.Bus.AddTaskHandler<CGetShootRaycastsRequest, CGetShootRaycastsResponse>([&hits](const CGetShootRaycastsRequest&)
                                                                                   { return CGetShootRaycastsResponse(hits); });
    LoadMission();
    PlayToFirstDrag();
    auto& process = dynamic_cast<CFirstMissionTutorialProcess&>(*Manager().CurrentProcess());
    struct SCase
    {
        Platform::CCollider* Near;
        Platform::CCollider* Far;
        bool Flashes;
    };
    // The second case puts the wall at 10 and the chest at 20 and still flashes, so a person
    // counts behind another hit and not just as the nearest one.
    for (SCase test : {SCase{&wall, &truckCollider, false}, SCase{&wall, &chestCollider, true}, SCase{&chestCollider, &wall, true}})
    {
        buffer[0] = {.Collider = Platform::CRef<Platform::CCollider>(*test.Near), .Distance = 10};
        buffer[1] = {.Collider = Platform::CRef<Platform::CCollider>(*test.Far), .Distance = 20};
        // The order has to be rebuilt after the buffer is rewritten, before the handler hands
        // these hits out again.
        hits.UpdateSort(2);
        Helpers.clear();
        // Ten ticks in a row hold exactly two fifth ticks wherever the count stood at the start,
        // so each flashing case gives 2 without resetting the process.
        for (int frame = 0; frame < 10; ++frame)
        {
            process.Tick();
            Frame();
        }
        EXPECT_EQ(Helpers.size(), test.Flashes ? 2u : 0u) << test.Near->Object().Name() << ", " << test.Far->Object().Name();
        for (const auto& helper : Helpers)
        {
            EXPECT_EQ(helper.State, ETutorialShootHelperState::ShootNow);
        }
    }
}
