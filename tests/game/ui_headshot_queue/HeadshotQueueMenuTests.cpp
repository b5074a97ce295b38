/*
 * Drives the queue menu through a simulated player, checking what it shows and which skips,
 * finishes and menu requests come out of it. The fixture tests first put the player's event in the
 * queue, go online and open the menu, then move the device clock, tap buttons or change the
 * connection. Message bus listeners in the fixture record menu requests, queue finishes and
 * adverts, and the tests compare these with the event's state. Which side sees the end of the
 * queue first, the handler or the menu, depends on the order in which a test advances the clock,
 * works the handler and runs frames.
 */
#include "game/ui/headshot/queue/HeadshotQueueMenu.h"

#include "platform/core/DeviceClock.h"
#include "platform/scene/Object.h"
#include "platform/ui/events/Slider.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace HeadshotQueueMenuTests
{
namespace
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::CHeadshotManiaConfig;
using ServerData::EValueEntity;

// Takes the source by value, so the suspended coroutine holds its own share of it until the test
// sets a result.
CTask<CPlayAdResponse> AnswerAdvert(std::shared_ptr<CCompletionSource<CPlayAdResponse>> response)
{
    co_return co_await response->Wait();
}

/// The shipped queue menu over the base scene, with the player's event run by its own handler through an event and
/// into the queue after it, and adverts that wait for the test's answer.
class CHeadshotQueueMenuTest : public CGameUiTest
{
protected:
    // Length of the queue given to the config in SetButtonsVariant. The clock steps and expected
    // texts build on it: 10 * 60 = 600 seconds, shown as "10m 0s" at the start.
    static constexpr int QueueMinutes = 10;

    CHeadshotQueueMenuTest()
    {
        // The two bar sprites get 20 in the first and third components of the last argument, the
        // other two get zeros. Sprites are registered here before the scene is loaded further
        // down.
        for (const char* sprite : {"radar", "search", "bar_groove", "bar_fill"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("headshot/queue/") + sprite,
                                       ContentPath(std::string("layouts/headshot/queue/sprites/") + sprite + ".svg"),
                                       std::string(sprite).starts_with("bar") ? vec4(20, 0, 20, 0) : vec4(0));
        }
        TestSupport::AddSpriteFile(Ui.Sprites(), "icons/ad", ContentPath("icons/ad.svg"));
        TestSupport::AddSpriteFile(Ui.Sprites(), "icons/no_connection", ContentPath("icons/no_connection.svg"));
        // The manager routes the event menu to its first layout, which this scene does not have: what the queue asks
        // for is seen in the requests, and the manager's complaint that it cannot make it is expected.
        Player.Remote.Overrides[ERemoteConfigKey::HeadshotManiaEvent2Variant] = "false";
        LoadMenuScene({{EMenuId::HeadshotQueueMenu, "headshot/queue/headshot_queue_menu"}});
        // Records the test's own Open() requests too, so a test either expects HeadshotQueueMenu
        // in the list or clears it before the step it checks.
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Opened.push_back(signal.MenuId); });
        Player.Bus.Subscribe<CHeadshotEventQueueFinishSignal>([this](const CHeadshotEventQueueFinishSignal&) { ++QueueFinishes; });
        // Notes the placement at once but leaves the answer pending on HeldAdvert, so a test can
        // look at the state while the advert is still running. Requests share that one source, and
        // a second advert would show as a second placement.
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this](const CPlayAdRequest& request, CCancellationToken)
            {
                Placements.push_back(request.Placement);
                return AnswerAdvert(HeldAdvert);
            });
    }

    // The variant lives in process-wide config, so it is put back to 2 for whichever test runs
    // next.
    ~CHeadshotQueueMenuTest() override { SetButtonsVariant(2); }
    void TearDown() override
    {
        // Drops the expected complaint about the event menu before the base class tears down.
        Errors.Forget("No menu reference with id 18");
        CGameUiTest::TearDown();
    }

    CHeadshotManiaEventHandler& Handler() { return Player.Get<CHeadshotManiaEventHandler>(); }
    CHeadshotManiaFakeEvent& Event() { return Player.Get<CUserFakeEvents>().HeadshotMania(); }
    CHeadshotQueueMenu& Menu() { return Find<CHeadshotQueueMenu>(); }
    /// One working frame of the event's handler.
    void Work() { Handler().Tick(Frame += CHeadshotManiaEventHandler::EventRefreshRateInFrames); }
    /// Skip buttons 0 gold only, 1 advert only, 2 both: the timing is the whole process's.
    static void SetButtonsVariant(int variant) { ServerData::CHeadshotManiaConfig().SetupAbTest(QueueMinutes, 1800, variant); }

    /// Ten missions start an event; its end and a claimed prize put it in the queue.
    void EnterQueue()
    {
        // Each state change below needs a Work() after its cause, because the handler moves the
        // event on in its own working frames.
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 10);
        Work();
        ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
        // Skips the whole length of the active state, so the next Work() finds the event over.
        Platform::CDeviceClock::Advance(std::chrono::seconds(Event().CurrentStateTotalDurationInSeconds()));
        Work();
        Player.Bus.Send(CFakeEventRewardsClaimedSignal());
        Work();
        ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::InQueue);
        // Comes last, which means a test wanting another variant has to call SetButtonsVariant
        // after EnterQueue, or its choice is overwritten here.
        SetButtonsVariant(2);
    }
    void GoOnline() { Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected)); }
    // Runs 0.6 seconds after the request so the menu has finished opening; tests check for the
    // Opened state and tap buttons straight afterwards.
    void Open()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::HeadshotQueueMenu));
        Seconds(0.6f);
    }
    void Close()
    {
        Player.Bus.Send(CCloseMenuSignal(EMenuId::HeadshotQueueMenu));
        Seconds(0.5f);
    }
    /// Moves the device clock on and lets the handler and the screen see it.
    void Pass(std::int64_t seconds)
    {
        // The clock moves first, then the handler works, then the screen gets its frames. At the
        // end of the queue this lets the handler move the event on before the menu reacts; tests
        // that need the menu to notice first advance the clock themselves.
        Platform::CDeviceClock::Advance(std::chrono::seconds(seconds));
        Work();
        Frames(2);
    }
    // Adds to whatever gold the player already has, so tests read the balance after this call and
    // compare against that.
    void OwnGold(int count)
    {
        Player.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::None, "",
                                              ServerData::CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, count)));
    }
    std::string TimeText() { return Menu().Object().FindPath("Table/Countdown/Time")->RequireComponent<CUiComponentText>().Text(); }
    // Checks the whole parent chain, so a button under a hidden parent counts as not shown.
    bool Shown(CUiBuyButton& button) { return button.Object().ActiveInHierarchy(); }
    // Runs no frames of its own between the taps, so the second press comes before the menu has
    // had time to settle after the first.
    void TapTwice(CUiBuyButton& button)
    {
        Tap(WindowCentre(button.Object()));
        Tap(WindowCentre(button.Object()));
        Frames(2);
    }

    // Frame number passed to the handler. Work() steps it by the full refresh interval, so a
    // single call is enough to reach a working frame.
    std::int64_t Frame = 0;
    std::vector<EMenuId> Opened;
    int QueueFinishes = 0;
    std::vector<ServerData::EAdPlacement> Placements;
    // Stays unanswered until a test calls SetResult, which is what keeps an advert running.
    std::shared_ptr<CCompletionSource<CPlayAdResponse>> HeldAdvert = std::make_shared<CCompletionSource<CPlayAdResponse>>();
};

