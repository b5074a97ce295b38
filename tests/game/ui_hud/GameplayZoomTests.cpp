#include "platform/render/resources/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/menus/IMenuManager.h"
#include "data/campaign/MissionId.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/gun/ScopeOverlay.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/common/SingleFrameImage.h"
#include "game/ui/gameplay/controls/ScopeZoomButtonPanel.h"
#include "game/ui/gameplay/controls/UnzoomButtonPanel.h"
#include "support/SpriteFiles.h"
#include "GameplayHudTest.h"

namespace HudTests
{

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

// The wheel reaches the game's view through the UI, as a touch does, so a menu or a control under the mouse keeps it.
TEST_F(CGameplayHudTest, TheWheelOverTheViewStepsTheScopeAsTheButtonDoesAndNoPinchIsHeard)
{
    CompleteTutorialMission();
    AddTouchSurface();
    StartMission();
    auto& label = Part("Buttons/ScopeZoom/Level").RequireComponent<CUiText>();
    std::vector<int> selected;
    Player.Bus.Subscribe<CScopeZoomLevelSelectedSignal>([&](const CScopeZoomLevelSelectedSignal& s) { selected.push_back(s.Level); });
    int pinches = 0;
    Player.Bus.Subscribe<CPinchStartSignal>([&](const CPinchStartSignal&) { ++pinches; });
    auto wheel = [this](vec2 at, float notches)
    {
        Input.Feed({SWindowEvent::EKind::PointerMove, at.x, at.y});
        SWindowEvent event{SWindowEvent::EKind::Wheel};
        event.Wheel = notches;
        Input.Feed(event);
        Frame();
    };
    const vec2 view{270, 400};

    // Up to the last level, where it stops rather than wrap round as a tap does; down again notch by notch, a
    // touchpad's fractions adding up to one.
    for (float notches : {1.0f, 1.0f, 1.0f, -1.0f, -0.5f, -0.5f})
    {
        wheel(view, notches);
    }
    EXPECT_EQ(selected, (std::vector<int>{2, 3, 2, 1}));
    EXPECT_EQ(label.Text(), "1x");
    EXPECT_EQ(User->GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::ScopeZoomLevel).IntValue(), 1);

    // Over the HUD's pause button, and over the pause menu, the view hears nothing.
    const vec2 pause = WindowCentre(Part("Buttons/Pause"));
    wheel(pause, 1);
    Tap(pause);
    Seconds(1.0f);
    ASSERT_TRUE(Resolve<IMenuManager>().IsMenuActive(static_cast<std::int32_t>(EMenuId::PauseMenu)));
    wheel(view, 1);
    EXPECT_EQ(selected.size(), 4u);
    EXPECT_EQ(pinches, 0);
}

