/*
 * Runs the live event tray icon through a server schedule and checks which event it shows, its
 * look, timer plate, badge, progress bar and what a tap does. ServerEvent builds an instance
 * around a start time, Serve hands the schedule to the player's model, and Later moves the clocks
 * and ticks that model before the icon is read. GainPoints and SetConnection reach the icon over
 * the bus, and the fixture records the signals that come back. Derived fixtures reuse the same map
 * without a connection, or with the tutorial pointers laid over it, where the pointers' rectangles
 * are compared with the icon and its plate.
 */
#include "game/ui/tray/events/LiveEventTrayIcon.h"

#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/text/UiText.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuSignals.h"
#include "engine/time/UnixTime.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/tutorial/processes/BaseLiveEventTutorialProcess.h"
#include "game/tutorial/processes/HeadshotEventTutorialProcess.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/tray/events/HeadshotEventTrayIcon.h"
#include "game/ui/tray/events/LiveEventTrayIconProgressFill.h"
#include "game/ui/tray/events/LiveEventTrayIconTimer.h"
#include "game/ui/tray/events/LiveEventTrayIconVisual.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace LiveEventTrayIconTests
{

using namespace GameUiTests;
using namespace Morvik;
using namespace ServerData;
using MorvikTest::Day;
using MorvikTest::Hour;

// The player world's own starting moment, so schedules written as offsets from it match the clock
// the icon counts on.
constexpr std::int64_t Now0 = MorvikTest::CPlayerWorld::StartUnixMs;
// The markup in front of a running countdown; the offline and finished texts carry other sprites.
constexpr const char* Clock = "<sprite name=\"icons/clock\"> ";

/// An instance as the server schedules it: announced two days ahead, a week long, three days of last chance.
CLiveEventDto ServerEvent(ELiveEvent kind, std::int64_t start, std::vector<int> points = {100, 250, 500}, int unlock = 25)
{
    std::vector<CLiveEventProgressRewardDto> rewards;
    // The thresholds are kept in the order given, neither sorted nor checked, so a test can build
    // a faulty list such as 100, 250, 250 on purpose.
    for (const int required : points)
    {
        rewards.emplace_back(required, std::make_shared<CConstantRewardGeneratorDto>(
                                           std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 100)));
    }
    // The four times are announcement, start, end and the close of the last chance. A start 26
    // hours ahead puts the announcement 22 hours in the past, so that event is announced but not
    // running.
    return CLiveEventDto(kind, 0, unlock, start - 2 * Day, start, start + 7 * Day, start + 10 * Day, std::move(rewards));
}