// Runs the same fixture and scene in the larger window.
class CLargeHeadshotQueueMenuTest : public CLargeWindow<CHeadshotQueueMenuTest>
{
};

} // namespace

TEST_F(CLargeHeadshotQueueMenuTest, ItsTextsFitTheLargerWindow)
{
    EnterQueue();
    GoOnline();
    Open();
    ExpectTextsFit(Menu().Object());
    Shot("headshot_queue_large");
}

TEST_F(CHeadshotQueueMenuTest, OnlineItFollowsThePlaceAndTheTimeAndTheGoldPriceFallsWithTheQueue)
{
    EnterQueue();
    GoOnline();
    Open();
    auto& menu = Menu();
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    // With the full queue still ahead the price is at its maximum and the bar is empty, since
    // progress measures the part already passed.
    EXPECT_EQ(menu.GetHardCurrencySkipPriceValue(), CHeadshotManiaConfig::MaxHcSkipQueuePrice);
    EXPECT_FLOAT_EQ(menu.ProgressSlider().NormalizedValue(), 0);
    EXPECT_NE(menu.QueuePositionText().Text().find(std::to_string(Event().InitialQueuePosition())), std::string::npos);
    EXPECT_NE(TimeText().find("10m 0s"), std::string::npos) << TimeText();
    EXPECT_TRUE(Shown(menu.HardCurrencySkipButton()));
    EXPECT_TRUE(Shown(menu.AdSkipButton()));
    ExpectTextsFit(menu.Object());
    Shot("headshot_queue_start");

    // Half the queue later: half the price, the bar half full, the place half the way down.
    Pass(QueueMinutes * 60 / 2);
    EXPECT_EQ(menu.GetHardCurrencySkipPriceValue(), 100);
    // The place in the queue is a whole number, so its share of the start may miss an exact half
    // slightly; the tolerance covers that.
    EXPECT_NEAR(menu.ProgressSlider().NormalizedValue(), 0.5f, 0.002f);
    EXPECT_NE(menu.QueuePositionText().Text().find(std::to_string(Event().QueuePosition())), std::string::npos);
    EXPECT_NE(TimeText().find("5m 0s"), std::string::npos) << TimeText();
    // In the last moments the price never drops below one piece of gold.
    Pass(QueueMinutes * 60 / 2 - 1);
    // 599 of 600 seconds have passed. At 100 gold for 300 seconds, the last second would cost
    // about a third of a piece, so the lower limit of 1 applies.
    EXPECT_EQ(menu.GetHardCurrencySkipPriceValue(), 1);
    // A device clock turned back a day leaves the queue's end far off: the skip still costs the full price, no more.
    Pass(-24 * 60 * 60);
    // Some 86401 seconds now remain of a 600 second queue. A price in plain proportion would be
    // far above the maximum, so this checks the upper limit.
    EXPECT_EQ(menu.GetHardCurrencySkipPriceValue(), CHeadshotManiaConfig::MaxHcSkipQueuePrice);
}

