/*
 * Drives menus through signals on the player's bus and checks the states, locks, errors and
 * overlays that follow. A test registers the menu templates it needs, loads the scene, sends
 * signals, and lets frames pass before it reads the result. Checks made with no frame in between
 * prove that an effect is immediate or that nothing was queued; checks after settling prove where
 * a transition ends. Menus given the shared fade spend real frames opening and closing, which lets
 * a test act in the middle of a transition. The mission end tests build on the same fixture and
 * add game modes and a failing advert.
 */
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/ui/dialogs/DialogMenu.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/menus/UiEditorTriggerOverlayMenu.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/tutorial/TutorialCommentatorMenu.h"
#include "game/ui/tutorial/TutorialShootHelperMenu.h"
#include "MenusTestSupport.h"

namespace MenusTests
{

namespace
{

/// A fade of 0.2 s, so that transitions take frames, as they do in the game.
const char* const Fade = R"(
  - type: CBlendMenuStrategy
    fields: {openAnim: {alphaAnimCurve: {ease: Linear}, duration: 0.2}, closeAnim: {alphaAnimCurve: {ease: Linear, from: 1, to: 0}, duration: 0.2}}
)";

// Templates have to be registered before LoadScene, because the tests look their menus up in the
// loaded scene. The helpers here send a signal or make a click and do not wait, so the caller
// decides whether to look at once, after a few frames, or after Settle.
class CMenuFrameTest : public CMenusTest
{
protected:
    void Open(EMenuId id) { Player.Bus.Send(COpenMenuSignal(id)); }
    // Long enough for a close and a reopen in a row: with the 0.2 s fade that is 0.2 + 0.2 = 0.4
    // s, under the 0.5 s waited here. A longer fade needs a longer wait, or states read afterwards
    // would still be Opening or Closing.
    void Settle() { Seconds(0.5f); }
    CUiButton& Background(EMenuId id) { return Menu(id).Object().FindPath("BgClickOverlay")->RequireComponent<CUiButton>(); }
    // Calls the button's handler directly, without a raycast or the event system, so neither an
    // input lock nor an object lying on top filters the click. What the tests see is therefore the
    // button's and the menu's own answer.
    void Click(CUiButton& button)
    {
        SPointerEventData data;
        button.OnPointerClick(data);
    }
    /// A menu of one of the game's own classes; extra components are YAML list entries.
    void AddMenuOf(const std::string& type, EMenuId id, const std::string& fields = "", const std::string& components = "")
    {
        // The enum's name serves as both the template's path and the root object's name, so the
        // two cannot drift apart.
        std::string name(EnumName(id));
        // The fields text is spliced in before the entry's closing brace, so it must start with a
        // comma, as in ", fields: {strategies: [...]}". The components text follows the menu's own
        // entry and needs the same two-space indent, which Fade has; a different indent would
        // break the YAML list.
        AddMenuTemplate(
            "menus/" + name,
            "name: " + name +
                "\ncomponents:\n"
                "  - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}\n"
                "  - {type: CCanvas}\n  - {type: CGraphicRaycaster}\n  - {type: CCanvasGroup}\n  - {type: CCanvasMenuActivator}\n"
                "  - {type: " +
                type + fields + "}\n" + components,
            id);
    }
};

} // namespace

