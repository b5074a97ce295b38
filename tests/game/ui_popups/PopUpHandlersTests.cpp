/*
 * Plays short sessions against four pop-up handlers (surveys, rating prompt, perks reminder, daily
 * rewards) and checks what they queue and what they open. A fixture's constructor injects its
 * handler and then initializes it, so a test starts with a handler already listening on the bus.
 * The helpers send mission and menu signals; the handler answers by putting an action in Queue,
 * and running the queue turns that action into an open signal, recorded in Opened or, for survey
 * links, in Surveys. Queueing and showing are separate steps, and several tests change the state
 * between them to see that an action looks again when its turn comes.
 */
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "data/campaign/CampaignIds.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/DebugConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"
#include "game/ui/dailyrewards/DailyRewardsPopUpHandler.h"
#include "game/ui/perks/PerksPopUpMenuHandler.h"
#include "game/ui/popups/SurveyPopUpHandler.h"
#include "game/ui/rateus/RateUsHandler.h"
#include "support/game/FakeMenus.h"
#include "PopUpHandlerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PopUpHandlersTests
{

using namespace Morvik;
using ServerData::EChapterId;
using ServerData::EGlobalVariable;
using ServerData::EMissionType;

// Survey pop-up

class CSurveyPopUpHandlerTest : public CPopUpHandlerTest
{
protected:
    // Inject has to come before Initialize, which starts the handler with what it was given. The
    // subscription keeps whole signals and not just a count, so tests can compare the link and the
    // variable that came with each survey.
    CSurveyPopUpHandlerTest() : Handler(AddHandler<CSurveyPopUpHandler>())
    {
        Handler.Inject(User.GlobalVariables(), Queue, World.Remote, World.Bus, &Debug);
        Handler.Initialize();
        World.Bus.Subscribe<COpenSurveyMenuSignal>(Scope, [this](const COpenSurveyMenuSignal& signal) { Surveys.push_back(signal); });
    }
    // Survey 1 writes the first pair of keys and any other number the second pair. Overrides hold
    // text, so a trigger of 10 is stored as "10".
    void Configure(int survey, std::string link, int trigger)
    {
        World.Remote.Overrides[survey == 1 ? ERemoteConfigKey::GameSurveyLink1 : ERemoteConfigKey::GameSurveyLink2] = std::move(link);
        World.Remote.Overrides[survey == 1 ? ERemoteConfigKey::GameSurveyMissionTrigger1 : ERemoteConfigKey::GameSurveyMissionTrigger2] =
            std::to_string(trigger);
    }
    /// A mission ends with that many completed, then the main menu comes up and its queue runs.
    void PlayTo(int completed, EMissionResultType result = EMissionResultType::Success)
    {
        // The argument is a total, and only the difference is played: after PlayTo(9), PlayTo(10)
        // completes one mission. A second PlayTo(10) completes none and just ends another mission
        // at the same count.
        CompleteMissions(completed - Completed());
        EndMission(result);
        ActivateMainMenu();
        Queue.RunAll();
    }
    // A variable that was never stored gives false, the same as one stored as false.
    bool Done(EGlobalVariable variable) const
    {
        const CGlobalVariable* found = nullptr;
        return User.GlobalVariables().TryGetValue(variable, found) && found->BoolValue();
    }

    CSurveyPopUpHandler& Handler;
    std::vector<COpenSurveyMenuSignal> Surveys;
};

TEST_F(CSurveyPopUpHandlerTest, ASurveyShowsOnTheMainMenuAfterTheWonMissionThatMeetsItsTriggerExactly)
{
    Configure(1, "https://example.org/one", 10);
    PlayTo(9);
    // The lost mission ends at the trigger count itself, so only its result can hold the survey
    // back. The next PlayTo(10) adds no mission and wins at that same count, which shows that the
    // loss did not use the survey up.
    PlayTo(10, EMissionResultType::Failed);
    EXPECT_TRUE(Surveys.empty());
    PlayTo(10);
    ASSERT_EQ(Surveys.size(), 1u);
    EXPECT_EQ(Surveys[0].SaveVariable, EGlobalVariable::SurveyCompleted1);
    EXPECT_EQ(Surveys[0].UrlLink, "https://example.org/one");
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    PlayTo(11);
    EXPECT_EQ(Surveys.size(), 1u);
}

TEST_F(CSurveyPopUpHandlerTest, ItWaitsForTheMainMenuAndGoesThroughTheQueueAtItsPriority)
{
    Configure(2, "https://example.org/two", 3);
    CompleteMissions(3);
    EndMission();
    // A gameplay mode comes up first. The survey is due by then, but an activation that is not the
    // main menu must leave the queue empty.
    World.Bus.Send(CGameModeActivatedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{})));
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    ActivateMainMenu();
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    EXPECT_EQ(Queue.Actions[0]->Priority(), CSurveyPopUpHandler::PopUpPriority);
    EXPECT_FALSE(Queue.Actions[0]->IsPriorityPresentation());
    EXPECT_TRUE(Surveys.empty());
    Queue.RunAll();
    ASSERT_EQ(Surveys.size(), 1u);
    EXPECT_EQ(Surveys[0].SaveVariable, EGlobalVariable::SurveyCompleted2);
    // Queued once: a later main menu queues nothing more.
    ActivateMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
}