TEST_F(CHeadshotQueueMenuTest, TheRemoteVariantPicksTheSkipsAndOfflineThereIsNoneAndNoTime)
{
    EnterQueue();
    GoOnline();
    struct SCase
    {
        int Variant;
        bool Online;
        bool Gold;
        bool Advert;
    };
    // The first three cases go through the variants online. The last repeats variant 2, which
    // offers both skips, so their absence there comes from being offline alone.
    for (const SCase& c :
         {SCase{0, true, true, false}, SCase{1, true, false, true}, SCase{2, true, true, true}, SCase{2, false, false, false}})
    {
        SCOPED_TRACE(testing::Message() << "variant " << c.Variant << (c.Online ? " online" : " offline"));
        // Variant and connection are both set before Open(), so the menu meets them while opening;
        // changes under an open menu are tested separately.
        SetButtonsVariant(c.Variant);
        Player.Bus.Send(CConnectionStatusRefreshSignal(c.Online ? EConnectionStatus::ServerConnected : EConnectionStatus::Offline));
        Open();
        auto& menu = Menu();
        EXPECT_EQ(Shown(menu.HardCurrencySkipButton()), c.Gold);
        EXPECT_EQ(Shown(menu.AdSkipButton()), c.Advert);
        EXPECT_EQ(menu.Countdown().Object().ActiveInHierarchy(), c.Online);
        EXPECT_EQ(menu.Object().FindPath("Table/NoConnection")->ActiveSelf(), !c.Online);
        if (!c.Online)
        {
            EXPECT_FLOAT_EQ(menu.ProgressSlider().NormalizedValue(), 0);
            // Offline the position text carries the no-connection icon.
            EXPECT_NE(menu.QueuePositionText().Text().find("icons/no_connection"), std::string::npos);
            ExpectTextsFit(menu.Object());
            Shot("headshot_queue_offline");
            // Offline the close disc still leaves.
            Tap(WindowCentre(*menu.Object().FindPath("Table/HeadshotQueueClose")));
            Seconds(0.5f);
            EXPECT_EQ(menu.State(), EMenuState::Closed);
        }
        else
        {
            // Closes the menu so that the next case goes through a fresh opening with its own
            // variant.
            Close();
        }
    }
}