TEST_F(CMenuFrameTest, AnOpenMenuHoldsItsOwnLockAndABackgroundThatClosesItOnlyOnceOpen)
{
    // The strategies reference names the blend component that Fade adds to the same menu, so the
    // two arguments belong together.
    AddMenu(EMenuId::PauseMenu, ", strategies: ['.#CBlendMenuStrategy']", Fade);
    AddMenu(EMenuId::SettingsMenu, ", closeMenuOnBackgroundClick: false");
    LoadScene();
    auto& pause = Menu(EMenuId::PauseMenu);
    EXPECT_EQ(pause.GetMenuName(), "PauseMenu");
    EXPECT_EQ(pause.MenuInputLock().Name(), "MorvikMenu PauseMenu");
    EXPECT_EQ(pause.MenuInputLock().Layer(), static_cast<int>(EInputLockLayer::Menu));
    ASSERT_EQ(pause.MenuInputLock().AllowedObjects().size(), 1u);
    EXPECT_EQ(pause.MenuInputLock().AllowedObjects()[0].Get(), &pause.Object());
    EXPECT_FALSE(pause.MenuInputLock().BlockBackButton());
    // Under everything else the menu holds.
    EXPECT_EQ(pause.Object().Children().front()->Name(), "BgClickOverlay");
    EXPECT_EQ(Menu(EMenuId::SettingsMenu).Object().FindPath("BgClickOverlay"), nullptr);

    Open(EMenuId::PauseMenu);
    // One frame starts the opening, and the 0.2 s fade keeps it from finishing. The click that
    // follows must be lost, not remembered: a remembered one would have the menu closed, not
    // Opened, after Settle.
    Frame();
    ASSERT_EQ(pause.State(), EMenuState::Opening);
    Click(Background(EMenuId::PauseMenu));
    Settle();
    ASSERT_EQ(pause.State(), EMenuState::Opened);
    EXPECT_EQ(TopLocks(), std::vector<std::string>{"MorvikMenu PauseMenu"});

    // Closing is expected with no frame in between, so the click itself has to start the close.
    // The lock is checked only after the fade has ended.
    Click(Background(EMenuId::PauseMenu));
    EXPECT_EQ(pause.State(), EMenuState::Closing);
    Settle();
    EXPECT_EQ(pause.State(), EMenuState::Closed);
    EXPECT_FALSE(Events().IsInputLocked());

    // Cleared after the menu was made: the background stays and does nothing.
    pause.SetCloseMenuOnBackgroundClick(false);
    // Reopening gives the background a fully open menu to act on, the same condition under which
    // the earlier click did close it.
    Open(EMenuId::PauseMenu);
    Settle();
    Click(Background(EMenuId::PauseMenu));
    Settle();
    EXPECT_EQ(pause.State(), EMenuState::Opened);
}

TEST_F(CMenuFrameTest, TheTopBarIsOneLockAndTheHudCountsFullScreenMenus)
{
    // Only this menu fades. That gives the test a stretch of Opening in which to see the bar
    // already hidden.
    AddMenu(EMenuId::PauseMenu, ", hidePlayerTopBar: true, isFullscreenMenu: true, strategies: ['.#CBlendMenuStrategy']", Fade);
    AddMenu(EMenuId::SettingsMenu, ", hidePlayerTopBar: true, isFullscreenMenu: true");
    LoadScene(R"(
  - name: TopBar
    components: [{type: CCanvasGroup}, {type: CPlayerTopBar, fields: {canvasGroup: "TopBar#CCanvasGroup"}}]
  - name: Hud
    components: [{type: CCanvasGroup}]
)");
    auto& topBar = Find<CPlayerTopBar>();
    auto& topBarGroup = topBar.Object().RequireComponent<CCanvasGroup>();
    // Relies on the scene just loaded being the last root, with Hud directly under it.
    auto& hud = Scene->Roots().back()->FindPath("Hud")->RequireComponent<CCanvasGroup>();
    // The manager must be given this group before a menu opens, since the test reads the hiding
    // and showing of the HUD from its alpha.
    Resolve<CGameModeHudManager>().SetHudLayer(&hud);

    Open(EMenuId::PauseMenu);
    Frames(3);
    ASSERT_EQ(Menu(EMenuId::PauseMenu).State(), EMenuState::Opening);
    EXPECT_EQ(topBarGroup.Alpha(), 0) << "the bar goes as the menu starts coming in, not once it stands";
    Settle();
    Open(EMenuId::SettingsMenu);
    Settle();
    EXPECT_EQ(topBarGroup.Alpha(), 0);
    EXPECT_TRUE(topBar.IsLocked());
    // Nobody shows the bar over a menu that hid it.
    topBar.SetVisibleAnimated(true, 0, 0);
    EXPECT_EQ(topBarGroup.Alpha(), 0);
    EXPECT_EQ(hud.Alpha(), 0);

    // One flag, not a count: the first menu to close shows the bar; the HUD waits for both.
    Player.Bus.Send(CCloseMenuSignal(EMenuId::SettingsMenu));
    Settle();
    EXPECT_FALSE(topBar.IsLocked());
    EXPECT_EQ(topBarGroup.Alpha(), 1);
    // Two full-screen menus were open, so this close takes the count from 2 to 1 and the HUD stays
    // hidden. Closing the pause menu takes it to 0, and only then does the alpha return to 1.
    EXPECT_EQ(hud.Alpha(), 0);
    Player.Bus.Send(CCloseMenuSignal(EMenuId::PauseMenu));
    Settle();
    EXPECT_EQ(hud.Alpha(), 1);
    EXPECT_EQ(Resolve<CGameModeHudManager>().OpenFullscreenMenus(), 0);
}

