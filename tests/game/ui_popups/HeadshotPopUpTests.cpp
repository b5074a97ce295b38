#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/ETutorialType.h"
#include "services/ads/AdSignals.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/headshot/HeadshotEventPopUpHandler.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "PopUpHandlerFixture.h"

namespace PopUpHandlersTests
{

class CHeadshotEventPopUpHandlerTest : public CPopUpHandlerTest
{
protected:
    CHeadshotEventPopUpHandlerTest() : Handler(AddHandler<CHeadshotEventPopUpHandler>())
    {
        Handler.Inject(Event(), User.GlobalVariables(), Queue, Tutorials, Modes, World.Remote, World.Bus, &Debug);
        Handler.Initialize();
        // The first layout: after missions only results that wait for the player bring the menu up.
        World.Remote.Overrides[ERemoteConfigKey::HeadshotManiaEvent2Variant] = "false";
    }
    CHeadshotManiaEventHandler& Event() { return World.Get<CHeadshotManiaEventHandler>(); }
    /// Ten missions open the event; the handler's next working frame starts it.
    void StartEvent()
    {
        CompleteMissions(10);
        Event().Tick(1);
        ASSERT_EQ(Event().HeadshotMania().GetEventState(), EHeadshotManiaEventState::Active);
    }
    /// The main menu loads and its queue runs; answers the event menus opened by it.
    long ArriveInMainMenu()
    {
        Modes.Current = std::make_shared<CMainMenuGameMode>();
        LoadMainMenu();
        Queue.RunAll();
        return std::count(Opened.begin(), Opened.end(), EMenuId::HeadshotEventMenu);
    }

