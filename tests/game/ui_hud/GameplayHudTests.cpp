#include "HudTestSupport.h"

#include "data/missions/EBodyPart.h"
#include "data/values/BonusValue.h"
#include "engine/build/ConfigVersion.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/widgets/TextWaveAnim.h"
#include "game/actors/EAgentState.h"
#include "game/actors/EAgentType.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/hits/HitInfo.h"
#include "game/messages/GameplayRequests.h"
#include "game/messages/GameplaySignals.h"
#include "game/messages/InputSignals.h"
#include "game/messages/LoadingSignals.h"
#include "game/messages/TutorialSignals.h"
#include "game/messages/UiSignals.h"
#include "game/modes/GameModeData.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/tutorial/ITutorialRectsProvider.h"
#include "game/ui/gameplay/BossObjectivePanel.h"
#include "game/ui/gameplay/DamageIndicator.h"
#include "game/ui/gameplay/DamageIndicatorHandler.h"
#include "game/ui/gameplay/GamePlayHud.h"
#include "game/ui/gameplay/GameplayPerksTab.h"
#include "game/ui/gameplay/IncomingEnemiesPanel.h"
#include "game/ui/gameplay/MissionObjective.h"
#include "game/ui/gameplay/PlayerHitInfo.h"
#include "game/ui/gameplay/ScopeZoomButtonPanel.h"
#include "game/ui/gameplay/SkipBulletTimePanel.h"
#include "game/ui/gameplay/UnzoomButtonPanel.h"
#include "game/ui/hud/EdgeScrollZone.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/hud/UiSessionInfo.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/pause/PauseMenu.h"
#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"

#include <cmath>

namespace HudTests
{

namespace
{

class CGameplayHudTest : public CHudTest
{
protected:
    CGameplayHudTest()
    {
        AddGameplayHudLayouts();
        AddMenuLayout(EMenuId::PauseMenu, "gameplay/pause_menu");
        AddTemplate("hud/main", "name: MainHud\ncomponents: [{type: CRectTransform}, {type: CMainMenuHud}]\n");
        LoadScene("[{id: GamePlay, template: {assetPath: gameplay/gameplay_hud}}, {id: MainMenu, template: {assetPath: hud/main}}]", R"(
  - name: Backdrop
    components:
      - {type: CRectTransform}
      - {type: CCanvas, fields: {overrideSorting: true, sortOrder: -10}}
      - {type: CCanvasScaler}
    children:
      - name: Art
        components:
          - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          - {type: CUiImage, fields: {sprite: loading/title_art, raycastTarget: false}}
)");
    }

    CGamePlayHud& Hud() { return *Resolve<CGameModeHudManager>().GetHud<CGamePlayHud>(EGameMode::GamePlay); }
    CObject& Part(const std::string& path) { return *Hud().Object().FindPath(path); }
    float Alpha(const std::string& path) { return Part(path).RequireComponent<CCanvasGroup>().Alpha(); }
    float Width(const std::string& path) { return Part(path).RequireComponent<CRectTransform>().Rect().Size.x; }
    void StartMission(bool duel = false)
    {
        LoadMode(EnterMission(duel));
        Player.Bus.Send(CLoadingScreenHiddenSignal{});
        Frame();
    }
    void Health(float health, bool isHit) { Player.Bus.ProcessTask(CUpdateHealthRequest(health, isHit)); }
};

} // namespace

TEST_F(CGameplayHudTest, TheButtonsWaitForTheMissionAndTheReloadButtonShowsTheRoundsLeft)
{
    LoadMode(EnterMission());
    EXPECT_TRUE(Hud().IsActive());
    EXPECT_EQ(Alpha("Buttons"), 0);
    Player.Bus.Send(CLoadingScreenHiddenSignal{});
    EXPECT_EQ(Alpha("Buttons"), 1);
    EXPECT_TRUE(Part("Buttons").RequireComponent<CCanvasGroup>().BlocksRaycasts());

    int reloads = 0;
    Player.Bus.Subscribe<CReloadSignal>([&](const CReloadSignal&) { ++reloads; });
    Player.Bus.Send(CUpdateAmmoSignal(5, 5));
    EXPECT_FALSE(Part("Buttons/Reload").ActiveSelf());
    Player.Bus.Send(CUpdateAmmoSignal(4, 5));
    ASSERT_TRUE(Part("Buttons/Reload").ActiveSelf());
    EXPECT_EQ(Part("Buttons/Reload/Amount").RequireComponent<CUiText>().Text(), "4/5");
    Frames(2);
    Tap(WindowCentre(Part("Buttons/Reload")));
    EXPECT_EQ(reloads, 1);

    // The first mission's tutorial finds both buttons it lets touches through to.
    auto& rects = Resolve<ITutorialRectsProvider>();
    EXPECT_EQ(rects.GetRect(ETutorialRect::GamePlayReloadButton), &Part("Buttons/Reload").RequireComponent<CRectTransform>());
    EXPECT_EQ(rects.GetRect(ETutorialRect::GamePlayScopeZoomButton), &Part("Buttons/ScopeZoom").RequireComponent<CRectTransform>());

    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType{}));
    EXPECT_EQ(Alpha("Buttons"), 0);
    EXPECT_FALSE(Part("Buttons").RequireComponent<CCanvasGroup>().Interactable());
}