TEST_F(CMenuFrameTest, OpenSignalsOpenOrToggleAndCloseSignalsCloseWhatIsActive)
{
    for (EMenuId id : {EMenuId::PauseMenu, EMenuId::SettingsMenu, EMenuId::HeadshotEventMenu, EMenuId::HeadshotEvent2Menu})
    {
        AddMenu(id);
    }
    LoadScene();
    Open(EMenuId::HeadshotEventMenu);
    Settle();
    // The remote switch is on by default: the second variant of the event opens instead.
    EXPECT_EQ(Menu(EMenuId::HeadshotEvent2Menu).State(), EMenuState::Opened);
    EXPECT_EQ(Menu(EMenuId::HeadshotEventMenu).State(), EMenuState::Closed);
    // The same signal again, still naming the first variant, must close the second one. The swap
    // therefore has to apply to the toggle as well as to the opening.
    Open(EMenuId::HeadshotEventMenu);
    Settle();
    EXPECT_EQ(Menu(EMenuId::HeadshotEvent2Menu).State(), EMenuState::Closed);

    Open(EMenuId::PauseMenu);
    Settle();
    // With the second argument true, the menu already open is closed before the new one comes in.
    // Without it, as in the later opening of the pause menu, the settings menu is left alone.
    Player.Bus.Send(COpenMenuSignal(EMenuId::SettingsMenu, true));
    Settle();
    EXPECT_EQ(Menu(EMenuId::PauseMenu).State(), EMenuState::Closed);
    EXPECT_EQ(Menu(EMenuId::SettingsMenu).State(), EMenuState::Opened);

    // The pause menu is already closed here. The queue is read before a frame passes, since a
    // command wrongly queued could have run and vanished by then.
    Player.Bus.Send(CCloseMenuSignal(EMenuId::PauseMenu));
    EXPECT_EQ(Manager().QueuedCommandCount(), 0u);
    Open(EMenuId::PauseMenu);
    Settle();
    Player.Bus.Send(CCloseAllMenusSignal{});
    Settle();
    EXPECT_FALSE(Manager().IsActive());
    // Leaving a mode with no menu open must queue nothing. The mode passed is null, so handlers of
    // this signal have to cope without one.
    Player.Bus.Send(CGameModeDeactivatedSignal(nullptr, EGameMode::MainMenu));
    EXPECT_EQ(Manager().QueuedCommandCount(), 0u);
    EXPECT_FALSE(Manager().IsActive());

    // A menu the scene cannot make is an error of its own; the signal still reaches everyone else.
    int heard = 0;
    Player.Bus.Subscribe<COpenMenuSignal>([&](const COpenMenuSignal&) { ++heard; });
    Open(EMenuId::DioramaMenu);
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("DioramaMenu"), std::string::npos);
    Errors.Clear();
}

TEST_F(CMenuFrameTest, DataCarryingSignalsHandTheirMenuItsDataBeforeItOpens)
{
    AddMenu(EMenuId::PauseMenu, ", strategies: ['.#CBlendMenuStrategy']", Fade);
    AddMenuOf("CTutorialCommentatorMenu", EMenuId::TutorialCommentator);
    LoadScene();
    auto& commentator = Manager().GetMenu<CTutorialCommentatorMenu>(static_cast<int>(EMenuId::TutorialCommentator));
    // One signal both sets the text and opens the menu, so no separate open signal is sent.
    Player.Bus.Send(CSetTutorialCommentatorSignal(ETutorialCommentatorType{}, "Tutorial.Aim", true, 1, false));
    Settle();
    ASSERT_EQ(commentator.State(), EMenuState::Opened);
    EXPECT_EQ(commentator.TextKey(), "Tutorial.Aim");
    // While it is open its text changes in place and nothing is queued.
    Player.Bus.Send(CSetTutorialCommentatorSignal(ETutorialCommentatorType{}, "Tutorial.Shoot", true, 1, false));
    // Read without a frame in between: the new key has to be in place by the time Send returns.
    EXPECT_EQ(commentator.TextKey(), "Tutorial.Shoot");
    EXPECT_EQ(Manager().QueuedCommandCount(), 0u);
    EXPECT_EQ(commentator.State(), EMenuState::Opened);
}