/// The main menu's map with its tray column, 25 missions won, the live events switched on and the server's clock known.
class CLiveEventTrayIconTest : public CGameUiTest
{
protected:
    /// With the tutorials' pointers the map has them over it, as the base scene's screen does.
    explicit CLiveEventTrayIconTest(bool connect = true, bool withTutorialPointers = false)
    {
        // The tray's rifle promotion shows the chapter's rifle, as it does in the game.
        AddRiflePictures();
        LoadMainMenuScene(withTutorialPointers ? AddTutorialPointers() : "");
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Opened.push_back(signal.MenuId); });
        // The holiday event opens the contracts menu through a signal of its own, so its taps land
        // in this list and not in Opened.
        Player.Bus.Subscribe<COpenContractsMenuSignal>([this](const COpenContractsMenuSignal& signal)
                                                       { ContractsOpened.push_back({signal.ContractType, signal.IsLiveEventGoto}); });
        Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([this](const OrvaneEngine::CSignalTooltip& signal)
                                                           { Tooltips.push_back(signal.Content); });
        Player.Bus.Subscribe<CBlacklistTutorialTrayIconOfflineSignal>([this](const CBlacklistTutorialTrayIconOfflineSignal&)
                                                                      { ++OfflineSignals; });
        // The override is in place before the fetched signal, so a listener that reads the switch
        // on that signal finds it on.
        Player.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
        Player.Bus.Send(CRemoteConfigFetchedSignal());
        CompleteTutorialMission();
        // Exactly the unlock that ServerEvent uses by default, so an event is locked only when a
        // test asks for a higher one.
        MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 25);
        // The connection comes before the mode loads, so the first look at the map already has the
        // server's clock. The offline fixture skips it.
        if (connect)
        {
            Player.Connect(Now0);
        }
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    // Registers the pointers' sprites and returns the scene text that includes them. The
    // constructor calls it as an argument of LoadMainMenuScene, so the sprites are in place before
    // the scene is built.
    std::string AddTutorialPointers()
    {
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/tutorial/sprites"), "tutorial/");
        return R"(
  - name: Screen
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - include: tutorial/tutorial_pointers
)";
    }
    CLiveEventTrayIcon& Icon() const { return Find<CLiveEventTrayIcon>(); }
    CLiveEventTrayIconProgressFill& Fill() const { return Find<CLiveEventTrayIconProgressFill>(); }
    CUserLiveEvents& Events() const { return User->LiveEvents(); }
    // Goes through the current timer and not a fixed path, because the plate can be the icon's own
    // or one brought by the look.
    std::string TimerText() const { return Icon().CurrentTimer().Object().GetComponentInChildren<Platform::CUiText>()->Text(); }
    bool TakesRoom() const { return !Icon().Object().RequireComponent<Platform::CLayoutElement>().IgnoreLayout(); }
    // Replaces the schedule, with no saved progress sent along. An empty active id leaves it to
    // the model to pick the active event; the wait then gives the icon time to look again.
    void Serve(std::vector<CLiveEventDto> events, std::string active = "")
    {
        const CLiveEventsDto schedule(std::move(events), std::vector<CLiveEventDataDto>{}, std::vector<CLiveEventDataDto>{},
                                      std::move(active));
        Events().Sync(&schedule);
        Seconds(1.2f);
    }
    /// Moves the clocks on and lets the model pick its active event and the icon look again.
    void Later(std::int64_t ms)
    {
        Player.Advance(ms);
        // One full interval of ticks, so the model's working step falls due wherever its counter
        // stood.
        for (int i = 0; i < CUserLiveEvents::TickInterval; ++i)
        {
            Events().Tick();
        }
        Seconds(1.2f);
    }
    // Points arrive as an ordinary gain on the bus, so the model and the icon both learn of them
    // the way they would from a reward.
    void GainPoints(int points)
    {
        Player.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CConsumableValueEntity::EventPoint(points)));
    }
    void SetConnection(EConnectionStatus status)
    {
        Player.Bus.Send(CConnectionStatusRefreshSignal(status));
        Player.Bus.Send(CConnectionStatusChangedSignal(status));
        Frame();
    }
    void TapIcon()
    {
        Tap(WindowCentre(Icon().Object()));
        Seconds(0.2f);
    }

    std::vector<EMenuId> Opened;
    std::vector<std::pair<EContractType, bool>> ContractsOpened;
    std::vector<std::string> Tooltips;
    // Counted and not just flagged, so a signal sent twice for one tap would show.
    int OfflineSignals = 0;
};