TEST_F(CHeadshotQueueMenuTest, TheTableFollowsTheConnectionWhileOpen)
{
    EnterQueue();
    GoOnline();
    Open();
    auto& menu = Menu();
    // The menu stays open from here on, so the changes below come from its reaction to the signal
    // and not from opening again.
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    Frames(2);
    EXPECT_FALSE(menu.Countdown().Object().ActiveInHierarchy());
    EXPECT_TRUE(menu.Object().FindPath("Table/NoConnection")->ActiveSelf());
    EXPECT_FALSE(Shown(menu.HardCurrencySkipButton()));
    EXPECT_FALSE(Shown(menu.AdSkipButton()));
    GoOnline();
    Frames(2);
    EXPECT_TRUE(menu.Countdown().Object().ActiveInHierarchy());
    EXPECT_FALSE(menu.Object().FindPath("Table/NoConnection")->ActiveSelf());
    EXPECT_TRUE(Shown(menu.HardCurrencySkipButton()));
    // Going offline and back must not register a second time callback, or the end of the queue
    // would be handled twice.
    EXPECT_EQ(menu.Countdown().TimeCallbackCount(), 1u);
}

TEST_F(CHeadshotQueueMenuTest, TheGoldSkipPaysOnceUnderADoubleTapAndStartsTheNextEvent)
{
    EnterQueue();
    GoOnline();
    OwnGold(500);
    const int gold = Player.Count(EValueEntity::HardCurrency);
    Open();
    // Read before the tap, because the price falls as the queue runs and the menu is closed
    // afterwards.
    const int price = Menu().GetHardCurrencySkipPriceValue();

    TapTwice(Menu().HardCurrencySkipButton());
    Seconds(0.5f);
    // A second charge from the double tap would leave less than gold - price.
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), gold - price);
    EXPECT_EQ(QueueFinishes, 1);
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
    // The single entry is the test's own Open() request.
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::HeadshotQueueMenu}) << "a skip asks for no other menu";
}

TEST_F(CHeadshotQueueMenuTest, ASkipIsNotChargedOnceTheEventHasLeftTheQueue)
{
    EnterQueue();
    GoOnline();
    OwnGold(500);
    const int gold = Player.Count(EValueEntity::HardCurrency);
    Open();
    // The next event starts before the press reaches the button (drawn a frame earlier, still showing).
    Event().SetEventState(EHeadshotManiaEventState::Active);
    // Invokes the click directly instead of tapping, with no frame since the state change, so the
    // menu has not yet hidden the button. The guard has to be in the click handling itself, which
    // must look at the event's current state.
    Menu().HardCurrencySkipButton().InvokeClickAction(false);
    Menu().AdSkipButton().InvokeClickAction(false);
    Frames(2);
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), gold);
    EXPECT_TRUE(Placements.empty());
    EXPECT_EQ(QueueFinishes, 0);
    // And the screen takes the buttons away.
    EXPECT_FALSE(Shown(Menu().HardCurrencySkipButton()));
    EXPECT_FALSE(Shown(Menu().AdSkipButton()));
}

TEST_F(CHeadshotQueueMenuTest, TheAdvertSkipPlaysOneAdvertUnderADoubleTapAndSkipsOnceItEnds)
{
    EnterQueue();
    GoOnline();
    Open();
    TapTwice(Menu().AdSkipButton());
    // The advert is still unanswered here, so one placement after two taps shows that the second
    // tap asked for nothing while the first was pending.
    ASSERT_EQ(Placements, std::vector<ServerData::EAdPlacement>{ServerData::EAdPlacement::HeadshotEventQueueSkip});
    EXPECT_EQ(QueueFinishes, 0);
    // Ends the advert with a positive answer; the queue finishes only after this, as the zero
    // count above shows.
    HeldAdvert->SetResult(CPlayAdResponse(true));
    Seconds(0.5f);
    EXPECT_EQ(QueueFinishes, 1);
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
}