TEST_F(CGameplayHudTest, InAMissionThatTeachesTheZoomTheHandPointsAtTheButtonOnceForThePlayersLifetime)
{
    CGamePlayMode::SData data = GameTestSupport::MissionModeData();
    data.MissionId = ServerData::CMissionId(ServerData::EMissionId::AfghanistanHideout01Mission1, ServerData::EMissionVariant::Variant1);
    auto teaching = std::make_shared<CGamePlayMode>(std::move(data));
    int shown = 0;
    int hidden = 0;
    Player.Bus.Subscribe<CShowTutorialHandSignal>([&](const CShowTutorialHandSignal&) { ++shown; });
    Player.Bus.Subscribe<CHideTutorialHandSignal>([&](const CHideTutorialHandSignal&) { ++hidden; });

    // Another mission: no hand.
    StartMission();
    Seconds(0.5f);
    EXPECT_EQ(shown, 0);
    DeactivateMode();

    // The hand comes as the loading screen hides and goes on the first zoom-in.
    LoadMode(teaching);
    Player.Bus.Send(CLoadingScreenHiddenSignal{});
    Seconds(0.5f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    Player.Bus.Send(CZoomSwitchSignal(true));
    Frame();
    EXPECT_EQ(hidden, 1);
    DeactivateMode();

    // The same mission again: it was shown once, so never again.
    LoadMode(teaching);
    Player.Bus.Send(CLoadingScreenHiddenSignal{});
    Seconds(0.5f);
    EXPECT_EQ(shown, 1);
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

TEST_F(CGameplayHudTest, AMissionStartedAgainFromTheScopeStartsWithoutTheUnzoomButton)
{
    CompleteTutorialMission();
    StartMission();
    auto& unzoom = Find<CUnzoomButtonPanel>();
    // Restarted from the pause menu with the scope up: the old mission never zooms out, it is simply gone.
    Player.Bus.Send(CZoomSwitchSignal(true));
    Player.Bus.Send(CZoomEndSignal(true));
    ASSERT_TRUE(unzoom.IsShown());
    StartMission();
    EXPECT_FALSE(unzoom.IsShown());
    // The new rifle comes to its aim pose at the eye, unzoomed: nothing to step out of.
    Player.Bus.Send(CGunAnimateChanged(EGunAnimatorState::Aim));
    Seconds(1.0f);
    EXPECT_FALSE(unzoom.IsShown());
    EXPECT_EQ(unzoom.Alpha(), 0);

    // The same after a restart in the middle of the kill camera: the next zoom-in shows the button again.
    Player.Bus.Send(CZoomSwitchSignal(true));
    Player.Bus.Send(CBulletTimeSignal(true));
    StartMission();
    Player.Bus.Send(CZoomSwitchSignal(true));
    Player.Bus.Send(CZoomEndSignal(true));
    EXPECT_TRUE(unzoom.IsShown());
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

/// The scope's overlay as the play mode includes it, in a window wider than a phone's: a tablet's, or a desktop
/// window.
class CWideScopeTest : public CGameUiTest
{
protected:
    static void SetUpTestSuite()
    {
        WindowWidth = 600;
        WindowHeight = 800;
    }
    static void TearDownTestSuite()
    {
        WindowWidth = 540;
        WindowHeight = 960;
    }
};

TEST_F(CWideScopeTest, TheLensStaysRoundOnAScreenWiderThanAPhonesAndNothingShowsBesideIt)
{
    // The lens took the screen's whole width at the canvas's height: an oval, its reticle stretched.
    TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("ui/scope"), "ui/scope/");
    LoadScene("[]", "  - include: gameplay/scope_overlay\n");
    CObject& overlay = Find<CScopeOverlay>().Object();
    overlay.RequireComponent<CCanvas>().SetEnabled(true);
    Frame();
    const SRect lens = overlay.FindChild("Lens")->RequireComponent<CRectTransform>().WorldRect();
    const SRect screen = overlay.RequireComponent<CRectTransform>().WorldRect();
    ASSERT_GT(screen.Size.x, lens.Size.x) << "the screen is wider than the lens";
    EXPECT_NEAR(lens.Size.x, lens.Size.y, 1.0f);
    EXPECT_NEAR(lens.Min.x + lens.Size.x / 2, screen.Min.x + screen.Size.x / 2, 1.0f);
    // Black from the screen's edges to just inside the lens, on both sides.
    const SRect left = overlay.FindChild("Left")->RequireComponent<CRectTransform>().WorldRect();
    const SRect right = overlay.FindChild("Right")->RequireComponent<CRectTransform>().WorldRect();
    EXPECT_LE(left.Min.x, screen.Min.x);
    EXPECT_GT(left.Min.x + left.Size.x, lens.Min.x);
    EXPECT_LT(right.Min.x, lens.Min.x + lens.Size.x);
    EXPECT_GE(right.Min.x + right.Size.x, screen.Min.x + screen.Size.x);
}

TEST_F(CWideScopeTest, AGameFrozenWithTheEyeAtTheScopeShowsItsStillThroughTheLens)
{
    // The still of the frozen game (pause, the first mission's hint) stands where the world is drawn, under the lens
    // and its black surround: drawn over them, it showed the zoomed world without the lens, and the lens came back
    // when the game went on.
    TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("ui/scope"), "ui/scope/");
    LoadScene("[]", "  - include: gameplay/scope_overlay\n"
                    "  - name: Menus\n"
                    "    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]\n"
                    "    children:\n"
                    "      - include: topbar/single_frame\n");
    Find<CScopeOverlay>().Object().RequireComponent<CCanvas>().SetEnabled(true);
    auto& still = Find<CSingleFrameImage>().Object().RequireComponent<CUiImage>();
    still.SetColor(SColor::White());
    still.SetEnabled(true);
    Frame();
    const CImage shot = CImage::Load(Shot("scope_frozen_still"));
    // Beyond the lens, and through its glass.
    EXPECT_EQ(int(shot.At(2, 2).r), 0);
    EXPECT_GT(int(shot.At(WindowWidth / 2 + 100, WindowHeight / 2 + 100).r), 128);
}

} // namespace HudTests
