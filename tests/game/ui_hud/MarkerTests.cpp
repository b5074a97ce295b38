#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "game/camera/GameCameraController.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/gameplay/GamePlayHud.h"
#include "game/ui/gameplay/hostages/RingImage.h"
#include "game/ui/gameplay/hostages/UiHostage.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/markers/agents/UiAgentCollection.h"
#include "game/ui/markers/agents/UiEdgeMarkedAgent.h"
#include "game/ui/markers/agents/UiEnemy.h"
#include "HudTestSupport.h"

namespace HudTests
{

namespace
{

constexpr const char* CameraRig = R"(
name: Gameplay
components:
  - type: CGameCameraController
    fields: {brain: "Base#CCameraBrain", virtualCamera: "View#CVirtualCamera", baseCamera: "Base#CCamera"}
children:
  - name: Base
    components: [{type: CCamera}, {type: CCameraBrain, fields: {camera: "Base#CCamera"}}]
  - name: View
    components: [{type: CVirtualCamera}]
)";

/// The mission HUD with its marker pools, over a camera at the origin looking along +z.
class CMarkerTest : public CHudTest
{
protected:
    CMarkerTest()
    {
        AddGameplayHudLayouts();
        LoadScene("[{id: GamePlay, template: {assetPath: gameplay/gameplay_hud}}]");
        CObject& rig = _loader.Instantiate(ParseYaml(CameraRig, "camera.yaml"), *Scene);
        Camera = &rig.RequireComponent<CGameCameraController>();
        Camera->Inject(Player.Bus, nullptr);
        Camera->Initialize();
        // Only its projection is needed: the HUD is drawn over nothing, as in the other screen tests.
        rig.FindPath("Base")->RequireComponent<CCamera>().SetEnabled(false);
        LoadMode(EnterMission());
        Player.Bus.Send(CLoadingScreenHiddenSignal{});
        Frame();
    }

    CUiAgentCollection& Markers() { return dynamic_cast<CUiAgentCollection&>(Resolve<IShowAgentProvider>()); }
    CObject& Anchor(vec3 at)
    {
        CObject& anchor = Scene->CreateObject("Anchor");
        anchor.Transform().SetPosition(at);
        return anchor;
    }
    template <class T>
    T& Take(ServerData::EShowAgentType type, CObject& anchor, bool alwaysVisible = false)
    {
        auto& marker = dynamic_cast<T&>(*Markers().Get(type));
        marker.Setup(*Camera, CRef<CObject>(anchor), alwaysVisible);
        return marker;
    }
    static bool On(CObject& root, const std::string& path) { return root.FindPath(path)->ActiveSelf(); }
    vec2 SafeArea() { return Hud().Object().FindPath("Markers")->RequireComponent<CRectTransform>().Rect().Size; }
    CGamePlayHud& Hud() { return *Resolve<CGameModeHudManager>().GetHud<CGamePlayHud>(EGameMode::GamePlay); }

    CGameCameraController* Camera = nullptr;

private:
    CTemplateLoader _loader;
};

} // namespace

TEST_F(CMarkerTest, AMarkerFollowsItsActorAndPointsFromTheEdgeOnceHeIsOffScreen)
{
    CObject& anchor = Anchor({0, 0, 40});
    auto& enemy = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, anchor);
    Frame();
    EXPECT_NEAR(enemy.AnchoredPosition().x, 0, 0.5f);
    EXPECT_TRUE(On(enemy.Object(), "Center/Visual"));
    EXPECT_FALSE(On(enemy.Object(), "Left/Visual"));

    // Off to the left: the left arrow in the same frame, kept inside the safe area by its own size.
    anchor.Transform().SetPosition({-200, 0, 40});
    Frame();
    EXPECT_FALSE(On(enemy.Object(), "Center/Visual"));
    EXPECT_TRUE(On(enemy.Object(), "Left/Visual"));
    float arrowWidth = enemy.Object().FindPath("Left")->RequireComponent<CRectTransform>().Rect().Size.x;
    EXPECT_NEAR(enemy.AnchoredPosition().x, arrowWidth / 2 - SafeArea().x / 2, 0.5f);

    // An ally keeps its centre mark for the frame of the switch; it goes the frame after.
    CObject& friendAnchor = Anchor({0, 0, 40});
    auto& ally = Take<CUiAlly>(ServerData::EShowAgentType::Ally, friendAnchor);
    Frame();
    ASSERT_TRUE(ally.IsCenterMarkActive());
    friendAnchor.Transform().SetPosition({300, 0, 40});
    Frame();
    EXPECT_TRUE(On(ally.Object(), "Right/Visual"));
    EXPECT_TRUE(On(ally.Object(), "Center/Visual"));
    Frame();
    EXPECT_FALSE(On(ally.Object(), "Center/Visual"));

    // A kind the HUD has no pool for gets a marker that shows nothing and is never listed.
    IShowAgent* none = Markers().Get(ServerData::EShowAgentType::None);
    ASSERT_NE(none, nullptr);
    none->ReturnToPool();
    EXPECT_EQ(Markers().Markers().size(), 2u);
    Shot("hud_markers");
}