TEST_F(CSurveyPopUpHandlerTest, AnEmptyLinkAZeroTriggerADoneSurveyOrSwitchedOffPopUpsShowNothing)
{
    struct SCase
    {
        const char* Name;
        std::string Link;
        bool ZeroTrigger;
        bool AlreadyDone;
        bool ShowPopUps;
    };
    const SCase cases[] = {
        {"empty link", "", false, false, true},
        {"trigger 0", "https://example.org/s", true, false, true},
        {"done before", "https://example.org/s", false, true, true},
        {"pop-ups off", "https://example.org/s", false, false, false},
    };
    for (const auto& c : cases)
    {
        // Each row plays one mission further, and except in the zero row the trigger is set to
        // exactly that count. The survey would be due, so the row's own condition is what keeps it
        // away.
        const int next = Completed() + 1;
        Configure(1, c.Link, c.ZeroTrigger ? 0 : next);
        // Written on each pass and not just for the row that needs it: the true left by "done
        // before" would otherwise hide the survey in the "pop-ups off" row too.
        User.GlobalVariables().SetVariable(EGlobalVariable::SurveyCompleted1, c.AlreadyDone);
        Debug.SetShowPopUps(c.ShowPopUps);
        PlayTo(next);
        EXPECT_TRUE(Surveys.empty()) << c.Name;
    }
}

TEST_F(CSurveyPopUpHandlerTest, WhenBothSurveysAreDueTheSecondIsShownAndTheFirstStaysNotDone)
{
    Configure(1, "https://example.org/one", 4);
    Configure(2, "https://example.org/two", 4);
    PlayTo(4);
    ASSERT_EQ(Surveys.size(), 1u);
    EXPECT_EQ(Surveys[0].UrlLink, "https://example.org/two");
    EXPECT_FALSE(Done(EGlobalVariable::SurveyCompleted1));
    // Both triggers are 4, so at 5 neither matches. The first survey is not made up for later,
    // although it is still not done.
    PlayTo(5);
    EXPECT_EQ(Surveys.size(), 1u);
}

// Rate-us prompt

class CRateUsHandlerTest : public CPopUpHandlerTest
{
protected:
    CRateUsHandlerTest() : Handler(AddHandler<CRateUsHandler>())
    {
        Handler.Inject(Queue, World.Bus, User, &Debug);
        Handler.Initialize();
    }
    /// A mission ends with that many completed, then the main menu loads and its queue runs.
    void PlayTo(int completed, EMissionResultType result = EMissionResultType::Success)
    {
        CompleteMissions(completed - Completed());
        EndMission(result);
        // This prompt is tried with the load of the main menu, while the survey tests use its
        // activation. The mission end has to come first, since the load only asks about a mission
        // that ended before it.
        LoadMainMenu();
        Queue.RunAll();
    }

    CRateUsHandler& Handler;
};

TEST_F(CRateUsHandlerTest, TheListedCountsAndEveryTenthPastTheLastAskForARating)
{
    // 16 is the last listed count, and from there the steps are ten: 26, 36 and 56 are 16 plus 10,
    // 20 and 40. The false list holds 10 and 20, so plain multiples of ten do not count.
    for (int n : {7, 11, 16, 26, 36, 56})
    {
        EXPECT_TRUE(Handler.IsTrigger(n)) << n;
    }
    for (int n : {0, 6, 8, 10, 12, 15, 17, 20, 25, 27})
    {
        EXPECT_FALSE(Handler.IsTrigger(n)) << n;
    }
}

TEST_F(CRateUsHandlerTest, TheMenuIsQueuedOnTheMainMenuLoadAfterAMissionWonOrLostAtATriggerCount)
{
    // 6 is one short of the first trigger. At 7 the mission is lost and the menu still comes,
    // unlike a survey, which needs a win.
    PlayTo(6);
    EXPECT_TRUE(Opened.empty());
    PlayTo(7, EMissionResultType::Failed);
    ASSERT_EQ(Opened, std::vector<EMenuId>{EMenuId::RateUsMenu});
    // Only the load that follows a mission asks.
    LoadMainMenu();
    Queue.RunAll();
    EXPECT_EQ(Opened.size(), 1u);
}

