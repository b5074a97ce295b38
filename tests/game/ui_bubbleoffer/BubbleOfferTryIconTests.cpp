/*
 * Checks when the supply-drop bubble comes out on the main menu's map, how long it stays and what
 * holds it back or sends it away. The rule is a static function of the completed missions and the
 * count at which the bubble last came; the fixture tests then drive the real widget with signals
 * for modes, tabs, menus and the start-up queue. The count of the last showing is stored in a
 * global variable, so several tests read it to see whether a due showing was used up or is still
 * waiting. Wins have to be added before the main menu is entered, since entering is what makes the
 * icon look at the count.
 */
#include "game/ui/bubbleoffer/BubbleOfferTryIcon.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/shell/startup/StartupAction.h"
#include "game/ui/bubbleoffer/BubbleOfferMenu.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/widgets/UiVisibilityProbe.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace BubbleOfferTests
{
namespace
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::EGlobalVariable;

// Due counts are 7, 12, 17, 22 and so on, unless the bubble was last shown at that same count.
// With 12 completed and 7 last, 12 - 7 = 5 is a whole step of five and 12 differs from 7, so it is
// due; 13 is one past a step and is not. The pair 22 and 99 shows that a stored count above the
// present one does not block it, and -3 that a negative count is simply below seven.
TEST(CBubbleOfferTryIconRule, TheBubbleIsDueFromTheSeventhMissionEveryFifthOnceACount)
{
    struct SCase
    {
        int Completed;
        int LastShownAt;
        bool Due;
    };
    const std::vector<SCase> cases = {
        {0, 0, false}, {6, 0, false},   {6, 6, false},  {7, 0, true},   {7, 7, false},  {8, 7, false},
        {12, 7, true}, {12, 12, false}, {13, 0, false}, {17, 12, true}, {22, 99, true}, {-3, 0, false},
    };
    for (const auto& [completed, last, due] : cases)
    {
        EXPECT_EQ(CBubbleOfferTryIcon::IsDueAt(completed, last), due) << completed << " after " << last;
    }
}

/// The main menu's map with the supply-drop bubble and its menu, for a player who has won some campaign missions; the
/// remote switch is on as shipped.
class CBubbleOfferTryIconTest : public CGameUiTest
{
protected:
    // The flag is static and has to be set before the first fixture is constructed, which is why
    // it is not set in the constructor. It is put back afterwards so that later suites in the same
    // process do not inherit the queue.
    static void SetUpTestSuite() { WithStartupQueue = true; }
    static void TearDownTestSuite() { WithStartupQueue = false; }

    CBubbleOfferTryIconTest()
    {
        Player.Remote.Overrides[ERemoteConfigKey::BubbleOfferVariant] = "1";
        AddMenuLayout(EMenuId::BubbleOfferMenu, "bubbleoffer/bubble_offer_menu");
        LoadMainMenuScene();
        CompleteTutorialMission();
        // Adverts are answered as not watched, so a claim could pay nothing and no test here waits
        // on an advert.
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [](const CPlayAdRequest&, CCancellationToken) -> CTask<CPlayAdResponse> { co_return CPlayAdResponse(false); });
    }

    CBubbleOfferTryIcon& Icon() { return Find<CBubbleOfferTryIcon>(); }
    CRectTransform& Bubble() { return *Icon().Object().FindPath("Bubble")->GetComponent<CRectTransform>(); }
    // Bubble and the named points are siblings under the icon, which lets the tests compare their
    // anchored positions directly.
    vec2 PointOf(const char* name) { return Icon().Object().FindPath(name)->GetComponent<CRectTransform>()->AnchoredPosition(); }
    float Scale() { return Bubble().Object().Transform().LocalScale().x; }
    // Wins add up within a test: Win(7) followed by Win(5) leaves the count at 12.
    void Win(int count) { MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), count); }
    /// A mission's mode: its HUD is not part of this scene, only its activation matters here.
    void EnterMissionMode()
    {
        Modes.Current = EnterMission();
        Player.Bus.Send(CGameModeActivatedSignal(Modes.Current));
        Frames(1);
    }
    void EnterMainMenu()
    {
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Frames(1);
    }
    // Gives -1 when the variable was never written, which keeps "never shown" apart from a stored
    // 0.
    int LastShownAt()
    {
        const CGlobalVariable* last = nullptr;
        return Player.Get<CUserGlobalVariables>().TryGetValue(EGlobalVariable::LastBubbleOfferMissionActivated, last) ? last->IntValue()
                                                                                                                      : -1;
    }
    long Spawns()
    {
        const auto names = Analytics.EventNames();
        return std::count(names.begin(), names.end(), "BubbleOfferSpawn");
    }
};