TEST_F(CGameplayHudTest, HealthShowsOnlyWhileHurtAndEveryHitSoundsOutsideADuelAtOnce)
{
    StartMission();
    Health(150, false);
    EXPECT_EQ(Alpha("Top/HealthBar"), 0);
    EXPECT_EQ(Audio.Played, 0);

    Health(75, true);
    EXPECT_EQ(Alpha("Top/HealthBar"), 1);
    EXPECT_NEAR(Width("Top/HealthBar/Main"), 220, 0.01f);
    EXPECT_NEAR(Width("Top/HealthBar/Pain"), 220, 0.01f);
    EXPECT_EQ(Audio.Played, 1);
    EXPECT_FALSE(Audio.Looped);

    Health(0, true);
    EXPECT_EQ(Alpha("Top/HealthBar"), 1);
    EXPECT_NEAR(Width("Top/HealthBar/Main"), 0, 0.01f);
    EXPECT_EQ(Alpha("DuelDied"), 0);
    EXPECT_EQ(Audio.Played, 2);
}

TEST_F(CGameplayHudTest, ADuelDeathShowsTheNoticeAndTheBarFadesBackWithThePainBarFollowing)
{
    StartMission(true);
    Health(100, true);
    Health(0, true);
    EXPECT_EQ(Alpha("DuelDied"), 1);
    EXPECT_EQ(Alpha("Top/HealthBar"), 0);
    // The pain bar still shows the last health while the main bar is empty.
    EXPECT_NEAR(Width("Top/HealthBar/Pain"), 440 * 100.0f / 150.0f, 0.01f);
    Seconds(0.25f);
    float midFade = Alpha("Top/HealthBar");
    EXPECT_GT(midFade, 0.2f);
    EXPECT_LT(midFade, 0.9f);
    Seconds(0.35f);
    EXPECT_EQ(Alpha("Top/HealthBar"), 1);
    Seconds(0.3f);
    EXPECT_NEAR(Width("Top/HealthBar/Pain"), 0, 0.5f);

    // Coming back to full fades the bar out, animated because the notice is up.
    Health(150, false);
    EXPECT_EQ(Alpha("Top/HealthBar"), 1);
    Seconds(0.6f);
    EXPECT_EQ(Alpha("Top/HealthBar"), 0);
}

TEST_F(CGameplayHudTest, TheCrosshairFollowsTheRifleOnlyWhileTheMissionRuns)
{
    LoadMode(EnterMission());
    CObject& icon = Part("Crosshair/Icon");
    Player.Bus.Send(CGunAnimateChanged(EGunAnimatorState::Idle));
    EXPECT_FALSE(icon.ActiveSelf());
    Player.Bus.Send(CLoadingScreenHiddenSignal{});
    EXPECT_TRUE(icon.ActiveSelf());
    const std::pair<EGunAnimatorState, bool> cases[] = {
        {EGunAnimatorState::Aim, false},   {EGunAnimatorState::Idle, true},  {EGunAnimatorState::Shoot, false},
        {EGunAnimatorState::Reload, true}, {EGunAnimatorState::Zoom, false},
    };
    for (auto [state, shown] : cases)
    {
        Player.Bus.Send(CGunAnimateChanged(state));
        EXPECT_EQ(icon.ActiveSelf(), shown) << EnumName(state);
    }
    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType{}));
    EXPECT_FALSE(icon.ActiveSelf());
    Player.Bus.Send(CGunAnimateChanged(EGunAnimatorState::Idle));
    EXPECT_FALSE(icon.ActiveSelf());
}