TEST_F(CRateUsHandlerTest, OnceRatedOrWithPopUpsOffTheMenuNeverComes)
{
    Debug.SetShowPopUps(false);
    PlayTo(7);
    EXPECT_TRUE(Opened.empty());
    Debug.SetShowPopUps(true);
    // A mission that ends before a gameplay load leaves nothing waiting for the next main menu.
    CompleteMissions(11 - Completed());
    EndMission();
    World.Bus.Send(CGameModeLoadedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{})));
    LoadMainMenu();
    Queue.RunAll();
    EXPECT_TRUE(Opened.empty());
    // 16 is a trigger count and pop-ups are on again, so from here the stored flag is the one
    // thing left to stop the menu.
    User.GlobalVariables().SetVariable(EGlobalVariable::RateUsGranted, true);
    PlayTo(16);
    EXPECT_TRUE(Opened.empty());
}

// Perks reminder

class CPerksPopUpMenuHandlerTest : public CPopUpHandlerTest
{
protected:
    CPerksPopUpMenuHandlerTest() : Handler(AddHandler<CPerksPopUpMenuHandler>())
    {
        Handler.Inject(Unlocks, Queue, World.Remote, World.Bus, User);
        Handler.Initialize();
    }
    void SetVariant(int variant) { World.Remote.Overrides[ERemoteConfigKey::PerksPopUpFrequencyVariant] = std::to_string(variant); }
    /// Plays missions with or without perks, returning to the main menu after each; gives the pop-ups shown.
    int Play(int missions, bool withPerks = false)
    {
        // Opened keeps growing over a test, so the result is its growth during this call. Play(3)
        // gives 0 when three returns showed nothing, whatever was shown earlier.
        const auto before = Opened.size();
        for (int i = 0; i < missions; ++i)
        {
            // The mission's signal goes out before the load, so that the count is up to date when
            // the return to the main menu is judged by it.
            World.Bus.Send(CUpdatePerkPopUpCooldownSignal(withPerks));
            LoadMainMenu();
            Queue.RunAll();
        }
        return static_cast<int>(Opened.size() - before);
    }

    // Perks start unlocked. The test for locked perks takes the id out and puts it back to switch
    // the condition while the handler runs.
    CFakeUnlocks Unlocks{{EUnlockConditionId::PerkUnlock}};
    CPerksPopUpMenuHandler& Handler;
};

// The length of the list is also the number of missions played: {1, 0, 1, 0, 1} means five
// missions, with a pop-up after the first, third and fifth.
struct SPerksFrequencyCase
{
    int Variant;
    std::vector<int> ShownAfterEachMission;
};

class CPerksPopUpFrequencyTest : public CPerksPopUpMenuHandlerTest, public testing::WithParamInterface<SPerksFrequencyCase>
{
};