TEST_F(CBubbleOfferTryIconTest, AtTheSeventhWinTheBubblePopsInDriftsAndShrinksAwayAndAMissionAndARestartDoNotBringItBack)
{
    Win(7);
    EnterMainMenu();
    ASSERT_TRUE(Icon().IsOut());
    EXPECT_EQ(LastShownAt(), 7);
    EXPECT_EQ(Spawns(), 1);
    // 0.6 s is enough for the pop-in to reach full scale; the drift is measured after that.
    Seconds(0.6f);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);
    const float startY = PointOf("StartPoint").y;
    Seconds(15);
    EXPECT_LT(Bubble().AnchoredPosition().y, startY - 100);
    EXPECT_TRUE(Icon().IsDrifting());
    // 0.6 + 15 + 16 = 31.6 s since it came, which is past the pop-in and the half minute of
    // drifting. The bubble ends at zero scale and back at StartPoint, ready for its next showing.
    Seconds(16);
    EXPECT_FALSE(Icon().IsOut());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Bubble().AnchoredPosition(), PointOf("StartPoint"));

    // Back from a mission at the same count, or at the next one, nothing comes.
    EnterMissionMode();
    EnterMainMenu();
    // The eighth win: 8 - 7 = 1 is no step of five, so the count is new but not due.
    Win(1);
    EnterMainMenu();
    EXPECT_FALSE(Icon().IsOut());
    EXPECT_EQ(Spawns(), 1);
}

TEST_F(CBubbleOfferTryIconTest, BelowSevenWinsOrWithTheSwitchOffTheBubbleNeverComes)
{
    Win(6);
    EnterMainMenu();
    EXPECT_FALSE(Icon().IsOut());
    // Now the seventh win makes the bubble due, so the switch alone keeps it away. The stored
    // count stays unwritten, so this showing is not used up.
    Win(1);
    Player.Remote.Overrides[ERemoteConfigKey::BubbleOfferVariant] = "0";
    EnterMainMenu();
    EXPECT_FALSE(Icon().IsOut());
    EXPECT_EQ(LastShownAt(), -1);
}

TEST_F(CBubbleOfferTryIconTest, TheBubbleWaitsForTheStartUpQueueToEmptyAndForTheLastMenuToClose)
{
    Win(7);
    // The action does nothing; its mere presence in the queue is what holds the bubble back.
    StartupQueue.AddAction(std::make_unique<CCommonStartupAction>([] {}, 1));
    EnterMainMenu();
    EXPECT_FALSE(Icon().IsOut());
    StartupQueue.Actions.clear();
    // The queue is cleared by hand, and this signal is the icon's cue to look again. No frame
    // passes before the check, so the bubble has to come out while the signal is handled.
    Player.Bus.Send(CLazyTasksCountChangedSignal(0));
    EXPECT_TRUE(Icon().IsOut());

    // Gone with a mission, which takes it at once; the next count waits for the open menu.
    EnterMissionMode();
    EXPECT_FALSE(Icon().IsOut());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // 7 + 5 = 12, the next due count, so from here on the open menu is the one thing the bubble
    // waits for.
    Win(5);
    Player.Bus.Send(COpenMenuSignal(EMenuId::BubbleOfferMenu, false));
    Frames(2);
    EnterMainMenu();
    EXPECT_FALSE(Icon().IsOut());
    Player.Bus.Send(CCloseMenuSignal(EMenuId::BubbleOfferMenu));
    Seconds(1);
    // The supply drop's own menu closing is not a cue; another menu's is, one frame after it.
    EXPECT_FALSE(Icon().IsOut());
    // That menu was never opened here: the signal is sent by hand, and its id alone makes it a
    // cue. The check before the frame and the one after it pin the delay of one frame.
    Player.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::NotEnoughEnergy)));
    EXPECT_FALSE(Icon().IsOut());
    Frames(1);
    EXPECT_TRUE(Icon().IsOut());
    EXPECT_EQ(LastShownAt(), 12);
}

TEST_F(CBubbleOfferTryIconTest, AnotherTabPausesTheDriftWhereItStandsAndTheMapTabPlaysItOn)
{
    Win(7);
    EnterMainMenu();
    Seconds(5);
    // The first argument is the tab being opened, the second the one being left.
    Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Store, EMainMenuHudTabId::Map));
    const vec2 paused = Bubble().AnchoredPosition();
    Seconds(10);
    EXPECT_EQ(Bubble().AnchoredPosition(), paused);
    // A paused bubble is still out but not drifting; the two states are kept apart.
    EXPECT_TRUE(Icon().IsOut());
    EXPECT_FALSE(Icon().IsDrifting());
    Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Store));
    Seconds(2);
    EXPECT_TRUE(Icon().IsDrifting());
    EXPECT_LT(Bubble().AnchoredPosition().y, paused.y);
    // Still out well past half a minute since it came, for the paused time does not count.
    Seconds(15);
    EXPECT_TRUE(Icon().IsOut());
}