TEST_F(CGameplayHudTest, PausingOpensThePauseMenuExceptInTheFirstTutorialOverTheResultOrTwice)
{
    StartMission();
    auto& menus = Resolve<IMenuManager>();
    const auto pause = static_cast<std::int32_t>(EMenuId::PauseMenu);
    Player.Bus.Send(CApplicationPauseSignal{});
    Tap(WindowCentre(Part("Buttons/Pause")));
    Seconds(0.5f);
    EXPECT_FALSE(menus.IsMenuActive(pause));

    CompleteTutorialMission();
    Player.Bus.Send(CApplicationPauseSignal{});
    Seconds(1.0f);
    EXPECT_TRUE(menus.IsMenuActive(pause));
    // A second pause does not toggle it shut.
    Player.Bus.Send(CApplicationPauseSignal{});
    Seconds(1.0f);
    EXPECT_TRUE(menus.IsMenuActive(pause));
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

TEST_F(CGameplayHudTest, BulletTimeClearsTheHudAndPutsItBackWhereItWas)
{
    StartMission();
    CObject& top = Part("Top");
    CObject& buttons = Part("Buttons");
    CObject& hidden = Part("BulletTimeHidden");
    CObject* parent = top.Parent();
    // An end with no start moves nothing.
    Player.Bus.Send(CBulletTimeSignal(false));
    EXPECT_EQ(top.Parent(), parent);
    Player.Bus.Send(CBulletTimeSignal(true));
    EXPECT_EQ(top.Parent(), &hidden);
    EXPECT_EQ(buttons.Parent(), &hidden);
    // The skip button is locked for this player: never seen, even now.
    EXPECT_FALSE(Find<CSkipBulletTimePanel>().IsVisible());
    Player.Bus.Send(CBulletTimeSignal(false));
    EXPECT_EQ(top.Parent(), parent);
    EXPECT_EQ(buttons.Parent(), parent);
}

TEST_F(CGameplayHudTest, DamageArrowsTurnTowardTheShooterAndFadeOnGameTime)
{
    // Offsets from the screen centre in canvas units, and the arrow's turn about the view axis.
    const std::tuple<float, float, bool, float> cases[] = {
        {399, 0, false, 0}, {400, 0, true, -90}, {0, 500, true, 0}, {0, -500, true, -180}, {-300, 300, true, 45},
    };
    for (auto [x, y, shown, degrees] : cases)
    {
        EXPECT_EQ(CDamageIndicatorHandler::PointOutsideScope(x, y), shown) << x << "," << y;
        if (shown)
        {
            quat rotation = CDamageIndicatorHandler::AnchorPositionToRotation(x, y);
            quat expected = angleAxis(glm::radians(degrees), vec3(0, 0, 1));
            EXPECT_NEAR(std::abs(dot(rotation, expected)), 1.0f, 1e-5f) << x << "," << y;
        }
    }

    StartMission();
    auto& pool = Find<CDamageIndicatorPool>();
    auto& handler = Hud().DamageIndicators();
    for (int i = 0; i < 3; ++i)
    {
        handler.TryShowIndicationAt(vec2(500, 100.0f * i));
        Player.Bus.Send(CGameTimeTickSignal(0.5f, 0.5f));
    }
    auto used = pool.GetUsed();
    ASSERT_EQ(used.size(), 3u);
    // Staggered: the first has had three ticks of half a second, the last one.
    EXPECT_NEAR(used[0]->Alpha(), 0.25f, 1e-5f);
    EXPECT_NEAR(used[2]->Alpha(), 0.75f, 1e-5f);
    // The canvas takes in the new arrows in the frame's layout pass.
    Frame();
    Shot("hud_damage_arrows");
    // Frames without game ticks (a frozen game) keep them where they are.
    Seconds(1.0f);
    EXPECT_NEAR(used[0]->Alpha(), 0.25f, 1e-5f);
    Player.Bus.Send(CGameTimeTickSignal(0.5f, 2.0f));
    EXPECT_EQ(pool.GetUsed().size(), 2u);
    EXPECT_EQ(handler.ActiveIndicators().size(), 2u);
    // A source inside the scope's circle shows nothing; leaving the mission takes the rest back.
    handler.TryShowIndicationAt(vec2(399, 0));
    EXPECT_EQ(handler.ActiveIndicators().size(), 2u);
    DeactivateMode();
    EXPECT_TRUE(pool.GetUsed().empty());
    EXPECT_TRUE(handler.ActiveIndicators().empty());
}

TEST_F(CGameplayHudTest, TheHudOverTheMissionLooksFinished)
{
    StartMission();
    Player.Bus.Send(CUpdateAmmoSignal(3, 5));
    Health(96, true);
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(CTargetHitSignal::OnAgentHit({}, ServerData::EBodyPart::Head, EDamageSourceType::Player, EAgentState::AlertMoving, {},
                                                 EAgentState::Dead, {}, EAgentType::Combatant, {}, 143.6f, false, false));
    Seconds(1.0f);
    EXPECT_EQ(Part("Buttons/ScopeZoom").RequireComponent<CCanvasGroup>().Alpha(), 1);
    ExpectTextsFit(Hud().Object());
    Shot("hud_gameplay");
}

namespace
{

CTargetHitSignal AgentHit(ServerData::EBodyPart part, EAgentState state, float distance, bool blocked = false)
{
    return CTargetHitSignal::OnAgentHit({}, part, EDamageSourceType::Player, EAgentState::AlertWaiting, {}, state, {},
                                        EAgentType::Combatant, {}, distance, blocked, false);
}

} // namespace

TEST_F(CGameplayHudTest, TheHitPanelDescribesTheFirstAgentOfEachShot)
{
    StartMission();
    auto& info = Find<CPlayerHitInfo>();
    struct SCase
    {
        const char* Name;
        CTargetHitSignal Hit;
        const char* Meters;
        const char* Body;
        const char* Message;
    };
    const SCase cases[] = {
        {"head kill far off", AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 150), "150.0m", "Head",
         "Kill - Long shot - Headshot"},
        {"exactly 110 m is not long", AgentHit(ServerData::EBodyPart::LeftLowerLeg, EAgentState::RecoveringHurt, 110), "110.0m", "Shin",
         "Injured"},
        {"armour", AgentHit(ServerData::EBodyPart::UpperBody, EAgentState::AlertWaiting, 80, true), "80.0m", "Body", "Blocked"},
        {"a barrel going up", CTargetHitSignal::OnExplosionHit(130, false), "130.0m", "Explosive barrel", " - Long shot"},
        // A drone that survives the hit is still called a drone.
        {"a drone hit", CTargetHitSignal::OnDroneHit(EDamageSourceType::Player, EAgentState::None, EAgentState::None, 60), "60.0m", "Drone",
         ""},
        {"a drone downed", CTargetHitSignal::OnDroneHit(EDamageSourceType::Player, EAgentState::None, EAgentState::Dead, 60), "60.0m",
         "Drone", "Kill"},
    };
    for (const auto& c : cases)
    {
        Player.Bus.Send(CShootSignal(false));
        Player.Bus.Send(c.Hit);
        EXPECT_EQ(info.MetersText(), c.Meters) << c.Name;
        EXPECT_EQ(info.BodyText(), c.Body) << c.Name;
        EXPECT_EQ(info.InjuryText(), c.Message) << c.Name;
    }

    // A blast on a vehicle is named for the vehicle, and so is the kill it makes; a barrel's blast stays the barrel's.
    auto blastKill = AgentHit(ServerData::EBodyPart::UpperBody, EAgentState::Dead, 72);
    blastKill.DamageSourceType = EDamageSourceType::Explosion;
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(CTargetHitSignal::OnExplosionHit(70, true));
    EXPECT_EQ(info.BodyText(), "Vehicle blast");
    Player.Bus.Send(blastKill);
    EXPECT_EQ(info.BodyText(), "Vehicle blast");
    EXPECT_EQ(info.InjuryText(), "Kill - Explosive kill");
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(CTargetHitSignal::OnExplosionHit(70, false));
    Player.Bus.Send(blastKill);
    EXPECT_EQ(info.BodyText(), "Explosive barrel");

    // A shot through two enemies: the second only moves the distance.
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 90));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::RightHand, EAgentState::RecoveringHurt, 95));
    EXPECT_EQ(info.BodyText(), "Head");
    EXPECT_EQ(info.MetersText(), "95.0m");
    // An enemy's bullet changes nothing, not even the distance.
    auto enemyShot = AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 40);
    enemyShot.DamageSourceType = EDamageSourceType::Agent;
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(enemyShot);
    EXPECT_EQ(info.MetersText(), "95.0m");
    EXPECT_EQ(info.BodyText(), "Head");
}

