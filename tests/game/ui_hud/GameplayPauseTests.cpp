/*
 * Checks when the pause menu opens, what it does to the mission beneath it, and how it closes.
 * Pausing comes either from the application's signal or from a tap on the HUD's button, and both
 * are refused until the tutorial mission is completed, so most tests complete it first. Waits in
 * between let the menu's animation finish, because its buttons accept taps only after that. The
 * fixture's Frozen, FreezeSignals and DragBlocked show what the menu asked of the mission.
 */
#include "platform/ui/text/UiText.h"
#include "engine/build/ConfigVersion.h"
#include "engine/menus/IMenuManager.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/hud/UiSessionInfo.h"
#include "game/ui/pause/PauseMenu.h"
#include "game/ui/widgets/UiVisibilityProbe.h"
#include "GameplayHudTest.h"

namespace HudTests
{

TEST_F(CGameplayHudTest, PausingOpensThePauseMenuExceptInTheFirstTutorialOverTheResultOrTwice)
{
    StartMission();
    auto& menus = Resolve<IMenuManager>();
    const auto pause = static_cast<std::int32_t>(EMenuId::PauseMenu);
    // The tutorial is not completed yet, so neither the signal nor the button may open the menu;
    // the wait would let a late opening show.
    Player.Bus.Send(CApplicationPauseSignal{});
    Tap(WindowCentre(Part("Buttons/Pause")));
    Seconds(0.5f);
    EXPECT_FALSE(menus.IsMenuActive(pause));

    // The mission is not started again after this, so the HUD has to look at the player's progress
    // when the pause arrives, not only when the mission begins.
    CompleteTutorialMission();
    Player.Bus.Send(CApplicationPauseSignal{});
    Seconds(1.0f);
    EXPECT_TRUE(menus.IsMenuActive(pause));
    // A second pause does not toggle it shut.
    Player.Bus.Send(CApplicationPauseSignal{});
    Seconds(1.0f);
    EXPECT_TRUE(menus.IsMenuActive(pause));
    // Closed before the button is tried, so that the next opening can only come from the tap.
    menus.CloseMenu(pause);
    Seconds(1.0f);
    EXPECT_FALSE(menus.IsMenuActive(pause));

    Tap(WindowCentre(Part("Buttons/Pause")));
    Seconds(1.0f);
    EXPECT_TRUE(menus.IsMenuActive(pause));
    menus.CloseMenu(pause);
    Seconds(1.0f);

    // Outside a mission the pause signal is the main menu's business.
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Player.Bus.Send(CApplicationPauseSignal{});
    Seconds(1.0f);
    EXPECT_FALSE(menus.IsMenuActive(pause));
}

TEST_F(CGameplayHudTest, ThePauseMenuFreezesTheMissionRunsOnRealTimeAndResumesFromItsButton)
{
    CompleteTutorialMission();
    StartMission();
    auto& menus = Resolve<IMenuManager>();
    const auto pause = static_cast<std::int32_t>(EMenuId::PauseMenu);
    Tap(WindowCentre(Part("Buttons/Pause")));
    // Two frames only: the freeze and the drag block must come with the opening, while the menu is
    // still animating and its buttons do not react yet.
    Frames(2);
    ASSERT_TRUE(menus.IsMenuActive(pause));
    EXPECT_TRUE(Frozen);
    EXPECT_TRUE(DragBlocked);
    // The HUD goes while the menu is up: its pause button stuck out under the top bar the menu brings in.
    EXPECT_EQ(CUiVisibilityProbe::DrawnAlpha(Part("Buttons/Pause")), 0.0f);
    // The mission stands at time scale 0; the menu's animation does not.
    Player.Scheduler.SetTimeScale(0);
    // The cast to a reference throws if the menu is of another type, so a wrong registration fails
    // here.
    auto& menu = dynamic_cast<CPauseMenu&>(menus.GetMenu(pause));
    EXPECT_FALSE(menu.AreButtonsInteractable());
    Seconds(1.0f);
    EXPECT_TRUE(menu.AreButtonsInteractable());
    // A campaign mission restarts for energy; the ad button is for side jobs.
    EXPECT_TRUE(menu.Object().FindPath("Footer/Replay")->ActiveSelf());
    EXPECT_FALSE(menu.Object().FindPath("Footer/ReplayForAd")->ActiveSelf());
    ExpectTextsFit(menu.Object());
    Shot("pause_menu");

    Tap(WindowCentre(*menu.Object().FindPath("Footer/Resume")));
    // Time scale is still 0, so the closing must run on real time as well.
    Seconds(0.5f);
    EXPECT_FALSE(menus.IsMenuActive(pause));
    EXPECT_FALSE(Frozen);
    EXPECT_FALSE(DragBlocked);
    EXPECT_EQ(CUiVisibilityProbe::DrawnAlpha(Part("Buttons/Pause")), 1.0f);
    Player.Scheduler.SetTimeScale(1);

    // Leaving tells the mission before the main menu starts loading.
    Tap(WindowCentre(Part("Buttons/Pause")));
    // The menu was just opened again, and Leave would not react before the animation ends.
    Seconds(1.0f);
    std::vector<std::string> order;
    Player.Bus.Subscribe<CMissionLeftSignal>([&](const CMissionLeftSignal&) { order.push_back("left"); });
    // The reference from the first opening is still used, which relies on the menu object
    // surviving a close.
    Tap(WindowCentre(*menu.Object().FindPath("Footer/Leave")));
    // Modes started through LoadMode are not recorded in Loads, so the single entry comes from the
    // Leave button.
    ASSERT_EQ(Loader.Loads.size(), 1u);
    EXPECT_EQ(Loader.Loads.front().first, EGameMode::MainMenu);
    EXPECT_EQ(order, std::vector<std::string>{"left"});
}

TEST_F(CGameplayHudTest, ThePauseMenuNeverFreezesADuelAndClosesWhenItEnds)
{
    CompleteTutorialMission();
    StartMission(true);
    auto& menus = Resolve<IMenuManager>();
    const auto pause = static_cast<std::int32_t>(EMenuId::PauseMenu);
    Tap(WindowCentre(Part("Buttons/Pause")));
    Seconds(1.0f);
    ASSERT_TRUE(menus.IsMenuActive(pause));
    // The count is checked rather than the current state, since a freeze that was lifted again at
    // once would leave no trace in Frozen. Dragging is blocked all the same.
    EXPECT_EQ(FreezeSignals, 0);
    EXPECT_TRUE(DragBlocked);
    // Nobody taps Resume: the end of the mission alone has to close the menu, and closing must not
    // send a freeze signal either.
    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType{}));
    Seconds(1.0f);
    EXPECT_FALSE(menus.IsMenuActive(pause));
    EXPECT_EQ(FreezeSignals, 0);
}