TEST_F(CBubbleOfferTryIconTest, AnotherTabOpenedWhileTheBubblePopsInHoldsItThereAndTheDriftStartsBackOnTheMap)
{
    Win(7);
    EnterMainMenu();
    // Three frames in, the pop-in is still under way, so the tab switch catches the bubble before
    // any drift.
    Frames(3);
    Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Store, EMainMenuHudTabId::Map));
    Seconds(10);
    EXPECT_FALSE(Icon().IsDrifting());
    EXPECT_EQ(Bubble().AnchoredPosition(), PointOf("StartPoint"));
    Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Store));
    Seconds(1);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);
    EXPECT_TRUE(Icon().IsDrifting());
    // The whole half minute of drifting is still to come.
    Seconds(25);
    EXPECT_TRUE(Icon().IsOut());
}

TEST_F(CBubbleOfferTryIconTest, ADueBubbleWaitsForTheMapTabAndComesOutWhenItOpens)
{
    Win(7);
    StartupQueue.AddAction(std::make_unique<CCommonStartupAction>([] {}, 1));
    EnterMainMenu();
    // The last start-up pop-up led to the armory: the queue empties while the map is away.
    Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    StartupQueue.Actions.clear();
    Player.Bus.Send(CLazyTasksCountChangedSignal(0));
    // Both known cues are given while the map is away, and two frames cover the one-frame delay
    // after a menu's close. Neither may bring the bubble out or write the stored count, or the
    // showing would be lost unseen.
    Player.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::NotEnoughEnergy)));
    Frames(2);
    EXPECT_FALSE(Icon().IsOut());
    EXPECT_EQ(LastShownAt(), -1);
    // A switch between two tabs that are not the map is no cue either.
    Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Store, EMainMenuHudTabId::Armoury));
    EXPECT_FALSE(Icon().IsOut());
    Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Store));
    EXPECT_TRUE(Icon().IsOut());
    EXPECT_EQ(LastShownAt(), 7);
}

TEST_F(CBubbleOfferTryIconTest, ATapOpensTheSupplyDropAndItsClosingSendsTheBubbleAway)
{
    Win(7);
    EnterMainMenu();
    // The tap waits until the pop-in is over, when the button has its full size.
    Seconds(1);
    Tap(WindowCentre(*Icon().Object().FindPath("Bubble/BubbleButton")));
    Seconds(3);
    auto& menu = Find<CBubbleOfferMenu>();
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    // The bubble stays out behind the open menu; it is the menu's closing that sends it away.
    EXPECT_TRUE(Icon().IsOut());
    Player.Bus.Send(CCloseMenuSignal(EMenuId::BubbleOfferMenu));
    Seconds(1);
    EXPECT_FALSE(Icon().IsOut());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(CBubbleOfferTryIconTest, ALockedChaptersCardInViewTakesTheBubblesPlaceUntilTheMapTurnsBack)
{
    Win(7);
    EnterMainMenu();
    Seconds(1);
    CObject& map = *Icon().Object().Parent();
    CObject& bubble = Bubble().Object();
    EXPECT_FLOAT_EQ(CUiVisibilityProbe::DrawnAlpha(bubble), 1.0f);
    // The arrow looks at the next chapter: its locked card rides in the middle of the view, where the bubble drifts.
    Tap(WindowCentre(*map.FindPath("ChapterSwitcher/ChapterRight")));
    Seconds(1);
    const auto& card = map.FindPath("Map/Scroll/Content/Preview1/LockHolder")->RequireComponent<CRectTransform>();
    // Asserted first, because the bubble has a reason to step aside only if the card really covers
    // its place.
    ASSERT_TRUE(card.WorldRect().Overlaps(Bubble().WorldRect()));
    EXPECT_TRUE(Icon().IsSteppedAside());
    EXPECT_FLOAT_EQ(CUiVisibilityProbe::DrawnAlpha(bubble), 0.0f);
    Shot("bubble_under_locked_chapter");
    // Out of the way, it is out of reach too: a tap there opens nothing.
    Tap(WindowCentre(*bubble.FindPath("BubbleButton")));
    Seconds(1);
    EXPECT_FALSE(Resolve<OrvaneEngine::IMenuManager>().IsMenuActive(static_cast<std::int32_t>(EMenuId::BubbleOfferMenu)));
    // Stepping aside is not going away: the bubble is still out while nothing of it is drawn, and
    // so it can return when the map turns back.
    EXPECT_TRUE(Icon().IsOut());
    Tap(WindowCentre(*map.FindPath("ChapterSwitcher/ChapterLeft")));
    Seconds(1);
    EXPECT_FALSE(Icon().IsSteppedAside());
    EXPECT_FLOAT_EQ(CUiVisibilityProbe::DrawnAlpha(bubble), 1.0f);
}

} // namespace
} // namespace BubbleOfferTests
