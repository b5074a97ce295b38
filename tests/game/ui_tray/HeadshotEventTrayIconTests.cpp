/*
 * Checks the headshot event's tray icon against the real event model: its visibility, its tag
 * text, the rolling headshot counter, the claim badge and the menu a tap asks for. The fixture
 * enters the map online with the event not yet started; StartEvent, CompleteEventTutorial and
 * BackFromMissionWith then bring the player forward in that order. Some tests write states
 * straight into the model and announce them with a refresh signal, while others move the clock or
 * the connection. The scene has no layouts for the event's menus, so taps are checked through the
 * recorded signals and the one error expected for the absent menu.
 */
#include "game/ui/tray/events/HeadshotEventTrayIcon.h"

#include "platform/core/DeviceClock.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/text/UiText.h"
#include "data/values/ETutorialType.h"
#include "services/ads/AdSignals.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/progress/UserProgress.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <string>
#include <vector>

namespace HeadshotEventTrayIconTests
{

using namespace GameUiTests;
using namespace Morvik;

/// The main menu with the map's tray column, and the headshot event run by the player's own model.
class CHeadshotEventTrayIconTest : public CGameUiTest
{
protected:
    CHeadshotEventTrayIconTest()
    {
        LoadMainMenuScene();
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Opened.push_back(signal.MenuId); });
        CompleteTutorialMission();
        // Sent before the mode loads, so the icon starts from a known connection; offline, its tag
        // would carry the connection text in place of the time.
        SetConnection(EConnectionStatus::Online);
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    CHeadshotEventTrayIcon& Icon() const { return Find<CHeadshotEventTrayIcon>(); }
    CHeadshotManiaEventHandler& Event() { return Player.Get<CHeadshotManiaEventHandler>(); }
    // The handler's own model, not a copy: what a test sets through this reference is what the
    // handler works with.
    CHeadshotManiaFakeEvent& Mania() { return Event().HeadshotMania(); }
    std::string Text(const std::string& path) const { return Icon().Object().FindPath(path)->RequireComponent<Platform::CUiText>().Text(); }
    bool Active(const std::string& path) const { return Icon().Object().FindPath(path)->ActiveSelf(); }
    bool TakesRoom() const { return !Icon().Object().RequireComponent<Platform::CLayoutElement>().IgnoreLayout(); }
    /// Ten missions won, and the event's next working step starts it.
    void StartEvent()
    {
        MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 10);
        // The wins alone do not start the event; the handler picks them up in its tick.
        Event().Tick(1);
        ASSERT_TRUE(Mania().IsEventActive());
        Frame();
    }
    void CompleteEventTutorial()
    {
        // The record is written before the signal goes out, so whoever answers the signal already
        // finds the tutorial completed.
        User->Progress().Tutorial().SetCompleted(ServerData::ETutorialType::HeadshotEvent);
        Player.Bus.Send(CTutorialCompletedSignal(ServerData::ETutorialType::HeadshotEvent));
        Frame();
    }
    void BackFromMissionWith(int headshots)
    {
        // The headshots are counted before the map loads, so the icon meets them as news on the
        // return. No time passes in here: the caller decides how long the roll may run.
        Player.Bus.ProcessTask(CAddHeadshotManiaHeadshotCountRequest(headshots));
        LoadMode(std::make_shared<CMainMenuGameMode>());
    }
    void SetConnection(EConnectionStatus status)
    {
        // Both signals carry the same status, and the frame after them lets the icon write its
        // text before a test reads it.
        Player.Bus.Send(CConnectionStatusRefreshSignal(status));
        Player.Bus.Send(CConnectionStatusChangedSignal(status));
        Frame();
    }
    void TapIcon()
    {
        Tap(WindowCentre(Icon().Object()));
        Seconds(0.2f);
    }

    // Holds menu requests, including those for menus this scene cannot open.
    std::vector<EMenuId> Opened;
};