TEST_F(CMarkerTest, EdgeArrowsSlideAlongTheEdgeClearOfTheHudsButtonsAndHitInfo)
{
    CObject& hud = Hud().Object();
    hud.FindPath("Buttons/Reload")->SetActive(true);
    CObject& anchor = Anchor({0, 0, 40});
    auto& enemy = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, anchor);
    // Along both sides, the top and the bottom, from end to end.
    for (const char* edge : {"Left", "Right", "Top", "Bottom"})
    {
        for (int step = 0; step <= 40; ++step)
        {
            const float along = -80.0f + 4.0f * static_cast<float>(step);
            const std::string side = edge;
            const vec3 at = side == "Left"    ? vec3(-400, along, 40)
                            : side == "Right" ? vec3(400, along, 40)
                            : side == "Top"   ? vec3(along, 400, 40)
                                              : vec3(along, -400, 40);
            anchor.Transform().SetPosition(at);
            Frame();
            ASSERT_TRUE(On(enemy.Object(), side + "/Visual")) << side << " " << along;
            const SRect arrow = enemy.Object().FindPath(side)->RequireComponent<CRectTransform>().WorldRect();
            for (const char* part : {"Buttons/Pause", "Buttons/ScopeZoom", "Buttons/Unzoom", "Buttons/Reload", "Top/HitInfo"})
            {
                EXPECT_FALSE(arrow.Overlaps(hud.FindPath(part)->RequireComponent<CRectTransform>().WorldRect()))
                    << side << " arrow at " << along << " on " << part;
            }
        }
    }
}

TEST_F(CMarkerTest, AnEdgeArrowWhoseActorStandsStillIsNotMovedAgain)
{
    // The pause menu draws its still frame again only when the HUD changed: an arrow set where its actor is and then
    // back inside the edge each frame kept it drawing at the full pace.
    CObject& anchor = Anchor({400, 0, 40});
    auto& enemy = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, anchor);
    Frames(3);
    ASSERT_TRUE(On(enemy.Object(), "Right/Visual"));
    const vec3 kept = enemy.AnchoredPosition();
    const std::uint64_t version = enemy.Object().Transform().Version();
    Frames(3);
    EXPECT_EQ(enemy.Object().Transform().Version(), version);
    EXPECT_EQ(enemy.AnchoredPosition(), kept);

    // It follows a move as before, and stands on the other side once its actor does.
    anchor.Transform().SetPosition({400, 30, 40});
    Frame();
    EXPECT_GT(enemy.AnchoredPosition().y, kept.y);
    EXPECT_EQ(enemy.AnchoredPosition().x, kept.x);
    anchor.Transform().SetPosition({-400, 30, 40});
    Frame();
    EXPECT_TRUE(On(enemy.Object(), "Left/Visual"));
    EXPECT_LT(enemy.AnchoredPosition().x, 0);
}

TEST_F(CMarkerTest, TheSideOfTheScreenGoesByTheFartherEdgeAndTheScanWindowNarrowsWithDistance)
{
    auto& enemy = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({0, 0, 40}));
    vec2 half = SafeArea() / 2.0f;
    // Exactly on the right edge is off screen; where both overshoot alike, top or bottom wins.
    const std::tuple<vec2, EUiAgentPosition> sides[] = {
        {vec2(half.x, 0), EUiAgentPosition::Right},
        {vec2(half.x - 1, half.y - 1), EUiAgentPosition::Center},
        {vec2(half.x + 5, half.y + 5), EUiAgentPosition::Top},
        {vec2(-half.x - 5, -half.y - 5), EUiAgentPosition::Bottom},
        {vec2(-half.x - 9, 0), EUiAgentPosition::Left},
    };
    for (auto [at, side] : sides)
    {
        EXPECT_EQ(enemy.SideOf(at), side) << at.x << "," << at.y;
    }
    // At 100 units the window is about 55.6 wide and spans 62.5 to 167.5 above the centre; past 152.5 it is empty.
    const std::tuple<vec2, float, bool> scans[] = {
        {vec2(0, 62.5f), 100, true},    {vec2(0, 167.4f), 100, true}, {vec2(0, 167.5f), 100, false}, {vec2(27.7f, 100), 100, true},
        {vec2(27.8f, 100), 100, false}, {vec2(0, 60), 160, false},    {vec2(0, 0), 100, false},
    };
    for (auto [at, distance, inside] : scans)
    {
        EXPECT_EQ(CUiAgentTargeted::IsInScanWindow(at, distance), inside) << at.x << "," << at.y << " at " << distance;
    }
}