TEST_F(CLiveEventTrayIconTest, AnnouncedItCountsToTheStartThenToTheEndThenSaysFinishedAndOfflineSaysSo)
{
    // Both events are sent ahead; the blacklist event is announced and starts in a day and two hours.
    const auto blacklist = ServerEvent(ELiveEvent::BlacklistEvent, Now0 + Day + 2 * Hour);
    // The second event starts in 20 days and is announced in 18, so it must not compete with the
    // blacklist event for the icon.
    Serve({blacklist, ServerEvent(ELiveEvent::ChristmasEvent, Now0 + 20 * Day)});
    // An announced event is not yet the active one; the icon has to find it among the coming
    // events.
    ASSERT_FALSE(Events().ActiveEvent());
    EXPECT_TRUE(Icon().IsShown());
    EXPECT_TRUE(TakesRoom());
    EXPECT_EQ(Icon().VisualEvent(), ELiveEvent::BlacklistEvent);
    // The plate and badge holder overrides belong to this kind of look, so the cast both proves
    // the look and gives access to them.
    auto* look = dynamic_cast<CLiveEventTrayIconVisual*>(Icon().CurrentVisual());
    ASSERT_TRUE(look);
    EXPECT_EQ(&Icon().CurrentTimer(), look->TimerOverride()) << "the blacklist look brings its own plate";
    EXPECT_FALSE(Icon().Object().FindPath("Tag")->ActiveSelf());
    ASSERT_TRUE(Icon().Marker());
    // The badge is moved into the look's own holder, which matters later, when the look is
    // destroyed.
    EXPECT_EQ(Icon().Marker()->Object().Parent(), &look->MarkerHolderOverride()->Object());
    EXPECT_EQ(TimerText(), std::string(Clock) + "1d 02h");
    EXPECT_EQ(Icon().MarkerCount(), 0);
    ExpectTextsFit(Icon().Object());
    Shot("tray_live_event_announced");

    TapIcon();
    // The whole list is compared, so one tap must give exactly one tooltip, with the same time as
    // the plate.
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Next event in: 1d 02h"});
    EXPECT_TRUE(Opened.empty());

    // Another tab stops the countdown; the map's brings it back.
    auto& hud = Find<CMainMenuHud>();
    hud.SwitchTab(EMainMenuHudTabId::Store);
    Seconds(1);
    EXPECT_FALSE(Icon().CurrentTimer().IsCountdownActive());
    hud.SwitchTab(EMainMenuHudTabId::Map);
    Seconds(1);
    EXPECT_TRUE(Icon().CurrentTimer().IsCountdownActive());

    // The start was 26 hours away, so 27 hours on the event has run for one. Of its seven days 6d
    // 23h are left, which is the text expected below.
    Later(Day + 3 * Hour);
    ASSERT_TRUE(Events().ActiveEvent());
    EXPECT_EQ(Events().ActiveEvent()->EventId(), ELiveEvent::BlacklistEvent);
    // The countdown has to change its target from the start to the end when the event begins.
    EXPECT_EQ(Icon().CurrentTimer().TargetTimeInMs(), blacklist.EndTimeInMs());
    EXPECT_EQ(TimerText(), std::string(Clock) + "6d 23h");
    TapIcon();
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::BlacklistEventMenu});
    Errors.Clear();

    SetConnection(EConnectionStatus::Offline);
    EXPECT_EQ(TimerText(), "<sprite name=\"icons/no_connection\"> No connection");
    // Brings the connection back so that "Finished" below is not hidden behind the offline text.
    SetConnection(EConnectionStatus::ServerConnected);

    // Its last chance to claim: the event is still the active one, and its time is up.
    Later(7 * Day);
    // The clock is now 8 days and 3 hours on. The event ended at 8 days and 2 hours, and its last
    // chance runs until 11 days and 2 hours.
    ASSERT_TRUE(Events().ActiveEvent());
    EXPECT_TRUE(Icon().IsShown());
    EXPECT_EQ(TimerText(), "<sprite name=\"icons/armory/tick\"> Finished");
    Shot("tray_live_event_finished");
}

TEST_F(CLiveEventTrayIconTest, ItShowsOnlyAnEventTheGameCanShowAndKeepsTheHolidayLookWhileHidden)
{
    EXPECT_FALSE(Icon().IsShown()) << "no events at all";
    EXPECT_FALSE(TakesRoom());
    // With nothing to show the icon keeps a look all the same, so code that asks for the current
    // visual finds one while the icon is hidden.
    EXPECT_EQ(Icon().VisualEvent(), ELiveEvent::ChristmasEvent);
    EXPECT_TRUE(Icon().CurrentVisual());

    struct SCase
    {
        const char* Name;
        CLiveEventDto Event;
        // Null where no warning is checked: an announced but locked event is a normal state, not a
        // faulty schedule.
        const char* Logged;
    };
    // Built by hand because ServerEvent cannot put the times out of order. It started a day ago
    // and its last chance is still to come, but its end lies two days before its start.
    const CLiveEventDto reversed(ELiveEvent::ChristmasEvent, 0, 25, Now0 - 2 * Day, Now0 - Day, Now0 - 3 * Day, Now0 + 3 * Day,
                                 std::vector<CLiveEventProgressRewardDto>{});
    // The first case is locked by asking for 40 missions when 25 are won; the others are past
    // their start and fail for their kind, times or milestones.
    const std::vector<SCase> cases{
        {"announced, and the events still locked", ServerEvent(ELiveEvent::ChristmasEvent, Now0 + Day, {100}, 40), nullptr},
        {"running, of a kind the game does not know", ServerEvent(static_cast<ELiveEvent>(7), Now0 - Day), "has no art for its kind"},
        {"its end before its start", reversed, "its times are out of order"},
        {"two milestones at one threshold", ServerEvent(ELiveEvent::BlacklistEvent, Now0 - Day, {100, 250, 250}),
         "its milestones do not rise"},
        {"a milestone below the one before", ServerEvent(ELiveEvent::BlacklistEvent, Now0 - 2 * Day, {100, 50}),
         "its milestones do not rise"},
    };
    for (const auto& c : cases)
    {
        // A new capture for each case, so the count of one starts at zero for the next.
        TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
        Serve({c.Event});
        // No time is added, but the model ticks again and the icon gets another 1.2 seconds. A
        // warning repeated at each look would then be counted more than once.
        Later(0);
        EXPECT_FALSE(Icon().IsShown()) << c.Name;
        EXPECT_FALSE(TakesRoom()) << c.Name;
        if (c.Logged)
        {
            EXPECT_EQ(warnings.Count(c.Logged), 1) << c.Name << ": logged once, however often the icon looks";
        }
        // Clears the schedule, so the next case cannot be helped or hidden by the event of this
        // one.
        Serve({});
    }
}