    CFakeTutorials Tutorials;
    CFakeGameModes Modes{nullptr};
    CHeadshotEventPopUpHandler& Handler;
};

TEST_F(CHeadshotEventPopUpHandlerTest, TheEventOpensOnceOnArrivalAndAfterMissionsOnlyWithResultsPending)
{
    // Before ten missions the event is not the player's yet.
    EXPECT_EQ(ArriveInMainMenu(), 0);
    StartEvent();
    EXPECT_EQ(ArriveInMainMenu(), 1);
    ASSERT_EQ(Queue.ActionsToExecute(), 0);
    EXPECT_EQ(ArriveInMainMenu(), 1);
    Event().HeadshotMania().SetEventState(EHeadshotManiaEventState::PendingResults);
    EXPECT_EQ(ArriveInMainMenu(), 2);
    // While the player waits in the queue for the next event nothing opens.
    Event().HeadshotMania().SetEventState(EHeadshotManiaEventState::InQueue);
    EXPECT_EQ(ArriveInMainMenu(), 2);
}

TEST_F(CHeadshotEventPopUpHandlerTest, TheEventsTutorialTakesThePlaceOfTheOpeningPopUpAndAQueuedOneOpensOnlyOnTheMainMenu)
{
    StartEvent();
    World.Bus.Send(CTutorialCompletedSignal(ServerData::ETutorialType::HeadshotEvent));
    EXPECT_EQ(ArriveInMainMenu(), 0);

    Event().HeadshotMania().SetEventState(EHeadshotManiaEventState::PendingResults);
    Modes.Current = std::make_shared<CMainMenuGameMode>();
    LoadMainMenu();
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    EXPECT_EQ(Queue.Actions[0]->Priority(), CHeadshotEventPopUpHandler::PopUpPriority);
    Modes.Current = std::make_shared<CGamePlayMode>(CGamePlayMode::SData{});
    Queue.RunAll();
    EXPECT_TRUE(Opened.empty());
}

TEST_F(CHeadshotEventPopUpHandlerTest, AnAdvertHoldsThePopUpBackUntilItEndsWhetherItSucceededOrFailed)
{
    StartEvent();
    for (const bool succeeded : {false, true})
    {
        SCOPED_TRACE(succeeded ? "succeeded" : "failed or closed");
        Opened.clear();
        Event().HeadshotMania().SetEventState(EHeadshotManiaEventState::PendingResults);
        World.Bus.Send(Tessaro::CAdStartedSignal(nullptr, Tessaro::EAdUnit::Interstitial));
        EXPECT_EQ(ArriveInMainMenu(), 0) << "nothing opens over an advert";
        if (succeeded)
        {
            World.Bus.Send(
                Tessaro::CAdSucceededSignal(nullptr, nullptr, Tessaro::EAdSuccessType::Standard, Tessaro::EAdUnit::Interstitial));
        }
        else
        {
            World.Bus.Send(Tessaro::CAdFailedSignal(Tessaro::EEditorFailReason::Closed, nullptr, nullptr, Tessaro::EAdUnit::Interstitial));
        }
        Queue.RunAll();
        EXPECT_EQ(std::count(Opened.begin(), Opened.end(), EMenuId::HeadshotEventMenu), 1)
            << "the held-back pop-up comes once the advert is over";
    }
}

TEST_F(CHeadshotEventPopUpHandlerTest, ARunningTutorialHoldsThePopUpBackUntilTheNextChanceAfterIt)
{
    StartEvent();
    Tutorials.Running = true;
    EXPECT_EQ(ArriveInMainMenu(), 0) << "nothing opens over a tutorial";
    Tutorials.Running = false;
    // The wish is kept: the map's tab coming up again once the tutorial is over brings it.
    World.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    Queue.RunAll();
    EXPECT_EQ(std::count(Opened.begin(), Opened.end(), EMenuId::HeadshotEventMenu), 1);
}

TEST_F(CHeadshotEventPopUpHandlerTest, InTheSecondLayoutAMissionBringsTheEventBackOnARankChangedByTheRemoteFrequencyRule)
{
    World.Remote.Overrides.erase(ERemoteConfigKey::HeadshotManiaEvent2Variant);
    StartEvent();
    EXPECT_EQ(ArriveInMainMenu(), 1) << "the opening pop-up";
    auto& event = Event().HeadshotMania();
    const auto& player = event.Leaderboard().PlayerPosition();
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(event.PersonalRewards().CanClaimRewardTier(event.PersonalRewards().CurrentTier())) << "no milestone due yet";
    auto& seen = User.GlobalVariables();
    // The rank moves and is reported as the event does after a mission's headshots.
    const auto moveRank = [&](int by)
    {
        player->SetPosition(player->Position() + by);
        World.Bus.Send(CHeadshotEventPlayerKillsChangedSignal(player->HeadshotCount(), player->HeadshotCount()));
    };

    // The baseline: the screen comes back whenever the rank differs from the one it showed last.
    seen.SetVariable(ServerData::EGlobalVariable::HeadshotEvent2PlayerPosition, player->Position());
    EXPECT_EQ(ArriveInMainMenu(), 1) << "the rank the screen showed last";
    moveRank(1);
    EXPECT_EQ(ArriveInMainMenu(), 2) << "a new rank";

    // Three changes of rank since the screen was last open, counted from the first rank seen after it.
    World.Remote.Overrides[ERemoteConfigKey::HeadshotManiaPopUpFrequencyVariant] = "1";
    World.Bus.Send(OrvaneEngine::CMenuOpenEndSignal(static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu)));
    moveRank(0);
    for (int change = 1; change <= CHeadshotEventPopUpHandler::RequiredPositionChanges; ++change)
    {
        moveRank(change % 2 == 0 ? -1 : 1);
        const long expected = change < CHeadshotEventPopUpHandler::RequiredPositionChanges ? 2 : 3;
        EXPECT_EQ(ArriveInMainMenu(), expected) << change << " changes";
    }
    // Opening the screen starts the count again.
    World.Bus.Send(OrvaneEngine::CMenuOpenEndSignal(static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu)));
    moveRank(0);
    moveRank(1);
    EXPECT_EQ(ArriveInMainMenu(), 3);

    // A milestone due brings it back under either rule.
    World.Bus.ProcessTask(CAddHeadshotManiaHeadshotCountRequest(event.PersonalRewards().GetMaxCountKillsForTier(1)));
    ASSERT_TRUE(event.PersonalRewards().CanClaimRewardTier(event.PersonalRewards().CurrentTier()));
    EXPECT_EQ(ArriveInMainMenu(), 4);
}

} // namespace PopUpHandlersTests