TEST_F(CMarkerTest, MarkersShareTheScopeAndKillCameraVisibilityAndAHiddenOneStaysHidden)
{
    auto& collection = Markers();
    auto& first = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({0, 0, 40}));
    // The scope's rule starts only once the scope is up, and ends as soon as zooming out starts.
    Player.Bus.Send(CZoomSwitchSignal(true));
    EXPECT_EQ(first.Visibility, EUiEnemyVisibility::Visible);
    Player.Bus.Send(CZoomEndSignal(true));
    EXPECT_EQ(first.Visibility, EUiEnemyVisibility::ScopeVisible);
    // In the scope a mark near the crosshair shrinks away unless its actor asked to stay marked.
    Seconds(0.5f);
    EXPECT_NEAR(first.Object().FindPath("Center")->Transform().LocalScale().x, 0, 1e-4f);
    auto& stays = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({0, 0, 40}), true);
    EXPECT_EQ(stays.Visibility, EUiEnemyVisibility::ScopeVisible);
    Seconds(0.5f);
    EXPECT_NEAR(stays.Object().FindPath("Center")->Transform().LocalScale().x, 1, 1e-4f);

    Player.Bus.Send(CBulletTimeSignal(true));
    auto& late = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({0, 0, 40}));
    EXPECT_EQ(late.Visibility, EUiEnemyVisibility::NotVisible);
    Frame();
    EXPECT_FALSE(On(late.Object(), "Center/Visual"));
    Player.Bus.Send(CBulletTimeSignal(false));
    Player.Bus.Send(CZoomSwitchSignal(false));
    EXPECT_EQ(late.Visibility, EUiEnemyVisibility::Visible);

    // A dead actor's marker ignores every later push until it comes back from its pool.
    first.Hide();
    Player.Bus.Send(CZoomEndSignal(true));
    Player.Bus.Send(CZoomSwitchSignal(false));
    EXPECT_EQ(first.Visibility, EUiEnemyVisibility::NotVisible);

    // The answer is the live list: it follows markers handed back after it was given.
    auto response = Player.Bus.ProcessTask<CGetActiveUiEnemyCollectionRequest, CGetActiveUiEnemyCollectionResponse>({});
    ASSERT_TRUE(response && response->ActiveEnemies);
    EXPECT_EQ(response->ActiveEnemies->size(), 3u);
    first.ReturnToPool();
    first.ReturnToPool();
    EXPECT_EQ(response->ActiveEnemies->size(), 2u);
    auto& again = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({0, 0, 40}));
    EXPECT_FALSE(again.Hidden);
    DeactivateMode();
    EXPECT_TRUE(collection.Markers().empty());
    EXPECT_EQ(collection.CurrentVisibility(), EUiEnemyVisibility::Visible);
}

TEST_F(CMarkerTest, TheLastEnemyGetsLargerArrowsUntilAnotherComes)
{
    auto arrow = [](CUiEnemy& enemy) { return enemy.Object().FindPath("Left/Visual/ArrowScaler")->Transform().LocalScale().x; };
    auto& a = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({0, 0, 40}));
    auto& b = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({5, 0, 40}));
    EXPECT_EQ(arrow(a), 1.0f);
    a.Hide();
    EXPECT_EQ(arrow(b), 1.25f);
    auto& c = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({-5, 0, 40}));
    EXPECT_EQ(arrow(b), 1.0f);
    EXPECT_EQ(arrow(c), 1.0f);
}