TEST_F(CGameplayHudTest, TheHitPanelFadesInStaysThreeSecondsOnRealTimeAndHidesWithTheHud)
{
    StartMission();
    auto& info = Find<CPlayerHitInfo>();
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 152.4f));
    // The panel runs on real time, so a frozen game does not keep it up.
    Player.Scheduler.SetTimeScale(0);
    Seconds(0.6f);
    EXPECT_EQ(info.Alpha(), 1);
    for (const char* text : {"Meters", "Body", "Message"})
    {
        EXPECT_NEAR(info.Object().FindPath(text)->Transform().LocalScale().x, 1, 1e-4f) << text;
    }
    ExpectTextsFit(info.Object());
    Shot("hud_hit_info");
    Seconds(1.7f);
    // A newer hit restarts the show from its fade-in, and the cut-short one does not hide it.
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::UpperBody, EAgentState::RecoveringHurt, 70));
    Seconds(0.3f);
    EXPECT_EQ(info.Alpha(), 1);
    EXPECT_EQ(info.BodyText(), "Body");
    Seconds(3.2f);
    EXPECT_EQ(info.Alpha(), 0);
    Player.Scheduler.SetTimeScale(1);

    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 50));
    Seconds(0.3f);
    DeactivateMode();
    EXPECT_EQ(info.Alpha(), 0);
    // The game's reset ends a show and hides it too.
    LoadMode(EnterMission());
    Player.Bus.Send(CShootSignal(false));
    Player.Bus.Send(AgentHit(ServerData::EBodyPart::Head, EAgentState::Dead, 50));
    Seconds(0.3f);
    Cts.Cancel();
    Frame();
    EXPECT_EQ(info.Alpha(), 0);
}

TEST_F(CGameplayHudTest, TheZoomButtonStepsThroughTheLevelsAndKeepsTheChoice)
{
    const std::pair<float, const char*> formats[] = {{2, "2"}, {2.5f, "2.50"}, {2.0000001f, "2"}, {1.5f, "1.50"}};
    for (auto [multiplier, text] : formats)
    {
        EXPECT_EQ(CScopeZoomButtonPanel::FormatDisplayMultiplier(multiplier), text) << multiplier;
    }
    StartMission();
    auto& zoom = Find<CScopeZoomButtonPanel>();
    auto& label = Part("Buttons/ScopeZoom/Level").RequireComponent<CUiText>();
    ASSERT_TRUE(zoom.IsEnabled());
    EXPECT_EQ(label.Text(), "1x");
    std::vector<int> selected;
    Player.Bus.Subscribe<CScopeZoomLevelSelectedSignal>([&](const CScopeZoomLevelSelectedSignal& s) { selected.push_back(s.Level); });
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i)
    {
        Tap(WindowCentre(Part("Buttons/ScopeZoom")));
        labels.push_back(label.Text());
    }
    EXPECT_EQ(selected, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(labels[0].back(), 'x');
    EXPECT_EQ(labels[2], "1x");
    EXPECT_EQ(User->GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::ScopeZoomLevel).IntValue(), 2);

    // Switched off remotely: unseen and untouchable.
    Player.Remote.Overrides[ERemoteConfigKey::ScopeZoomVariant] = "0";
    zoom.RefreshEnabledState();
    EXPECT_EQ(Part("Buttons/ScopeZoom").RequireComponent<CCanvasGroup>().Alpha(), 0);
    EXPECT_FALSE(Part("Buttons/ScopeZoom").RequireComponent<CCanvasGroup>().BlocksRaycasts());
}