TEST_F(CLiveEventTrayIconTest, TheLookFollowsTheEventConcernedAndTheOldLookGoesWithItsBadge)
{
    const Platform::CObject& holder = *Icon().Object().FindPath("Visual");
    // Destroyed children may still hang under the holder, so they are skipped and only living
    // looks are counted.
    const auto looks = [&holder]
    {
        int alive = 0;
        for (std::size_t i = 0; i < holder.ChildCount(); ++i)
        {
            alive += holder.Child(i).IsDestroyed() ? 0 : 1;
        }
        return alive;
    };
    EXPECT_EQ(looks(), 1);
    const auto blacklist = ServerEvent(ELiveEvent::BlacklistEvent, Now0 - Day);
    // Names the instance as the active one instead of leaving the choice to the model, so the swap
    // of looks does not depend on its pick.
    Serve({blacklist}, CLiveEventExtensions::GetInstanceId(blacklist));
    ASSERT_EQ(Icon().VisualEvent(), ELiveEvent::BlacklistEvent);
    EXPECT_EQ(looks(), 1) << "the holiday look went";
    // 150 points pass the milestone at 100, which lights the badge, and are 0.3 of the last
    // milestone's 500, which is the bar's share.
    GainPoints(150);
    Frame();
    ASSERT_TRUE(Icon().Marker());
    EXPECT_TRUE(Icon().Marker()->IsShown());
    // The badge is right after a frame, but the bar grows over time and is read once it stands.
    Seconds(1);
    EXPECT_FLOAT_EQ(Fill().FillAmount(), 0.3f);

    const auto holiday = ServerEvent(ELiveEvent::ChristmasEvent, Now0 - Day / 2);
    // The new schedule leaves the blacklist event out, so its look, its plate and its points all
    // have to go in one step.
    Serve({holiday}, CLiveEventExtensions::GetInstanceId(holiday));
    ASSERT_EQ(Icon().VisualEvent(), ELiveEvent::ChristmasEvent);
    EXPECT_EQ(looks(), 1);
    EXPECT_FLOAT_EQ(Fill().FillAmount(), 0) << "the blacklist event's points went with it: the holiday's bar starts empty";
    // The bar must drop to empty at once; running back from 0.3 would show points the holiday
    // never had.
    EXPECT_FALSE(Fill().IsFilling());
    ASSERT_TRUE(Icon().Marker()) << "the badge stood in the blacklist look, and was taken out before it went";
    EXPECT_EQ(Icon().Marker()->Object().Parent(), Icon().Object().FindPath("Badge"));
    EXPECT_TRUE(Icon().Object().FindPath("Tag")->ActiveSelf()) << "the icon's own plate is back";
}

