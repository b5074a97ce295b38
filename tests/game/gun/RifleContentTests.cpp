#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/UiImage.h"
#include "game/camera/GameCameraController.h"
#include "game/gun/ScopeOverlay.h"
#include "game/ui/widgets/SoundAnimationTrigger.h"
#include "support/ContentFolder.h"
#include "support/FakeAudio.h"
#include "GunRigFixture.h"

#include <filesystem>

using namespace Morvik;
using namespace Platform;

namespace
{

using TestSupport::ContentFolder;

/// The rifle as the game ships it: its graph and clips from the content, driven by the gun animator.
class CRifleContentTest : public GunTests::CGunRigTest
{
protected:
    CRifleContentTest()
    {
        const auto animation = std::filesystem::path(ContentFolder()) / "animation";
        BuildRifle(
            LoadYamlFile((animation / "gun" / "gun.yaml").string()), 2.0f, [animation](std::string_view name)
            { return CAnimationClip::FromJson(LoadYamlFile((animation / (std::string(name) + ".yaml")).string()), std::string(name)); },
            ShippedSoundTriggers());
        for (auto* trigger : Animator->Object().GetComponents<CSoundAnimationTrigger2D>())
        {
            trigger->Inject(Flat);
        }
    }

    /// The sounds the player's rifle template hangs on its clips' events.
    static std::vector<CJson> ShippedSoundTriggers()
    {
        const CJson rifle =
            LoadYamlFile((std::filesystem::path(ContentFolder()) / "templates" / "weapons" / "kestrel" / "KestrelGameplay.yaml").string());
        std::vector<CJson> triggers;
        const CJson& components = rifle.At("components");
        for (std::size_t i = 0; i < components.Size(); ++i)
        {
            if (components.At(i).GetString("type", "") == "CSoundAnimationTrigger2D")
            {
                triggers.push_back(components.At(i));
            }
        }
        return triggers;
    }

    /// The game's camera and its controller, whose rifle the scope's overlay hides and whose view it keeps to the lens.
    CGameCameraController& AddCameras()
    {
        return Loader
            .Instantiate(
                ParseYaml("name: Cameras\ncomponents:\n  - type: CCamera\n  - type: CVirtualCamera\n"
                          "  - {type: CGameCameraController, fields: {baseCamera: \"#CCamera\", virtualCamera: \"#CVirtualCamera\"}}\n",
                          "cameras.yaml"),
                Scene)
            .RequireComponent<CGameCameraController>();
    }

    TestSupport::CFakeAudio Flat;
};

TEST_F(CRifleContentTest, RaisingTheScopeSoundsTheRifleShoulderedAndLoweringItDoesNot)
{
    Run(0.5f);
    ASSERT_TRUE(Flat.Played.empty());
    Bus.Send(CZoomSwitchSignal(true));
    Run(1.0f);
    ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
    ASSERT_EQ(Flat.Played.size(), 1u);
    EXPECT_EQ(Flat.Played.front().rfind("sounds/scope_in_", 0), 0u) << Flat.Played.front();
    Bus.Send(CZoomSwitchSignal(false));
    Run(1.0f);
    EXPECT_EQ(Flat.Played.size(), 1u) << "lowering the rifle is silent";
}

TEST_F(CRifleContentTest, TheLastShotOfAMagazineLowersTheScopeBeforeTheReloadAndRaisesItAgainAfter)
{
    Bus.Send(CZoomSwitchSignal(true));
    Run(1.0f);
    ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
    // The empty magazine: the shot, then the zoom lets go and the reload is asked for in the same frame.
    Bus.Send(CShootSignal());
    Bus.Send(CZoomSwitchSignal(false));
    Bus.Send(CReloadSignal());
    Reported.clear();
    Run(5.0f);
    // The view zooms out only in Unzoom, so a reload that skipped it left the scope at the eye for good.
    const auto unzoom = std::ranges::find(Reported, EGunAnimatorState::Unzoom);
    const auto reload = std::ranges::find(Reported, EGunAnimatorState::Reload);
    ASSERT_NE(unzoom, Reported.end());
    ASSERT_NE(reload, Reported.end());
    EXPECT_LT(unzoom, reload);
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Idle);
    EXPECT_FALSE(Gun->IsReloading());
    Bus.Send(CZoomSwitchSignal(true));
    Run(1.0f);
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
}