TEST_F(CGameplayHudTest, TheUnzoomButtonShowsOnceZoomedInAndTellsTheTouchInputWhenHovered)
{
    CompleteTutorialMission();
    StartMission();
    auto& unzoom = Find<CUnzoomButtonPanel>();
    std::vector<bool> hovered;
    Player.Bus.Subscribe<CUnzoomButtonHoverSignal>([&](const CUnzoomButtonHoverSignal& s) { hovered.push_back(s.IsHovered); });
    int requests = 0;
    Player.Bus.Subscribe<CUnzoomRequestSignal>([&](const CUnzoomRequestSignal&) { ++requests; });

    // Zooming out within the fallback time, before the scope is up, leaves it hidden.
    Player.Bus.Send(CZoomSwitchSignal(true));
    Seconds(0.4f);
    Player.Bus.Send(CZoomSwitchSignal(false));
    Seconds(0.6f);
    EXPECT_FALSE(unzoom.IsShown());

    // Without a zoom end, the fallback shows it after 0.7 s.
    Player.Bus.Send(CZoomSwitchSignal(true));
    Seconds(0.75f);
    EXPECT_TRUE(unzoom.IsShown());
    Seconds(0.2f);
    EXPECT_EQ(unzoom.Alpha(), 1);
    Shot("hud_zoomed");
    // A finger pressed on it: hovered, and released over it asks to zoom out.
    vec2 at = WindowCentre(Part("Buttons/Unzoom"));
    Input.Feed({SWindowEvent::EKind::PointerDown, at.x, at.y});
    Frame();
    Input.Feed({SWindowEvent::EKind::PointerUp, at.x, at.y});
    Frame();
    EXPECT_EQ(requests, 1);
    ASSERT_FALSE(hovered.empty());
    EXPECT_TRUE(hovered.front());

    // Bullet time hides it at once and brings it back after, while zoomed.
    Player.Bus.Send(CBulletTimeSignal(true));
    EXPECT_FALSE(unzoom.IsShown());
    EXPECT_EQ(unzoom.Alpha(), 0);
    Player.Bus.Send(CBulletTimeSignal(false));
    EXPECT_TRUE(unzoom.IsShown());
    Player.Bus.Send(CZoomSwitchSignal(false));
    Seconds(0.3f);
    EXPECT_EQ(unzoom.Alpha(), 0);
    EXPECT_FALSE(hovered.back());
}

TEST_F(CGameplayHudTest, TheUnzoomButtonNeverShowsInTheTutorialMission)
{
    StartMission();
    auto& unzoom = Find<CUnzoomButtonPanel>();
    Player.Bus.Send(CZoomSwitchSignal(true));
    Player.Bus.Send(CZoomEndSignal(true));
    Player.Bus.Send(CGunAnimateChanged(EGunAnimatorState::Aim));
    Seconds(1.0f);
    EXPECT_FALSE(unzoom.IsShown());
}

TEST_F(CGameplayHudTest, ThePauseMenuFreezesTheMissionRunsOnRealTimeAndResumesFromItsButton)
{
    CompleteTutorialMission();
    StartMission();
    auto& menus = Resolve<IMenuManager>();
    const auto pause = static_cast<std::int32_t>(EMenuId::PauseMenu);
    Tap(WindowCentre(Part("Buttons/Pause")));
    Frames(2);
    ASSERT_TRUE(menus.IsMenuActive(pause));
    EXPECT_TRUE(Frozen);
    EXPECT_TRUE(DragBlocked);
    // The mission stands at time scale 0; the menu's animation does not.
    Player.Scheduler.SetTimeScale(0);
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
    Seconds(0.5f);
    EXPECT_FALSE(menus.IsMenuActive(pause));
    EXPECT_FALSE(Frozen);
    EXPECT_FALSE(DragBlocked);
    Player.Scheduler.SetTimeScale(1);

    // Leaving tells the mission before the main menu starts loading.
    Tap(WindowCentre(Part("Buttons/Pause")));
    Seconds(1.0f);
    std::vector<std::string> order;
    Player.Bus.Subscribe<CMissionLeftSignal>([&](const CMissionLeftSignal&) { order.push_back("left"); });
    Tap(WindowCentre(*menu.Object().FindPath("Footer/Leave")));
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
    EXPECT_EQ(FreezeSignals, 0);
    EXPECT_TRUE(DragBlocked);
    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType{}));
    Seconds(1.0f);
    EXPECT_FALSE(menus.IsMenuActive(pause));
    EXPECT_EQ(FreezeSignals, 0);
}

} // namespace HudTests