TEST_F(CHeadshotQueueMenuTest, TheQueueRunningOutWhileOpenHandsOverToTheEventMenuOnceHoweverOftenItWasOpened)
{
    EnterQueue();
    GoOnline();
    // Three openings and closings would leave extra callbacks behind if closing did not remove
    // them. The count has to go 1, 0 each time, so that the final opening finishes the queue once.
    for (int i = 0; i < 3; ++i)
    {
        Open();
        EXPECT_EQ(Menu().Countdown().TimeCallbackCount(), 1u);
        Close();
        EXPECT_EQ(Menu().Countdown().TimeCallbackCount(), 0u);
    }
    Open();
    // Forgets the four requests made by Open(), so what remains is what the menu asks for itself.
    Opened.clear();
    // The screen's countdown sees the end before the handler's next working frame: the menu finishes the queue.
    Platform::CDeviceClock::Advance(std::chrono::seconds(QueueMinutes * 60));
    Seconds(1.0f);
    EXPECT_EQ(QueueFinishes, 1);
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::HeadshotEventMenu});
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
}

TEST_F(CHeadshotQueueMenuTest, WhenTheEventLeftTheQueueFirstOnlyTheEventMenuIsAskedFor)
{
    EnterQueue();
    GoOnline();
    Open();
    Opened.clear();
    // Pass() works the handler before the screen's frames, so the event is already Active when the
    // menu sees the time run out.
    Pass(QueueMinutes * 60);
    ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    Seconds(0.5f);
    // The menu sends no finish signal for a queue the event has already left, but it still closes
    // the gap by asking for the event menu.
    EXPECT_EQ(QueueFinishes, 0);
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::HeadshotEventMenu});
}

TEST_F(CHeadshotQueueMenuTest, AClockJumpPastTheQueuesEndHandsOverToTheEventMenuOnce)
{
    EnterQueue();
    GoOnline();
    Open();
    Opened.clear();
    // Far past the end in one step: the countdown never counts through its last second.
    Platform::CDeviceClock::Advance(std::chrono::seconds(QueueMinutes * 60 + 30));
    // The screen gets its frames before the handler works, and both see a time 30 seconds past the
    // end. Whichever of them moves the event on, the event menu must be requested once.
    Frames(2);
    Work();
    Seconds(0.5f);
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::HeadshotEventMenu});
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
}

// Needs no fixture, as QueueProgress is called on the class with plain numbers.
TEST(HeadshotQueueProgress, IsTheShareOfTheQueuePassedAndAQueueStartingAtZeroIsFull)
{
    struct SCase
    {
        int Initial;
        int Position;
        float Progress;
    };
    // Progress is (initial - position) / initial, kept within 0 and 1: place 150 of 100 gives 0
    // instead of -0.5, and -5 gives 1 instead of 1.05. A start of zero or below gives 1, with no
    // division by it. From 3 to 1 the expected value is 0.667, not 0.66667; EXPECT_FLOAT_EQ allows
    // only a few units in the last place, so the result has to be rounded to thousandths.
    for (const SCase& c : {SCase{2400, 2400, 0}, SCase{2400, 1200, 0.5f}, SCase{2400, 0, 1}, SCase{3, 1, 0.667f}, SCase{100, 150, 0},
                           SCase{100, -5, 1}, SCase{0, 0, 1}, SCase{-4, 3, 1}})
    {
        SCOPED_TRACE(testing::Message() << c.Initial << " to " << c.Position);
        EXPECT_FLOAT_EQ(CHeadshotQueueMenu::QueueProgress(c.Initial, c.Position), c.Progress);
    }
}

TEST_F(CHeadshotQueueMenuTest, ASavedQueueStartingAtPlaceZeroShowsAFullBarAndLogs)
{
    EnterQueue();
    GoOnline();
    // Overwrites the event's places after it has entered the queue, giving the menu a start of
    // zero to divide by.
    Event().SetInitialQueuePosition(0);
    Event().SetQueuePosition(0);
    // Created after the setup and before Open(), so warnings from entering the queue are not
    // counted.
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    Open();
    EXPECT_FLOAT_EQ(Menu().ProgressSlider().NormalizedValue(), 1);
    // Opening runs many frames, yet one line is expected, so the warning must not repeat with each
    // refresh.
    EXPECT_EQ(warnings.Lines().size(), 1u);
    Close();
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
}

} // namespace HeadshotQueueMenuTests