TEST_F(CHeadshotEventTrayIconTest, HiddenUntilTheEventIsThePlayersThenReadyUntilItsTutorialThenTheCountAndTheTime)
{
    EXPECT_FALSE(Icon().IsShown());
    EXPECT_FALSE(TakesRoom()) << "a hidden icon gives its place to the next";
    // Taps the place where the hidden icon stands, which must let nothing through.
    TapIcon();
    EXPECT_TRUE(Opened.empty());

    StartEvent();
    EXPECT_TRUE(Icon().IsShown());
    EXPECT_TRUE(TakesRoom());
    EXPECT_EQ(Text("Tag/Text"), "Ready");
    EXPECT_FALSE(Active("Counter"));
    // Goes offline and back. Before the tutorial the tag holds no countdown, so neither status may
    // replace "Ready".
    for (const auto status : {EConnectionStatus::Offline, EConnectionStatus::Online})
    {
        SetConnection(status);
        EXPECT_EQ(Text("Tag/Text"), "Ready") << "the connection has nothing to change on it yet";
    }
    TapIcon();
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::HeadshotEventMenu}) << "the menu manager picks the layout";
    EXPECT_EQ(Errors.Count("No menu reference with id 31"), 1) << "this scene has no event menu";
    Errors.Clear();
    Shot("tray_headshot_ready");

    CompleteEventTutorial();
    EXPECT_TRUE(Active("Counter"));
    EXPECT_FALSE(Active("Name"));
    EXPECT_EQ(Text("Counter/Text"), "0");
    EXPECT_EQ(Text("Tag/Text"), "1d 06h") << "the event's thirty hours on the device clock";
    ExpectTextsFit(Icon().Object());
    Shot("tray_headshot_counter");
}

TEST_F(CHeadshotEventTrayIconTest, NewHeadshotsRollUpOnTheReturnToTheMapButNotUnderAnAdvertWhichEndsEitherWay)
{
    StartEvent();
    CompleteEventTutorial();
    // The second pass goes on from the first: the counter rolls from 0 to 4, then from 4 to 8,
    // which is why the last check expects 8.
    for (const bool failed : {false, true})
    {
        SCOPED_TRACE(failed ? "advert failed" : "advert succeeded");
        // The roll starts from the count the icon last showed, so the baseline is read before the
        // new headshots arrive.
        const int before = Icon().LastSeenCount();
        // The advert has to start before the return to the map, otherwise the roll would already
        // be free to begin.
        Player.Bus.Send(Tessaro::CAdStartedSignal(nullptr, Tessaro::EAdUnit::Interstitial));
        BackFromMissionWith(4);
        // A full second is longer than the 0.95 seconds in which the roll is later expected to
        // finish, so an unheld roll would be seen here.
        Seconds(1);
        EXPECT_EQ(Text("Counter/Text"), std::to_string(before)) << "nothing rolls over an advert";
        if (failed)
        {
            Player.Bus.Send(Tessaro::CAdFailedSignal(Tessaro::EEditorFailReason::Closed, nullptr, nullptr, Tessaro::EAdUnit::Interstitial));
        }
        else
        {
            Player.Bus.Send(
                Tessaro::CAdSucceededSignal(nullptr, nullptr, Tessaro::EAdSuccessType::Standard, Tessaro::EAdUnit::Interstitial));
        }
        Seconds(0.35f);
        const int halfway = std::stoi(Text("Counter/Text"));
        // The bounds are loose because the exact step depends on timing: with 4 before, the values
        // 4 to 7 pass, so the first step may still be to come but the last may not have been
        // reached.
        EXPECT_GT(halfway, before - 1);
        EXPECT_LT(halfway, before + 4) << "the roll is under way";
        // Together with the 0.35 seconds above this makes 0.95 seconds after the advert's end, by
        // when the roll must be over and the new count stored as seen.
        Seconds(0.6f);
        EXPECT_EQ(Text("Counter/Text"), std::to_string(before + 4));
        EXPECT_EQ(Icon().LastSeenCount(), before + 4);
    }
    // A return with nothing new rolls nothing.
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Seconds(1);
    EXPECT_EQ(Text("Counter/Text"), "8");
}