namespace HudTests
{

TEST_F(CGameplayHudTest, TheObjectiveBannerTellsTheMissionOnceTheTutorialIsBehindThePlayer)
{
    auto& banner = *Hud().Object().GetComponentInChildren<CMissionObjective>(true);
    auto& boss = *Hud().Object().GetComponentInChildren<CBossObjectivePanel>(true);
    // The first tutorial mission shows neither banner.
    StartMission();
    Seconds(1.0f);
    EXPECT_FALSE(banner.IsPlaying());
    EXPECT_EQ(banner.Alpha(), 0);
    DeactivateMode();

    CompleteTutorialMission();
    StartMission();
    EXPECT_TRUE(banner.IsPlaying());
    // The band never shows without its title: the first letters are up by the time the band is half faded in.
    const auto& title = Part("Objective/Title").RequireComponent<CUiText>();
    const auto& wave = Part("Objective/Title").RequireComponent<OrvaneEngine::CTextWaveAnim>();
    int framesHalfShown = 0;
    for (int frame = 0; frame < 90; ++frame)
    {
        Frame();
        if (banner.Alpha() >= 0.5f)
        {
            ++framesHalfShown;
            EXPECT_EQ(title.Color().a, 1) << "frame " << frame;
            EXPECT_GT(wave.ScaleOf(0), 0) << "frame " << frame;
        }
    }
    EXPECT_GT(framesHalfShown, 0);
    Seconds(0.9f);
    EXPECT_EQ(banner.Alpha(), 1);
    EXPECT_EQ(banner.Title(), "Take out every hostile");
    EXPECT_FALSE(boss.IsVisible());
    ExpectTextsFit(Part("Objective"));
    Shot("hud_objective");
    // On real time: a frozen mission does not hold it up.
    Player.Scheduler.SetTimeScale(0);
    Seconds(4.6f);
    EXPECT_EQ(banner.Alpha(), 0);
    EXPECT_FALSE(banner.IsPlaying());
    Player.Scheduler.SetTimeScale(1);
}

TEST_F(CGameplayHudTest, LaterWavesDropTheIncomingStripOneAtATime)
{
    auto& strip = *Hud().Object().GetComponentInChildren<CIncomingEnemiesPanel>(true);
    StartMission();
    auto wave = [&](int index) { Player.Bus.Send(CAgentsWaveStartedSignal(index, 3, ServerData::EMissionWaveType::Normal, {})); };
    wave(0);
    Seconds(0.5f);
    EXPECT_FALSE(strip.IsPlaying());
    EXPECT_EQ(strip.Alpha(), 0);

    wave(1);
    Seconds(0.5f);
    EXPECT_TRUE(strip.IsPlaying());
    EXPECT_EQ(strip.Alpha(), 1);
    EXPECT_NEAR(strip.Height(), 140, 0.5f);
    ExpectTextsFit(Part("IncomingEnemies"));
    Shot("hud_incoming");
    // A wave during the strip does not start it again; the one running folds away on time.
    wave(2);
    Seconds(0.2f);
    EXPECT_TRUE(strip.IsPlaying());
    Seconds(2.5f);
    EXPECT_FALSE(strip.IsPlaying());
    EXPECT_EQ(strip.Alpha(), 0);
}

} // namespace HudTests

namespace HudTests
{

TEST_F(CGameplayHudTest, HoldingAnEdgeTurnsTheViewAfterAMomentSpeedingUpToItsPace)
{
    std::vector<float> deltas;
    Player.Bus.Subscribe<CEdgeScrollSignal>([&](const CEdgeScrollSignal& signal) { deltas.push_back(signal.MovementDelta.x); });
    Player.Remote.Overrides[ERemoteConfigKey::EdgeScrollEnabled] = "true";
    auto& zone = *Hud().Object().GetComponentInChildren<CEdgeScrollZone>(true);
    ASSERT_TRUE(zone.IsSwitchedOn());
    StartMission();
    const float width = CCanvas::ScreenSize().x;
    // A tap at the left edge shorter than a tenth of a second sends nothing.
    Player.Bus.Send(CTouchInputStartSignal(vec2(0.2f * width, 400)));
    Frames(3);
    Player.Bus.Send(CTouchInputEndSignal());
    Frames(2);
    EXPECT_TRUE(deltas.empty());

    // Held there: from 0.1 s on it turns left, its pace rising by 2000 a second up to 500.
    Player.Bus.Send(CTouchInputStartSignal(vec2(0.2f * width, 400)));
    Seconds(0.6f);
    ASSERT_FALSE(deltas.empty());
    EXPECT_LT(deltas.front(), 0);
    EXPECT_GT(deltas.front(), -500.0f / 60.0f);
    EXPECT_NEAR(deltas.back(), -500.0f / 60.0f, 0.01f);
    EXPECT_TRUE(zone.IsActiveLeft());
    EXPECT_GT(Part("EdgeScroll/Left").RequireComponent<CUiImage>().Color().a, 0.5f);
    // Into the middle: the scroll ends at once; the right edge turns the other way after its own moment.
    std::size_t sent = deltas.size();
    Player.Bus.Send(CDragUpdateSignal(vec2(0), vec2(0.5f * width, 400)));
    Frame();
    EXPECT_EQ(deltas.size(), sent);
    EXPECT_EQ(zone.CurrentScrollSpeed(), 0);
    Player.Bus.Send(CDragUpdateSignal(vec2(0), vec2(0.9f * width, 400)));
    Seconds(0.3f);
    EXPECT_GT(deltas.back(), 0);
    // Leaving the mission stops it and dims both edges.
    DeactivateMode();
    Seconds(0.6f);
    EXPECT_FALSE(zone.IsActiveRight());
    EXPECT_EQ(zone.CurrentScrollSpeed(), 0);
    EXPECT_EQ(Part("EdgeScroll/Right").RequireComponent<CUiImage>().Color().a, 0);
}

} // namespace HudTests