TEST_F(CMenuFrameTest, TheFrozenZoomOutHintSetWhileTheShootHelperClosesOpensItAgain)
{
    // The first mission freezes the game for the hint a moment after the first kill, which may find the shoot-now
    // flash closing: gone with it, the game would stay frozen with nothing to press. A flash may go with it.
    AddMenuOf("CTutorialShootHelperMenu", EMenuId::TutorialShootHelper, ", fields: {strategies: ['.#CBlendMenuStrategy']}", Fade);
    LoadScene();
    auto& helper = Manager().GetMenu<CTutorialShootHelperMenu>(static_cast<int>(EMenuId::TutorialShootHelper));
    // Each case pairs the state sent during the close with where the helper must end up: ShootNow
    // lets the close finish, ReleaseToUnZoom brings the menu back.
    struct SCase
    {
        ETutorialShootHelperState State;
        EMenuState After;
    };
    for (SCase test : {SCase{ETutorialShootHelperState::ShootNow, EMenuState::Closed},
                       SCase{ETutorialShootHelperState::ReleaseToUnZoom, EMenuState::Opened}})
    {
        // Both cases run through the same lines, so the trace is what tells which of them failed.
        SCOPED_TRACE(EnumName(test.State));
        Player.Bus.Send(CSetTutorialShootHelperSignal(ETutorialShootHelperState::AimAndShoot));
        Settle();
        ASSERT_EQ(helper.State(), EMenuState::Opened);
        Player.Bus.Send(CCloseMenuSignal(EMenuId::TutorialShootHelper));
        // Two frames are enough to begin the close and far too few to end the 0.2 s fade. The next
        // signal has to arrive in that gap, or the test would only show an ordinary opening.
        Frames(2);
        ASSERT_EQ(helper.State(), EMenuState::Closing);
        Player.Bus.Send(CSetTutorialShootHelperSignal(test.State));
        Settle();
        EXPECT_EQ(helper.State(), test.After);
        // Returns the helper to Closed so that the next case starts from the same place. After
        // ShootNow there is nothing left to close.
        Player.Bus.Send(CCloseAllMenusSignal{});
        Settle();
    }
}

TEST_F(CMenuFrameTest, TheRatingPromptsStandInNamesItAndItsCompleteButtonDoesNothingOutsideADebugBuild)
{
    // Written out in full because AddMenuOf has no way to add children, and this menu's fields
    // refer to two of them. The names before the # must match the children's names below.
    AddMenuTemplate("menus/EditorTriggerOverlayMenu", R"(
name: EditorTriggerOverlayMenu
components:
  - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
  - {type: CCanvas}
  - {type: CGraphicRaycaster}
  - {type: CCanvasGroup}
  - {type: CCanvasMenuActivator}
  - {type: CUiEditorTriggerOverlayMenu, fields: {triggerNameText: "Name#CUiComponentText", completeButton: "Complete#CUiButton"}}
children:
  - name: Name
    components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]
  - name: Complete
    components: [{type: CRectTransform}, {type: CUiImage}, {type: CUiButton}]
)",
                    EMenuId::EditorTriggerOverlayMenu);
    LoadScene();
    int completed = 0;
    Player.Bus.Subscribe<CEditorTriggerOverlayCloseSignal>([&completed](const CEditorTriggerOverlayCloseSignal&) { ++completed; });
    Player.Bus.Send(CNativeRateUsEditorSignal());
    Settle();
    auto& overlay = Manager().GetMenu<CUiEditorTriggerOverlayMenu>(static_cast<int>(EMenuId::EditorTriggerOverlayMenu));
    ASSERT_EQ(overlay.State(), EMenuState::Opened);
    EXPECT_EQ(overlay.Object().FindPath("Name")->RequireComponent<CUiComponentText>().Text(), "Native Rate Us");
    // An assertion that stops the test, since the checks below hold only in a build where the
    // button does not complete.
    ASSERT_FALSE(CUiEditorTriggerOverlayMenu::CompletesInThisBuild());
    Click(overlay.Object().FindPath("Complete")->RequireComponent<CUiButton>());
    Settle();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(overlay.State(), EMenuState::Opened);
}