TEST_F(CRifleContentTest, TheScopeOverlayShowsWhileAimedAndGivesWayToTheKillCamera)
{
    CObject& overlayObject = Loader.Instantiate(
        ParseYaml("name: Scope\ncomponents:\n  - type: CCanvas\n  - type: CScopeOverlay\n    fields: {canvas: \".#CCanvas\"}\n",
                  "scope.yaml"),
        Scene);
    auto& overlay = overlayObject.RequireComponent<CScopeOverlay>();
    auto& canvas = overlayObject.RequireComponent<CCanvas>();
    overlay.Inject(Bus, nullptr);
    overlay.Initialize();
    // What the HUD is told of the lens: the eye at the scope, whatever the kill camera does.
    std::vector<bool> told;
    Bus.Subscribe<CScopeLensSignal>([&told](const CScopeLensSignal& signal) { told.push_back(signal.IsUp); });
    // The rifle rests at the eye when a mission starts, while the curtain lifts; nobody is looking through it yet.
    Run(0.1f);
    ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_FALSE(canvas.IsEnabled());
    EXPECT_EQ(told, std::vector<bool>{});
    // A press during that rest finds the rifle at the eye already: the lens comes at once and stays.
    Bus.Send(CZoomSwitchSignal(true));
    EXPECT_TRUE(overlay.IsShown());
    Run(0.5f);
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
    EXPECT_TRUE(overlay.IsShown());
    Bus.Send(CZoomSwitchSignal(false));
    Run(0.5f);
    EXPECT_FALSE(canvas.IsEnabled());
    told.clear();
    Bus.Send(CZoomSwitchSignal(true));
    Run(0.1f);
    EXPECT_FALSE(overlay.IsShown()) << "the scope is still rising";
    Run(1.0f);
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_TRUE(canvas.IsEnabled());
    Bus.Send(CBulletTimeSignal(true));
    EXPECT_FALSE(canvas.IsEnabled());
    Bus.Send(CBulletTimeSignal(false));
    EXPECT_TRUE(canvas.IsEnabled());
    EXPECT_EQ(told, std::vector{true});
    // Lowering starts with the eyepiece at the eye: the lens stays until the rifle has dropped clear of it.
    Bus.Send(CZoomSwitchSignal(false));
    Run(0.05f);
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Unzoom);
    EXPECT_TRUE(overlay.IsShown());
    Run(0.15f);
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_FALSE(canvas.IsEnabled());
    EXPECT_EQ(told, (std::vector{true, false}));
    // A new press during the hold keeps the lens: the rifle goes back up without being seen.
    Bus.Send(CZoomSwitchSignal(true));
    Run(1.0f);
    ASSERT_TRUE(overlay.IsShown());
    Bus.Send(CZoomSwitchSignal(false));
    Run(0.05f);
    Bus.Send(CZoomSwitchSignal(true));
    Run(0.5f);
    EXPECT_TRUE(overlay.IsShown());
    // The hold keeps to the zoom-out's clock, game time on the real clock: slow while the game is slowed down...
    Bus.Send(CGameTimeScaleChangedSignal(0.1f));
    Bus.Send(CZoomSwitchSignal(false));
    Run(0.6f);
    EXPECT_TRUE(overlay.IsShown());
    Run(1.0f);
    EXPECT_FALSE(overlay.IsShown());
    // ...but not with the engine's clock, which the kill camera slows for its physics: the lens goes as the view opens.
    Bus.Send(CGameTimeScaleChangedSignal(1.0f));
    Bus.Send(CZoomSwitchSignal(true));
    Run(1.0f);
    ASSERT_TRUE(overlay.IsShown());
    Bus.Send(CZoomSwitchSignal(false));
    Run(0.05f);
    ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::Unzoom);
    Scheduler.SetTimeScale(0.05f);
    Run(0.1f);
    EXPECT_FALSE(overlay.IsShown());
    Scheduler.SetTimeScale(1.0f);
}