namespace HudTests
{

TEST_F(CGameplayHudTest, ThePauseMenusSessionLineNamesTheBuildTheServerAndItsInstance)
{
    CompleteTutorialMission();
    StartMission();
    Tap(WindowCentre(Part("Buttons/Pause")));
    Seconds(1.0f);
    auto& menu = dynamic_cast<CPauseMenu&>(Resolve<IMenuManager>().GetMenu(static_cast<std::int32_t>(EMenuId::PauseMenu)));
    auto& info = *menu.Object().GetComponentInChildren<CUiSessionInfo>(true);
    const std::string version = OrvaneEngine::CConfigVersion::Instance().FullVersion();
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
        Frame();
        EXPECT_EQ(menu.Object().FindPath("SessionInfo")->RequireComponent<CUiText>().Text(), line);
    }
    ExpectTextsFit(menu.Object());
    Player.Bus.ProcessTask(CSetActiveSessionInfoTask{false});
    EXPECT_FALSE(menu.Object().FindPath("SessionInfo")->ActiveSelf());
}

} // namespace HudTests

namespace HudTests
{

TEST_F(CGameplayHudTest, BossAndSurvivalMissionsOpenWithTheBossBannerInstead)
{
    CompleteTutorialMission();
    auto& banner = *Hud().Object().GetComponentInChildren<CMissionObjective>(true);
    auto& boss = *Hud().Object().GetComponentInChildren<CBossObjectivePanel>(true);
    // Without a boss wave the line under the skulls is the general one.
    const std::tuple<ServerData::EMissionType, std::string, std::string> cases[] = {
        {ServerData::EMissionType::Bosses, "<sprite name=\"ui/hud/skull\"> Eliminate the boss <sprite name=\"ui/hud/skull\">",
         "He will not go down easily"},
        {ServerData::EMissionType::Survive, "Mission objective", "Survive every wave"},
    };
    for (const auto& [type, title, subtitle] : cases)
    {
        LoadMode(EnterMission(type));
        Player.Bus.Send(CLoadingScreenHiddenSignal{});
        Seconds(1.2f);
        EXPECT_FALSE(banner.IsPlaying());
        EXPECT_TRUE(boss.IsVisible());
        EXPECT_EQ(boss.Title(), title);
        EXPECT_EQ(boss.Subtitle(), subtitle);
        if (type == ServerData::EMissionType::Bosses)
        {
            ExpectTextsFit(Part("BossObjective"));
            Shot("hud_boss_objective");
        }
        Seconds(3.0f);
        EXPECT_FALSE(boss.IsVisible());
        DeactivateMode();
    }
}

} // namespace HudTests

namespace HudTests
{

TEST_F(CGameplayHudTest, TheKillCamerasSkipButtonComesOnceTheShippedLevelOfMissionsIsWon)
{
    // As the shipped remote configuration has it: from the first won mission on.
    Player.Remote.Overrides[ERemoteConfigKey::SkipBulletTimeUnlockLevel] = "1";
    auto& skip = *Hud().Object().GetComponentInChildren<CSkipBulletTimePanel>(true);
    StartMission();
    Player.Bus.Send(CBulletTimeSignal(true));
    EXPECT_FALSE(skip.IsVisible());
    Player.Bus.Send(CBulletTimeSignal(false));
    DeactivateMode();

    auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
    const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
    campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
    StartMission();
    Player.Bus.Send(CBulletTimeSignal(true));
    EXPECT_TRUE(skip.IsVisible());
    bool skipped = false;
    Player.Bus.AddTaskHandler<CSkipBulletTimeRequest>([&](const CSkipBulletTimeRequest&) { skipped = true; });
    Frames(2);
    Tap(WindowCentre(Part("SkipBulletTime")));
    EXPECT_TRUE(skipped);
    Player.Bus.Send(CBulletTimeSignal(false));
    EXPECT_FALSE(skip.IsVisible());
}

} // namespace HudTests

namespace HudTests
{

namespace
{

class CPerksTabTest : public CGameplayHudTest
{
protected:
    CGameplayPerksTab& Tab() { return Part("Top/Perks").RequireComponent<CGameplayPerksTab>(); }
    CObject& Icons() { return Part("Top/Perks/Icons"); }
    float IconAlpha(const std::string& name) { return Part("Top/Perks/Icons/" + name).RequireComponent<CCanvasGroup>().Alpha(); }