TEST_F(CLiveEventTrayIconTest, PointsGrowTheBarWithAPulseTheBadgeCountsTheMilestonesAndTheBlacklistMenuHoldsTheGrowth)
{
    const auto holiday = ServerEvent(ELiveEvent::ChristmasEvent, Now0 - Day);
    Serve({holiday}, CLiveEventExtensions::GetInstanceId(holiday));
    ASSERT_TRUE(Events().ActiveEvent());
    EXPECT_EQ(Icon().VisualEvent(), ELiveEvent::ChristmasEvent);
    // Compares addresses: the timer in use has to be the component on the icon's own plate, not an
    // equal one elsewhere.
    EXPECT_EQ(&Icon().CurrentTimer(), &Icon().Object().FindPath("Tag")->RequireComponent<CLiveEventTrayIconTimer>())
        << "the holiday look uses the icon's plate";
    EXPECT_TRUE(Icon().Object().FindPath("Tag")->ActiveSelf());
    auto& fillImage = Icon().Object().FindPath("Progress/Fill")->RequireComponent<Platform::CUiImage>();
    EXPECT_FLOAT_EQ(Fill().FillAmount(), 0);

    GainPoints(250);
    // Ten frames catch the bar on its way; after the two seconds below the growth, its wave and
    // its pulse are over.
    Frames(10);
    EXPECT_TRUE(Fill().IsFilling());
    EXPECT_GT(Fill().PulseAmplitude(), 0) << "it pulses while it grows";
    EXPECT_EQ(fillImage.MaterialName(), CLiveEventTrayIconProgressFill::WaveMaterialName);
    Seconds(2);
    EXPECT_FALSE(Fill().IsFilling());
    EXPECT_FLOAT_EQ(Fill().FillAmount(), 0.5f) << "250 of the last milestone's 500";
    EXPECT_FLOAT_EQ(Fill().PulseAmplitude(), 0) << "the pulse fades once the bar stands";
    EXPECT_EQ(Icon().MarkerCount(), 2) << "the milestones at 100 and 250";
    ASSERT_TRUE(Icon().Marker());
    EXPECT_TRUE(Icon().Marker()->IsShown());
    Shot("tray_live_event_half_full");

    // Won inside the blacklist menu, the points wait for it to start closing.
    Player.Bus.Send(OrvaneEngine::CMenuOpenStartSignal(static_cast<std::int32_t>(EMenuId::BlacklistEventMenu)));
    // 250 and 400 make 650, past the last milestone at 500. The growth is held because of the open
    // menu and not the active event, which is the holiday here.
    GainPoints(400);
    Seconds(1);
    EXPECT_TRUE(Fill().HasPendingAnimation());
    // Held at the old half and marked as pending, so the points are delayed and not lost.
    EXPECT_FLOAT_EQ(Fill().FillAmount(), 0.5f);
    // The start of the closing releases the growth, not its end, so the player sees the bar move
    // as the menu leaves.
    Player.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::BlacklistEventMenu)));
    Frames(2);
    EXPECT_TRUE(Fill().IsFilling());
    Seconds(2);
    // 650 of 500 would be 1.3; the bar stops at 1.
    EXPECT_FLOAT_EQ(Fill().FillAmount(), 1) << "past the last milestone the bar is full";
    EXPECT_EQ(fillImage.MaterialName(), "") << "a full bar is plain";
    // All three milestones, 100, 250 and 500, are reached, and none has been claimed.
    EXPECT_EQ(Icon().MarkerCount(), 3);

    // The false in the pair tells a plain tap on the icon from the contracts menu's live event
    // "goto" way in.
    TapIcon();
    EXPECT_EQ(ContractsOpened, (std::vector<std::pair<EContractType, bool>>{{EContractType::LiveEvent, false}}))
        << "the holiday event opens on the contracts menu's event tab";
    Errors.Clear();
}

/// The same map, never connected: past the remote unlock the blacklist event stands in offline.
class CLiveEventTrayIconOfflineTest : public CLiveEventTrayIconTest
{
protected:
    // Passing false leaves out the connection, while the 25 missions and the live events switch
    // stay as in the base fixture.
    CLiveEventTrayIconOfflineTest() : CLiveEventTrayIconTest(false) {}
};