TEST_F(CMenuFrameTest, AShortageOfGoldIsToldByItsFallbackWhileTheStoreSellsNoGold)
{
    LoadScene();
    int fallbacks = 0;
    Player.Bus.Send(CTryOpenGoldenPackMenuSignal([&fallbacks] { ++fallbacks; }));
    // A null fallback must be accepted and do nothing, so the count stays at 1 after two signals.
    Player.Bus.Send(CTryOpenGoldenPackMenuSignal(nullptr));
    Settle();
    EXPECT_EQ(fallbacks, 1);
    EXPECT_FALSE(Manager().IsActive());
}

// Registers both result menus before loading, so a test can tell which one a mission's end picks.
// The fixture enters no mode: each test has to do so before End, because the mode decides the
// outcome.
class CMissionEndTest : public CMenuFrameTest
{
protected:
    CMissionEndTest()
    {
        AddMenu(EMenuId::DuelMissionResultMenu);
        AddMenuOf("CMissionResultMenu", EMenuId::MissionResultMenu);
        LoadScene();
    }
    CMissionResultMenu& Result() { return Manager().GetMenu<CMissionResultMenu>(static_cast<int>(EMenuId::MissionResultMenu)); }
    void End() { Player.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, static_cast<EMissionFailedType>(1))); }
};

TEST_F(CMissionEndTest, TheResultOpensForAMissionOnlyAndADuelHasItsOwn)
{
    // The same end signal in the main menu must open nothing, which shows that the mode is checked
    // and not just the signal.
    EnterMainMenu();
    End();
    Settle();
    EXPECT_FALSE(Manager().IsActive());

    EnterMission();
    End();
    Settle();
    ASSERT_EQ(Result().State(), EMenuState::Opened);
    // A result menu without its states says so; its own tests show the states.
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{"Mission state: Failed not found in states map"});
    Errors.Clear();
    // The ordinary result has to be closed before the duel, or the last check that it stays Closed
    // would fail on the menu left from this mission.
    Player.Bus.Send(CCloseAllMenusSignal{});
    Settle();

    EnterMission(true);
    End();
    Settle();
    EXPECT_EQ(Menu(EMenuId::DuelMissionResultMenu).State(), EMenuState::Opened);
    EXPECT_EQ(Result().State(), EMenuState::Closed);
}

TEST_F(CMissionEndTest, AFailedInterstitialStillLeadsToTheResultUnlessTheGameIsReset)
{
    Player.Remote.Overrides[ERemoteConfigKey::InterstitialAdPlacement] = "1";
    // The lambda has no co_await or co_return, so it is a plain function that throws while being
    // called, before any task exists to carry the exception. The mission's end has to survive that
    // too.
    Player.Bus.AddAsyncTaskHandler<CPlayInterstitialRequest>([](const CPlayInterstitialRequest&, CCancellationToken) -> CTask<>
                                                             { throw std::runtime_error("no advert today"); });
    EnterMission();
    End();
    // The advert's turn comes a frame later.
    EXPECT_EQ(Result().State(), EMenuState::Closed);
    Settle();
    EXPECT_EQ(Result().State(), EMenuState::Opened);
    // The second line is the stateless result menu's own.
    ASSERT_EQ(Errors.Lines().size(), 2u);
    EXPECT_NE(Errors.Lines()[0].find("no advert today"), std::string::npos);
    Errors.Clear();
    Player.Bus.Send(CCloseAllMenusSignal{});
    Settle();

    // Cancelled before a frame passes, while the advert's turn is still to come, so the wait must
    // end without going on to the result. The cancel comes last because nothing here renews the
    // source.
    End();
    Cts.Cancel();
    Settle();
    // Cleared before the final check: the test makes no claim about what a cancelled ending logs,
    // only that no result opens.
    Errors.Clear();
    EXPECT_EQ(Result().State(), EMenuState::Closed);
}

} // namespace MenusTests
