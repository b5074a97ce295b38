#include "engine/translation/ITranslation.h"
#include "data/values/ETutorialType.h"
#include "services/ads/AdSignals.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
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

} // namespace PopUpHandlersTests