TEST_F(CLiveEventTrayIconOfflineTest, TheOfflineBlacklistEventSaysThereIsNoConnectionAndTellsItsTutorial)
{
    // The override equals the missions already won, so the event just unlocks. The base
    // constructor has loaded the map before this line, hence the second load below.
    Player.Remote.Overrides[ERemoteConfigKey::BlacklistEventUnlockMission] = "25";
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Seconds(1.2f);
    ASSERT_TRUE(Events().ActiveEvent());
    // No schedule was ever served, so the active event can only be the placeholder; the checks
    // below would mean little with a real one.
    ASSERT_TRUE(Events().ActiveEvent()->IsOfflinePlaceholder());
    EXPECT_TRUE(Icon().IsShown());
    EXPECT_EQ(Icon().VisualEvent(), ELiveEvent::BlacklistEvent);
    EXPECT_EQ(Icon().MarkerCount(), 0);
    TapIcon();
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Dialog.NoInternetConnection"});
    // The tap opens nothing but still has to tell the tutorial, exactly once, that the icon was
    // offline.
    EXPECT_EQ(OfflineSignals, 1);
    EXPECT_TRUE(Opened.empty());
    Shot("tray_live_event_offline");
}

} // namespace LiveEventTrayIconTests

namespace LiveEventTrayIconTests
{

/// The same map with the tutorials' pointers over it.
class CLiveEventTutorialPointersTest : public CLiveEventTrayIconTest
{
protected:
    // Connected, because the tests need a running event, and with the pointers' screen added to
    // the scene.
    CLiveEventTutorialPointersTest() : CLiveEventTrayIconTest(true, true) {}