TEST_F(CHeadshotEventTrayIconTest, TheTimeGivesWayOfflineAndAtTheEndAndTheQueueOpensItsOwnMenu)
{
    StartEvent();
    CompleteEventTutorial();
    SetConnection(EConnectionStatus::Offline);
    EXPECT_NE(Text("Tag/Text").find("No connection"), std::string::npos) << Text("Tag/Text");
    Frame();
    ExpectTextsFit(Icon().Object());
    Shot("tray_headshot_offline");
    SetConnection(EConnectionStatus::Online);
    EXPECT_EQ(Text("Tag/Text"), "1d 06h");

    // The countdown's end writes the end at once, before the event says it has ended.
    Player.Advance(Mania().NextStateStartTime().InSeconds * 1000 - Platform::CDeviceClock::UnixMs() + 500);
    // The clock now stands half a second past the event's end: the end in seconds is turned into
    // milliseconds, the present device time is taken off and 500 added.
    Frame();
    EXPECT_EQ(Text("Tag/Text"), "Finished");
    // The model has not moved on yet, so "Finished" can only have come from the countdown itself.
    EXPECT_EQ(Icon().CurrentState(), EHeadshotManiaEventState::Active);

    // The queue is set up by hand instead of being waited for. The start is a moment in Unix
    // seconds, while the 600 acts as a length of time: 600 seconds are the "10m 00s" expected on
    // the tag.
    Mania().SetEventState(EHeadshotManiaEventState::InQueue);
    Mania().SetCurrentStateStartTime(Platform::CDeviceClock::UnixMs() / 1000);
    Mania().SetNextStateStartTime(600);
    // The setters changed the model directly; this signal announces the new state to the icon.
    Player.Bus.Send(CFakeEventRefreshSignal(EHeadshotManiaEventState::InQueue));
    Frame();
    EXPECT_TRUE(Active("Name"));
    EXPECT_FALSE(Active("Counter"));
    EXPECT_EQ(Text("Tag/Text"), "10m 00s");
    // Emptied so that the comparison below sees this tap's menu and nothing earlier.
    Opened.clear();
    TapIcon();
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::HeadshotQueueMenu});
    EXPECT_EQ(Errors.Count("No menu reference with id 19"), 1) << "this scene has no queue menu";
    Errors.Clear();
    ExpectTextsFit(Icon().Object());
    Shot("tray_headshot_queue");
}

TEST_F(CHeadshotEventTrayIconTest, ASavedEventWithoutThePlayersRowCountsNothingAndStillOpens)
{
    StartEvent();
    CompleteEventTutorial();
    BackFromMissionWith(3);
    // Lets the counter finish its roll to 3, so the later 0 is a real change and not a roll that
    // never began.
    Seconds(1);
    ASSERT_EQ(Text("Counter/Text"), "3");
    // A damaged record: the board lost the player's row.
    Mania().Leaderboard().Clear();
    Player.Bus.Send(CFakeEventRefreshSignal(EHeadshotManiaEventState::Active));
    Frame();
    EXPECT_EQ(Text("Counter/Text"), "0");
    EXPECT_EQ(Icon().ClaimableRewardsCount(), 0);
    // Without the row the two new headshots must give neither 2 nor 5 on the return.
    BackFromMissionWith(2);
    Seconds(1);
    EXPECT_EQ(Text("Counter/Text"), "0") << "headshots without a row have nowhere to count";
    TapIcon();
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::HeadshotEventMenu});
    // The total is checked as well as the message, so an error logged because of the absent row
    // would fail the test.
    EXPECT_EQ(Errors.Lines().size(), 1u) << "only the menu this scene lacks";
    EXPECT_EQ(Errors.Count("No menu reference with id 31"), 1);
    Errors.Clear();
}

TEST_F(CHeadshotEventTrayIconTest, TheBadgeCountsTheMilestonesDueInTheSecondLayoutOnly)
{
    // The event's tutorial is left uncompleted here; the milestones are counted all the same.
    StartEvent();
    EXPECT_EQ(Icon().ClaimableRewardsCount(), 0);
    // The threshold is asked of the event's own rewards, so the test holds when the milestone
    // numbers are changed.
    const auto& rewards = Mania().PersonalRewards();
    // Enough headshots for the first two milestones.
    BackFromMissionWith(rewards.GetMaxCountKillsForTier(2));
    Seconds(1);
    EXPECT_EQ(Icon().ClaimableRewardsCount(), 2);
    // No frame passes between the override and the check, so the count has to follow the config at
    // the moment it is asked.
    Player.Remote.Overrides[ERemoteConfigKey::HeadshotManiaEvent2Variant] = "false";
    EXPECT_EQ(Icon().ClaimableRewardsCount(), 0) << "the first layout has no milestones";
    // The second layout must be back before the event ends; otherwise the 0 below could come from
    // the layout instead of the ended state.
    Player.Remote.Overrides.erase(ERemoteConfigKey::HeadshotManiaEvent2Variant);
    Mania().SetEventState(EHeadshotManiaEventState::PendingResults);
    Player.Bus.Send(CFakeEventRefreshSignal(EHeadshotManiaEventState::PendingResults));
    Frame();
    EXPECT_EQ(Icon().ClaimableRewardsCount(), 0) << "nothing is claimed once the event has ended";
}

} // namespace HeadshotEventTrayIconTests