TEST_F(CMarkerTest, HealthBarsShowAfterEachChangeAndFadeOnGameTime)
{
    auto& enemy = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({0, 0, 40}));
    auto& bar = enemy.HealthBar();
    for (float full : {1.0f, 0.0f})
    {
        enemy.SetValue(full);
        EXPECT_FALSE(bar.IsShown()) << full;
    }
    enemy.SetValue(0.5f);
    EXPECT_TRUE(bar.IsShown());
    Frame();
    EXPECT_NEAR(enemy.Object().FindPath("Center/Visual/Health/Fill")->RequireComponent<CRectTransform>().Rect().Size.x, 48, 0.5f);
    Player.Bus.Send(CGameTimeTickSignal(1.9f, 1.9f));
    EXPECT_EQ(bar.Alpha(), 1.0f);
    Player.Bus.Send(CGameTimeTickSignal(0.35f, 2.25f));
    EXPECT_NEAR(bar.Alpha(), 0.5f, 1e-4f);
    Player.Bus.Send(CGameTimeTickSignal(1, 3.25f));
    EXPECT_EQ(bar.Alpha(), 0.0f);
    // A new value shows it at full again.
    enemy.SetValue(0.25f);
    EXPECT_EQ(bar.Alpha(), 1.0f);
}

TEST_F(CMarkerTest, InTheScopeOnlyTheFirstAlertShowsItsSignAndAShotEndsThatWindow)
{
    auto& enemy = Take<CUiEnemy>(ServerData::EShowAgentType::Enemy, Anchor({0, 0, 40}));
    auto& sign = enemy.Exclamation();
    enemy.HideAlerted();
    Player.Bus.Send(CZoomEndSignal(true));
    enemy.ShowAlerted();
    EXPECT_TRUE(sign.IsVisible());
    Seconds(1.0f);
    EXPECT_NEAR(sign.CurrentVisibility, 1, 1e-4f);
    // A shot within the window pulses the sign and ends the window 0.2 s later.
    enemy.ShowShooting();
    Seconds(0.5f);
    EXPECT_FALSE(sign.IsVisible());
    EXPECT_NEAR(sign.CurrentVisibility, 0, 1e-4f);
    // A later alert shows nothing near the crosshair; the open view shows it.
    enemy.ShowAlerted();
    Seconds(0.5f);
    EXPECT_NEAR(sign.CurrentVisibility, 0, 1e-4f);
    Player.Bus.Send(CZoomSwitchSignal(false));
    Seconds(0.5f);
    EXPECT_NEAR(sign.CurrentVisibility, 1, 1e-4f);
}

} // namespace HudTests

namespace HudTests
{

namespace
{

class CHostageMarkerTest : public CMarkerTest
{
protected:
    CUiHostage& TakeHostageMarker()
    {
        auto& marker = dynamic_cast<CUiHostage&>(*Markers().Get(ServerData::EShowAgentType::Hostage));
        marker.Setup(*Camera, CRef<CObject>(Head), CRef<CObject>(Hands));
        return marker;
    }
    /// Frames of the marker's own time; the frame loop moves it over its anchor too.
    static void Animate(CUiHostage& marker, float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60)
        {
            marker.Animate(1.0f / 60);
        }
    }
    static float Alpha(CUiHostage& marker, const std::string& path)
    {
        return marker.Object().FindPath(path)->RequireComponent<CCanvasGroup>().Alpha();
    }
    CUiHostagePulseRadar& Radar(CUiHostage& marker)
    {
        return marker.Object().FindPath("Center/Visual/Hands/Radar")->RequireComponent<CUiHostagePulseRadar>();
    }

    CObject& Head = Anchor({0, 1.7f, 30});
    CObject& Hands = Anchor({0, 1.0f, 30});
};

} // namespace