TEST_F(CRifleContentTest, TheRaiseGoesFromTheRifleToTheLensBeforeTheEyepieceFillsTheView)
{
    // The zoom clip brings the eyepiece, its lens and reticle up to fill the view before the clip ends: the lens must
    // take over first, and its view clears from dark rather than cutting in.
    CObject& overlayObject =
        Loader.Instantiate(ParseYaml("name: Scope\ncomponents:\n  - type: CRectTransform\n  - type: CCanvas\n"
                                     "  - {type: CScopeOverlay, fields: {canvas: \".#CCanvas\", lens: \"Lens#CRectTransform\", "
                                     "shade: \"Lens/Shade#CUiImage\"}}\n"
                                     "children:\n  - name: Lens\n    components:\n      - type: CRectTransform\n"
                                     "    children:\n      - name: Shade\n        components:\n"
                                     "          - type: CRectTransform\n          - type: CUiImage\n",
                                     "scope.yaml"),
                           Scene);
    auto& controller = AddCameras();
    auto& overlay = overlayObject.RequireComponent<CScopeOverlay>();
    const auto& shade = overlayObject.FindChild("Lens")->FindChild("Shade")->RequireComponent<CUiImage>();
    overlay.Inject(Bus, &controller);
    overlay.Initialize();
    Run(0.1f);
    Bus.Send(CZoomSwitchSignal(false));
    Run(0.5f);
    ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::Idle);
    for (float timeScale : {1.0f, 0.25f})
    {
        SCOPED_TRACE(timeScale);
        Bus.Send(CGameTimeScaleChangedSignal(timeScale));
        Bus.Send(CZoomSwitchSignal(true));
        Run(0.1f / timeScale);
        ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::Zoom);
        EXPECT_FALSE(overlay.IsShown()) << "the rifle comes up in sight first";
        EXPECT_TRUE(controller.IsWeaponVisible());
        Run(0.1f / timeScale);
        ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::Zoom) << "the clip has not ended yet";
        EXPECT_TRUE(overlay.IsShown()) << "the lens comes before the eyepiece fills the view";
        EXPECT_FALSE(controller.IsWeaponVisible());
        EXPECT_GT(shade.Color().a, 0.3f);
        EXPECT_GT(overlay.LensShade(), 0.3f);
        Run(0.3f / timeScale);
        EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
        EXPECT_TRUE(overlay.IsShown());
        EXPECT_EQ(shade.Color().a, 0.0f) << "the view has cleared";
        Bus.Send(CZoomSwitchSignal(false));
        Run(0.5f / timeScale);
        ASSERT_FALSE(overlay.IsShown());
    }
    // A reload that takes the rifle down during the raise leaves no lens behind.
    Bus.Send(CGameTimeScaleChangedSignal(1.0f));
    Bus.Send(CZoomSwitchSignal(true));
    Run(0.05f);
    Bus.Send(CReloadSignal());
    Run(0.3f);
    EXPECT_FALSE(overlay.IsShown());
}

TEST_F(CRifleContentTest, TheRifleStaysOutOfSightWhileTheEyeIsAtTheScopeThroughAKillCamera)
{
    // A mission that ends with the kill camera's flight takes its still from the game's camera as the flight hands
    // back, before the lens is back: the rifle at the eye must not be in that picture.
    // The lens is the middle half of the screen's height, black above and below.
    CObject& overlayObject =
        Loader.Instantiate(ParseYaml("name: Scope\ncomponents:\n  - type: CRectTransform\n  - type: CCanvas\n"
                                     "  - {type: CScopeOverlay, fields: {canvas: \".#CCanvas\", lens: \"Lens#CRectTransform\"}}\n"
                                     "children:\n  - name: Lens\n    components:\n      - type: CRectTransform\n"
                                     "        fields: {anchorMin: [0, 0.25], anchorMax: [1, 0.75], sizeDelta: [0, 0]}\n",
                                     "scope.yaml"),
                           Scene);
    auto& controller = AddCameras();
    auto& overlay = overlayObject.RequireComponent<CScopeOverlay>();
    overlay.Inject(Bus, &controller);
    overlay.Initialize();
    Run(0.1f);
    Bus.Send(CZoomSwitchSignal(true));
    Run(1.2f);
    ASSERT_TRUE(overlay.IsShown());
    EXPECT_FALSE(controller.IsWeaponVisible());
    // The world is drawn only behind the lens while it is shown.
    const auto& seen = controller.BaseCamera().SeenArea();
    ASSERT_TRUE(seen.has_value());
    EXPECT_NEAR(seen->y, 0.25f, 1e-4f);
    EXPECT_NEAR(seen->w, 0.5f, 1e-4f);
    EXPECT_NEAR(seen->z, 1.0f, 1e-4f);
    Bus.Send(CBulletTimeSignal(true));
    Bus.Send(CGameTimeScaleChangedSignal(0.05f));
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_FALSE(controller.BaseCamera().SeenArea().has_value()) << "the kill camera's view is whole";
    EXPECT_FALSE(controller.IsWeaponVisible()) << "the rifle is still at the eye while the kill camera flies";
    // The rifle starts down during the flight, slowed with the game: it has not dropped clear when the flight ends.
    Bus.Send(CZoomSwitchSignal(false));
    Run(0.6f);
    EXPECT_FALSE(controller.IsWeaponVisible());
    Bus.Send(CGameTimeScaleChangedSignal(1.0f));
    Bus.Send(CBulletTimeSignal(false));
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_FALSE(controller.IsWeaponVisible());
    Run(0.2f);
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_TRUE(controller.IsWeaponVisible()) << "the rifle comes into sight once it has dropped clear of the eye";
    EXPECT_FALSE(controller.BaseCamera().SeenArea().has_value());
    // An overlay taken away with the lens up leaves the view whole.
    Bus.Send(CZoomSwitchSignal(true));
    Run(1.2f);
    ASSERT_TRUE(controller.BaseCamera().SeenArea().has_value());
    overlayObject.Destroy();
    Run(0.1f);
    EXPECT_FALSE(controller.BaseCamera().SeenArea().has_value());
}

} // namespace