    // Paths are given below the scene's root, so "Screen/TutorialPointers" is looked up as
    // "Root/Screen/TutorialPointers".
    Platform::SRect RectOf(const std::string& path) const
    {
        return Scene->Find("Root/" + path)->RequireComponent<Platform::CRectTransform>().WorldRect();
    }
    static Platform::SRect RectOf(const Platform::CObject& object)
    {
        return object.RequireComponent<Platform::CRectTransform>().WorldRect();
    }
    // Shared edges count as enclosed, so a frame drawn flush with the screen's border still
    // passes.
    static bool Encloses(const Platform::SRect& outer, const Platform::SRect& inner)
    {
        return outer.Min.x <= inner.Min.x && outer.Min.y <= inner.Min.y && outer.Max().x >= inner.Max().x && outer.Max().y >= inner.Max().y;
    }
};

TEST_F(CLiveEventTutorialPointersTest, TheEventTutorialsFrameTakesInTheIconAndItsPlateOnScreenAndTheHandLeavesThePlateInSight)
{
    for (const ELiveEvent kind : {ELiveEvent::ChristmasEvent, ELiveEvent::BlacklistEvent})
    {
        SCOPED_TRACE(Platform::EnumName(kind));
        // The start is taken from the current time and not from Now0, because the second round
        // runs ten days after the first and an event dated from Now0 would be over by then.
        Serve({ServerEvent(kind, OrvaneEngine::CUnixTime::TimestampInMs() - Day)});
        ASSERT_TRUE(Events().ActiveEvent());
        ASSERT_TRUE(Icon().IsShown());
        auto& icon = Icon().Object().RequireComponent<Platform::CRectTransform>();
        // Uses the tutorial's own pointer settings, so a change to them is tested here without
        // copying any numbers.
        CBaseTutorialProcess::ShowPointers(Player.Bus, icon, CBaseLiveEventTutorialProcess::TrayIconPointers);
        Seconds(1);

        const Platform::SRect screen = RectOf("Screen");
        const Platform::SRect plate = RectOf(Icon().CurrentTimer().Object());
        // The frame's line, drawn just outside its rectangle, stays on the screen and goes round the icon and its
        // plate.
        const Platform::SRect frame = RectOf("Screen/TutorialPointers/Highlight/Frame");
        const Platform::SRect drawn = RectOf("Screen/TutorialPointers/Highlight/Frame/Rectangle");
        EXPECT_TRUE(Encloses(screen, drawn));
        EXPECT_TRUE(Encloses(frame, icon.WorldRect()));
        EXPECT_TRUE(Encloses(drawn, plate));
        // The fingertip presses on the icon, and its ring (a circle, whatever the hand's turn) keeps off the countdown.
        const Platform::vec2 fingertip = RectOf("Screen/TutorialPointers/Hand/Carrier").Center();
        EXPECT_TRUE(icon.WorldRect().Contains(fingertip));
        const auto& ring =
            Scene->Find("Root/Screen/TutorialPointers/Hand/Carrier/Press/Ring")->RequireComponent<Platform::CRectTransform>();
        // The clamp gives the plate's point nearest the fingertip. For a plate from 0,0 to 100,30
        // and a tip at 50,80 it is 50,30, at a distance of 50, so a ring 90 wide with its radius
        // of 45 clears it. A tip on the plate gives 0 and fails.
        const Platform::vec2 nearest = glm::clamp(fingertip, plate.Min, plate.Max());
        EXPECT_GE(glm::distance(fingertip, nearest), ring.SizeDelta().x * 0.5f);
        Shot(std::string("tutorial_pointers_") + Platform::EnumName(kind));

        // Hand and highlight are hidden by separate signals; both must go before the next kind
        // shows its own.
        Player.Bus.Send(CHideTutorialHandSignal{});
        Player.Bus.Send(CHideTutorialHighlightSignal{});
        // The event started a day before its round and closes ten days after its start, so ten
        // more days take it past its last chance and leave the map free for the next kind.
        Later(10 * Day);
        ASSERT_FALSE(Events().ActiveEvent());
    }
}

TEST_F(CLiveEventTutorialPointersTest, TheHeadshotTutorialsFrameTakesInItsIconAndPlateOnScreenAndTheHandLeavesThePlateInSight)
{
    auto& event = Player.Get<CHeadshotManiaEventHandler>();
    // The base fixture has already won 25 missions, more than the ten after which the headshot
    // event's own tests start it, so a single tick is enough.
    event.Tick(1);
    ASSERT_TRUE(event.HeadshotMania().IsEventActive());
    Seconds(0.5f);
    auto& headshot = Find<CHeadshotEventTrayIcon>();
    ASSERT_TRUE(headshot.IsShown());
    auto& icon = headshot.Object().RequireComponent<Platform::CRectTransform>();
    CBaseTutorialProcess::ShowPointers(Player.Bus, icon, CHeadshotEventTutorialProcess::TrayIconPointers);
    Seconds(1);

    const Platform::SRect screen = RectOf("Screen");
    // This icon's plate is found by its path, unlike the live event icon's, which depends on the
    // current look.
    const Platform::SRect plate = RectOf(*headshot.Object().FindPath("Tag"));
    const Platform::SRect frame = RectOf("Screen/TutorialPointers/Highlight/Frame");
    const Platform::vec2 fingertip = RectOf("Screen/TutorialPointers/Hand/Carrier").Center();
    // Puts the measured rectangles into the message of a failing check below, since a bare false
    // from Encloses would not tell which edge was crossed.
    SCOPED_TRACE(Platform::Format("icon {0},{1}-{2},{3} plate {4},{5}-{6},{7} frame {8},{9}-{10},{11} tip {12},{13}",
                                  icon.WorldRect().Min.x, icon.WorldRect().Min.y, icon.WorldRect().Max().x, icon.WorldRect().Max().y,
                                  plate.Min.x, plate.Min.y, plate.Max().x, plate.Max().y, frame.Min.x, frame.Min.y, frame.Max().x,
                                  frame.Max().y, fingertip.x, fingertip.y));
    const Platform::SRect drawn = RectOf("Screen/TutorialPointers/Highlight/Frame/Rectangle");
    EXPECT_TRUE(Encloses(screen, drawn));
    EXPECT_TRUE(Encloses(frame, icon.WorldRect()));
    EXPECT_TRUE(Encloses(drawn, plate));
    EXPECT_TRUE(icon.WorldRect().Contains(fingertip));
    const auto& ring = Scene->Find("Root/Screen/TutorialPointers/Hand/Carrier/Press/Ring")->RequireComponent<Platform::CRectTransform>();
    // Measured as for the live events: the distance from the fingertip to the closest point of the
    // plate must be at least the ring's radius.
    const Platform::vec2 nearest = glm::clamp(fingertip, plate.Min, plate.Max());
    EXPECT_GE(glm::distance(fingertip, nearest), ring.SizeDelta().x * 0.5f);
    Shot("tutorial_pointers_headshot");
}

} // namespace LiveEventTrayIconTests