TEST_P(CPerksPopUpFrequencyTest, TheVariantSetsHowManyMissionsWithoutPerksComeBetweenPopUps)
{
    SetVariant(GetParam().Variant);
    std::vector<int> shown;
    for (std::size_t i = 0; i < GetParam().ShownAfterEachMission.size(); ++i)
    {
        shown.push_back(Play(1));
    }
    EXPECT_EQ(shown, GetParam().ShownAfterEachMission);
    // Under the variant that shows nothing Opened stays empty, and back() on an empty vector is
    // undefined.
    if (!Opened.empty())
    {
        EXPECT_EQ(Opened.back(), EMenuId::PerksPopUpMenu);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, CPerksPopUpFrequencyTest,
                         testing::Values(SPerksFrequencyCase{0, {1, 0, 0, 0, 1, 0, 0, 0, 1}}, // baseline: the first, then every fourth
                                         SPerksFrequencyCase{1, {1, 0, 1, 0, 1}},             // frequent: every second
                                         SPerksFrequencyCase{2, {1, 1, 1}},                   // always
                                         SPerksFrequencyCase{3, {0, 0, 0, 0, 0}},             // never
                                         SPerksFrequencyCase{9, {1, 0, 0, 0, 1}}));           // unknown: as baseline

TEST_F(CPerksPopUpMenuHandlerTest, WhilePerksAreLockedTheCountHoldsAndNothingIsQueued)
{
    // Variant 2 shows a pop-up after each mission, so a result of 0 can only come from the lock.
    SetVariant(2);
    Unlocks.Unlocked.erase(EUnlockConditionId::PerkUnlock);
    EXPECT_EQ(Play(3), 0);
    // Three missions were reported, yet the cooldown still has its starting value: missions played
    // under the lock are not counted. That is why the first one after unlocking brings the pop-up
    // at once.
    EXPECT_EQ(Handler.CurrentCooldown(), CPerksPopUpMenuHandler::StartPopUpCooldown);
    Unlocks.Unlocked.insert(EUnlockConditionId::PerkUnlock);
    EXPECT_EQ(Play(1), 1);
    ASSERT_EQ(Queue.ActionsToExecute(), 0);
}

TEST_F(CPerksPopUpMenuHandlerTest, APerkThatRanOutInTheLastMissionRemindsAtOnceAndRestartsTheCount)
{
    SetVariant(0);
    EXPECT_EQ(Play(1), 1);
    // With perks, and none of them left active at the return: reminded whatever the count.
    EXPECT_EQ(Play(1, true), 1);
    EXPECT_EQ(Handler.CurrentCooldown(), CPerksPopUpMenuHandler::BaselinePopUpCooldown);
    // Three quiet returns and then a pop-up show that the count began again at the reminder. Had
    // it run on from the first pop-up, the perks mission would be the first of the four and the
    // pop-up would fall on the third of these returns.
    EXPECT_EQ(Play(3), 0);
    EXPECT_EQ(Play(1), 1);
}

// Daily rewards

class CDailyRewardsPopUpHandlerTest : public CPopUpHandlerTest
{
protected:
    CDailyRewardsPopUpHandlerTest() : Handler(AddHandler<CDailyRewardsPopUpHandler>())
    {
        Handler.Inject(World.Get<CConnectionStatusProvider>(), User.DailyRewards(), Queue, Modes, Menus, World.Bus, &Debug);
        Handler.Initialize();
        // The config switch and the completed missions are in place before a test loads its first
        // menu, so what remains to decide is the connection, the mode and the claim.
        World.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "true";
        CompleteMissions(15);
    }
    // The current mode is switched before the load is announced, so a handler that asks Modes
    // during the signal already finds the main menu there.
    void EnterMainMenu()
    {
        Modes.Current = std::make_shared<CMainMenuGameMode>();
        LoadMainMenu();
    }

    CFakeGameModes Modes{nullptr};
    MorvikTest::CFakeMenus Menus;
    CDailyRewardsPopUpHandler& Handler;
};

TEST_F(CDailyRewardsPopUpHandlerTest, AWaitingRewardOpensTheCalendarOnTheMainMenuOnceTheServerIsThere)
{
    // Offline: nothing waits, as claims need the server.
    EnterMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    // No main menu is loaded again here: the server's arrival alone has to queue the calendar for
    // a player who is already on the menu.
    World.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
    World.Bus.Send(CServerTimeInitializedSignal());
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    EXPECT_EQ(Queue.Actions[0]->Priority(), CDailyRewardsPopUpHandler::PopUpPriority);
    Queue.RunAll();
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::DailyRewardsMenu});
    // Claimed today: no more.
    User.DailyRewards().ClaimReward(User.DailyRewards().GetNextUnclaimedReward()->Day());
    EnterMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
}

TEST_F(CDailyRewardsPopUpHandlerTest, OneOpeningWaitsAtATimeAndLooksAgainWhenItsTurnComes)
{
    EnterMainMenu();
    // The server comes after the main menu: its connection, then its clock, each ask again.
    World.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
    World.Bus.Send(CServerTimeInitializedSignal());
    EnterMainMenu();
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    // Its turn comes while the calendar is open: the open signal, a toggle, would close it.
    Menus.ActiveIds = {static_cast<std::int32_t>(EMenuId::DailyRewardsMenu)};
    Queue.RunAll();
    EXPECT_TRUE(Opened.empty());
    // Queued again, and today's gift claimed before its turn: nothing opens.
    Menus.ActiveIds.clear();
    EnterMainMenu();
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    // The claim falls between queueing and running, so the action has to check for a waiting
    // reward itself. GetNextUnclaimedReward is dereferenced, which needs a reward still to be
    // claimed at this point.
    User.DailyRewards().ClaimReward(User.DailyRewards().GetNextUnclaimedReward()->Day());
    Queue.RunAll();
    EXPECT_TRUE(Opened.empty());
    // An action that opens nothing must clear the queued mark as well. Left set, it would report a
    // waiting action while the queue is empty.
    EXPECT_FALSE(Handler.IsShowActionQueued());
}

TEST_F(CDailyRewardsPopUpHandlerTest, NothingOutsideTheMainMenuOrWithPopUpsOff)
{
    World.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
    Modes.Current = std::make_shared<CGamePlayMode>(CGamePlayMode::SData{});
    World.Bus.Send(CGameModeLoadedSignal(Modes.Current));
    World.Bus.Send(CServerTimeInitializedSignal());
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    // The server and its clock are already there, so on this visit to the main menu the debug
    // switch is what keeps the queue empty.
    Debug.SetShowPopUps(false);
    EnterMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
}

} // namespace PopUpHandlersTests