TEST_F(CGameplayHudTest, ThePauseMenusSessionLineNamesTheBuildTheServerAndItsInstance)
{
    CompleteTutorialMission();
    StartMission();
    Tap(WindowCentre(Part("Buttons/Pause")));
    Seconds(1.0f);
    auto& menu = dynamic_cast<CPauseMenu&>(Resolve<IMenuManager>().GetMenu(static_cast<std::int32_t>(EMenuId::PauseMenu)));
    auto& info = *menu.Object().GetComponentInChildren<CUiSessionInfo>(true);
    const std::string version = OrvaneEngine::CConfigVersion::Instance().FullVersion();
    // The build line is the bare version; the server's letter and instance are added only in the
    // text shown, as in version + " M_B".
    EXPECT_EQ(info.BuildLine(), version);
    // Master has an instance B of its own; the development server has one address only.
    const std::tuple<ServerData::EServerType, ServerData::EServerInstance, std::string> cases[] = {
        {ServerData::EServerType::Master, ServerData::EServerInstance::B, version + " M_B"},
        {ServerData::EServerType::Master, ServerData::EServerInstance::A, version + " M_A"},
        {ServerData::EServerType::Develop, ServerData::EServerInstance::B, version + " D"},
    };
    for (const auto& [type, instance, line] : cases)
    {
        ServerInstance.SetInstance(instance);
        TcpEndPoint.SetServerType(type);
        // No signal announces the change, so the line has to pick up the new server and instance
        // within one frame.
        Frame();
        EXPECT_EQ(menu.Object().FindPath("SessionInfo")->RequireComponent<CUiText>().Text(), line);
    }
    ExpectTextsFit(menu.Object());
    // Handled within the call: the line is already inactive on the next check, with no frame run.
    Player.Bus.ProcessTask(CSetActiveSessionInfoTask{false});
    EXPECT_FALSE(menu.Object().FindPath("SessionInfo")->ActiveSelf());
}

} // namespace HudTests