TEST_F(CHostageMarkerTest, TheHeadLookFadesWaitsAndMovesToTheHandsWithTheRadarAndTheHint)
{
    CUiHostage& marker = TakeHostageMarker();
    Frame();
    EXPECT_TRUE(marker.IsCenterMarkActive());
    EXPECT_TRUE(On(marker.Object(), "Center/Visual/Head"));
    EXPECT_FALSE(On(marker.Object(), "Center/Visual/Hands/Radar"));
    EXPECT_FLOAT_EQ(marker.TargetPositionOffset().y, 0.3f) << "the layout lifts the badge a little above the head anchor";

    marker.SwitchToHandcuffs();
    Animate(marker, 0.25f);
    EXPECT_NEAR(Alpha(marker, "Center/Visual/Head"), 0.5f, 0.05f);
    marker.SwitchToHandcuffs();
    EXPECT_EQ(marker.TransitionPhase(), CUiHostage::EHandcuffsTransitionPhase::FadingOutHead) << "a second switch changes nothing";
    Animate(marker, 0.3f);
    EXPECT_EQ(marker.TransitionPhase(), CUiHostage::EHandcuffsTransitionPhase::Waiting);
    EXPECT_FALSE(On(marker.Object(), "Center/Visual/Head"));
    Animate(marker, 0.5f);
    EXPECT_TRUE(marker.IsHandcuffsMode());
    EXPECT_FLOAT_EQ(marker.TargetPositionOffset().y, 0.0f);
    EXPECT_TRUE(On(marker.Object(), "Center/Visual/Hands/Radar"));
    Animate(marker, 0.6f);
    EXPECT_EQ(marker.TransitionPhase(), CUiHostage::EHandcuffsTransitionPhase::None);
    EXPECT_FLOAT_EQ(Alpha(marker, "Center/Visual/Hands/Radar"), 1.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(marker.ShootTextAlpha(), 1.0f);
    Shot("hud_hostage_handcuffs");

    // Out of view: an arrow at the safe area's very edge, and the hint fades out.
    Hands.Transform().SetPosition({-200, 1, 30});
    Head.Transform().SetPosition({-200, 1.7f, 30});
    Frames(20);
    EXPECT_TRUE(On(marker.Object(), "Left/Visual"));
    EXPECT_NEAR(marker.AnchoredPosition().x, -SafeArea().x / 2, 0.5f);
    EXPECT_FLOAT_EQ(marker.ShootTextAlpha(), 0.0f);
}

TEST_F(CHostageMarkerTest, SavedDuringTheFadeEndsItPopsInWithAnOvershootAndReturnsItself)
{
    CUiHostage& marker = TakeHostageMarker();
    Frame();
    marker.SwitchToHandcuffs();
    Animate(marker, 0.2f);
    marker.SwitchToSaved();
    EXPECT_TRUE(marker.IsSavedState());
    EXPECT_EQ(marker.TransitionPhase(), CUiHostage::EHandcuffsTransitionPhase::None);
    EXPECT_FALSE(On(marker.Object(), "Center/Visual/Hands/Radar"));
    EXPECT_TRUE(On(marker.Object(), "Center/Visual/Saved"));
    const std::string text =
        marker.Object().FindPath("Center/Visual/Saved/Label")->RequireComponent<OrvaneEngine::CUiComponentText>().Text();
    EXPECT_NE(text.find("<sprite name=\"ui/markers/tick\">"), std::string::npos) << text;
    EXPECT_NE(text.find("Saved"), std::string::npos) << text;

    float largest = 0;
    for (int frame = 0; frame < 30; ++frame)
    {
        marker.Animate(1.0f / 60);
        largest = std::max(largest, marker.SavedScale());
    }
    EXPECT_NEAR(largest, 1.1f, 0.03f);
    EXPECT_FLOAT_EQ(marker.SavedScale(), 1.0f);
    Frame();
    Shot("hud_hostage_saved");

    const std::size_t before = Markers().Markers().size();
    Animate(marker, 2.2f);
    EXPECT_EQ(Markers().Markers().size(), before - 1) << "back in its pool after two and a half seconds";
    EXPECT_FALSE(marker.IsSavedState());
}

TEST_F(CHostageMarkerTest, RingsSpawnInTurnAndAnUnchangedRingIsNotRebuilt)
{
    CUiHostage& marker = TakeHostageMarker();
    CUiHostagePulseRadar& radar = Radar(marker);
    radar.SetRadarActive(true);
    radar.OnLateUpdate(0.7f);
    const auto& rings = radar.Rings();
    ASSERT_EQ(rings.size(), 3u);
    auto ring = [&](std::size_t slot) -> CRingImage& { return dynamic_cast<CRingImage&>(rings[slot]->Component()); };
    // Slot 1 spawned at 0.5 s (0.2 s old), slot 0 at 0 s (0.7 s old); slot 2 has not spawned.
    EXPECT_NEAR(ring(1).Radius(), 120 + (0.2f / 1.5f) * (12 - 120), 0.01f);
    EXPECT_NEAR(ring(0).Radius(), 120 + (0.7f / 1.5f) * (12 - 120), 0.01f);
    EXPECT_FLOAT_EQ(rings[2]->Component().Color().a, 0.0f);
    EXPECT_NEAR(rings[1]->Component().Color().a, 0.15f + (0.2f / 1.5f) * 0.85f, 0.01f);

    CRingImage& image = ring(0);
    const CUiMesh& mesh = image.Mesh();
    EXPECT_EQ(mesh.Vertices.size(), 65u * 6u);
    EXPECT_EQ(mesh.Indices.size(), 64u * 5u * 6u);
    const std::uint64_t version = image.Version();
    image.SetRing(image.Radius(), image.Thickness());
    image.Mesh();
    EXPECT_EQ(image.Version(), version);
    image.SetRing(0, 6);
    EXPECT_TRUE(image.Mesh().Vertices.empty());
}

} // namespace HudTests