    void StartMissionWith(std::vector<ServerData::EBonusValueId> ids)
    {
        auto plain = EnterMission();
        CGamePlayMode::SData data;
        data.MissionConfig = std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), &plain->MissionConfig());
        data.ChapterConfig = &plain->ChapterConfig();
        data.MissionId = plain->MissionId();
        data.MissionVariantConfig = &plain->MissionVariantConfig();
        for (auto id : ids)
        {
            data.GameplayBonuses.push_back(ServerData::CBonusValue::CreateNew(id));
        }
        LoadMode(std::make_shared<CGamePlayMode>(std::move(data)));
        Player.Bus.Send(CLoadingScreenHiddenSignal{});
        Frame();
    }
    /// Perks come after the first won mission, through either unlock.
    void UnlockPerks(ERemoteConfigKey key = ERemoteConfigKey::PerksUnlockLevel)
    {
        Player.Remote.Overrides[key] = "1";
        auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
        const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
        campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
    }
};

} // namespace

TEST_F(CPerksTabTest, TheStripShowsOnlyUnlockedPerksThatHaveAnIcon)
{
    using enum ServerData::EBonusValueId;
    // As shipped, perks never unlock.
    StartMissionWith({Silencer, FireAmmo});
    EXPECT_FALSE(Icons().ActiveSelf());
    DeactivateMode();

    UnlockPerks(ERemoteConfigKey::ShopPerksUnlockLevel);
    // The rifle's own bonuses have no icon: the strip names perks only.
    StartMissionWith({MagazineSize, WeaponDamage});
    EXPECT_FALSE(Icons().ActiveSelf());
    DeactivateMode();

    StartMissionWith({});
    EXPECT_FALSE(Icons().ActiveSelf());
    DeactivateMode();

    StartMissionWith({Silencer, MagazineSize, FireAmmo});
    ASSERT_TRUE(Icons().ActiveSelf());
    EXPECT_TRUE(Part("Top/Perks/Icons/Silencer").ActiveSelf());
    EXPECT_TRUE(Part("Top/Perks/Icons/FireAmmo").ActiveSelf());
    EXPECT_FALSE(Part("Top/Perks/Icons/ThermalVision").ActiveSelf());
}

TEST_F(CPerksTabTest, TheStripOpensFromNothingAndEachIconFadesInAfterTheOneBefore)
{
    using enum ServerData::EBonusValueId;
    UnlockPerks();
    StartMissionWith({Silencer, ThermalVision, ExplosiveAmmo});
    // Three icons of 76 with spacing 8 and paddings of 12.
    ASSERT_EQ(Tab().TargetPositions().size(), 3u);
    EXPECT_FLOAT_EQ(Tab().TargetPositions()[0].x, 12);
    EXPECT_FLOAT_EQ(Tab().TargetPositions()[1].x, 96);
    EXPECT_FLOAT_EQ(Tab().TargetPositions()[2].x, 180);
    EXPECT_FLOAT_EQ(Tab().TargetContainerWidth(), 268);
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 0);
    EXPECT_EQ(IconAlpha("Silencer"), 0);
    EXPECT_TRUE(Tab().IsExpanding());

    // Half open: the first icon is in, the second three quarters, the third half.
    auto& container = Part("Top/Perks/Icons").RequireComponent<CRectTransform>();
    container.SetSizeDelta(vec2(134, container.SizeDelta().y));
    Tab().UpdateIconPositions();
    EXPECT_FLOAT_EQ(IconAlpha("Silencer"), 1);
    EXPECT_FLOAT_EQ(IconAlpha("ThermalVision"), 0.75f);
    EXPECT_FLOAT_EQ(IconAlpha("ExplosiveAmmo"), 0.5f);
    // The last icon rides the edge until the strip reaches its place.
    EXPECT_FLOAT_EQ(Part("Top/Perks/Icons/ExplosiveAmmo").RequireComponent<CRectTransform>().AnchoredPosition().x, 134 - 76);

    Frames(60);
    EXPECT_FALSE(Tab().IsExpanding());
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 268);
    EXPECT_EQ(IconAlpha("ExplosiveAmmo"), 1);
    EXPECT_FLOAT_EQ(Part("Top/Perks/Icons/ThermalVision").RequireComponent<CRectTransform>().AnchoredPosition().x, 96);
    Shot("perks_strip");
}

TEST_F(CPerksTabTest, ARetryDuringTheOpeningFoldsTheStripUntilTheMissionIsBack)
{
    UnlockPerks();
    StartMissionWith({ServerData::EBonusValueId::Silencer});
    Frames(25);
    EXPECT_TRUE(Tab().IsExpanding());
    EXPECT_GT(Width("Top/Perks/Icons"), 0);
    Player.Bus.Send(CMissionRetrySignal{});
    EXPECT_FALSE(Tab().IsExpanding());
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 0);
    Frames(60);
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 0);
    Player.Bus.Send(CLoadingScreenHiddenSignal{});
    Frames(60);
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 12 + 76 + 12);
}

} // namespace HudTests
