/*
 * Drives a CZoom with the signals that touches, reloads and level picks send, and checks the two
 * fields of view it sets and the zoom requests it puts on the bus. CZoomTest plays the animation
 * graph's part: a request only lands in Requests, and the view starts to move once the test
 * invokes the state's entry on the gun animator. Time passes only in Run() or Play().
 * CZoomOnRifleTest puts the shipped graph behind the gun, so there the requests change the states
 * themselves. Remote overrides and stored values are set before Make(), which builds the zoom
 * under test.
 */
#include "game/shooting/Zoom.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "data/campaign/gameplay/ScopeZoomConfig.h"
#include "data/values/EGlobalVariable.h"
#include "game/camera/CameraAnimator.h"
#include "game/camera/GameCameraController.h"
#include "game/camera/VirtualCamera.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/gun/GunAnimator.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "support/ContentFolder.h"
#include "support/FakeCts.h"
#include "support/game/FakeRemoteConfig.h"
#include "support/game/GunFakes.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Morvik;
using namespace MorvikTest;

namespace
{

// The camera opens at 60, the same value as the weapon's ZoomOut, so a fresh zoom and a finished
// unzoom both read 60.
constexpr const char* CameraYaml = R"(
name: Cameras
components:
  - {type: CCamera, fields: {fieldOfView: 60}}
  - type: CVirtualCamera
  - {type: CGameCameraController, fields: {baseCamera: "#CCamera", virtualCamera: "#CVirtualCamera"}}
)";

/// The rifle's zoom over a bare camera rig and a gun animator whose states the test enters by hand, as the
/// rifle's animation graph would on the zoom requests.
class CZoomTest : public testing::Test
{
protected:
    CZoomTest()
    {
        Platform::CObject& cameras = Loader.Instantiate(Platform::ParseYaml(CameraYaml, "cameras.yaml"), Scene);
        Camera = &cameras.RequireComponent<CGameCameraController>();
        View = &cameras.RequireComponent<CVirtualCamera>();
        Gun = &Scene.CreateObject("Rifle").AddComponent<CGunAnimator>();
        Weapon.ZoomIn = 12;
        Weapon.ZoomOut = 60;
        Weapon.ZoomInWeapon = 30;
        Weapon.ZoomOutWeapon = 50;
        // Variant 1 is listed twice on purpose: 36 has to win over the later 99, which tells a
        // first match from a last one.
        Weapon.ZoomInWeaponAbTest = {{1, 36}, {2, 26}, {1, 99}};
        // The signals are kept in the order they arrive, true for zooming in, so a test compares
        // the whole history and also catches a request sent twice.
        World.Bus.Subscribe<CZoomSwitchSignal>([this](const CZoomSwitchSignal& signal) { Requests.push_back(signal.IsZoomIn); });
        World.Bus.Subscribe<CZoomEndSignal>([this](const CZoomEndSignal& signal) { Ends.push_back(signal.IsZoomIn); });
    }
    ~CZoomTest() override
    {
        // The zoom was built on the camera and the gun, which are objects of the scene. The
        // members are destroyed only after this body, so without the reset the zoom would outlive
        // both.
        Zoom.reset();
        Scene.DestroyAll();
    }

    CZoom& Make()
    {
        // emplace() destroys a zoom still held before it builds the next, so two never listen on
        // the bus at once.
        Zoom.emplace(*Camera, *Gun, World.Bus, Remote, Cts, Clock, World.Get<CUser>(), ScopeConfig, Weapon);
        return *Zoom;
    }
    void Run(float seconds)
    {
        // The added half rounds to the nearest whole frame where the cast alone would cut down:
        // 0.7 seconds are 42 steps even if the float product falls just short of 42.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
        {
            World.Scheduler.Step(1.0f / 60.0f);
        }
    }
    // Invokes only the entry. A test that needs the state's exit invokes OnStateExit itself.
    void Enter(EGunAnimatorState state) { Gun->OnStateEnter.Invoke(state); }
    CUserGlobalVariables& Globals() { return World.Get<CUser>().GlobalVariables(); }

    CPlayerWorld World;
    Platform::CScene Scene{"Zoom"};
    Platform::CTemplateLoader Loader;
    CGameCameraController* Camera = nullptr;
    CVirtualCamera* View = nullptr;
    CGunAnimator* Gun = nullptr;
    CFakeRemoteConfig Remote;
    TestSupport::CFakeCts Cts;
    CFakeClock Clock;
    ServerData::CScopeZoomConfig ScopeConfig;
    CWeaponResourceConfig Weapon;
    std::optional<CZoom> Zoom;
    std::vector<bool> Requests;
    std::vector<bool> Ends;
};

} // namespace

TEST_F(CZoomTest, TheRemoteTestPicksTheRifleCamerasZoomedViewByItsFirstMatchingEntry)
{
    // Variants 0 and 7 have no entry in the list and fall back to the weapon's own ZoomInWeapon of
    // 30.
    const std::pair<const char*, float> cases[] = {{"0", 30}, {"1", 36}, {"2", 26}, {"7", 30}};
    for (const auto& [variant, expected] : cases)
    {
        Remote.Overrides[ERemoteConfigKey::WeaponZoomVariant] = variant;
        Zoom.reset();
        EXPECT_FLOAT_EQ(Make().ZoomInWeapon(), expected) << variant;
        // A new zoom leaves both views unzoomed.
        EXPECT_FLOAT_EQ(View->FieldOfView(), 60) << variant;
        EXPECT_FLOAT_EQ(Camera->WeaponFieldOfView(), 50) << variant;
    }
}

TEST_F(CZoomTest, ATouchZoomsAndTheReleaseUnzoomsAfterAPauseThatAQuickSecondTouchCancels)
{
    CZoom& zoom = Make();
    World.Bus.Send(CTouchInputStartSignal());
    // The zoom counts as zoomed from its request on, before the animator has entered any state.
    EXPECT_TRUE(zoom.IsZoomed());
    EXPECT_EQ(Requests, std::vector<bool>{true});
    Enter(EGunAnimatorState::Zoom);
    Run(0.25f);
    // Half way through the half second of game time.
    EXPECT_NEAR(View->FieldOfView(), 36, 1.0f);
    // 0.25 and 0.3 seconds make 0.55, past the half second, so both cameras must have landed
    // exactly on their zoomed values.
    Run(0.3f);
    EXPECT_FLOAT_EQ(View->FieldOfView(), 12);
    EXPECT_FLOAT_EQ(Camera->WeaponFieldOfView(), 30);

    World.Bus.Send(CTouchInputEndSignal());
    // 0.4 seconds is still within the pause, so the second touch cancels the unzoom, and the full
    // second that follows must bring no request: neither a late unzoom nor a second zoom in.
    Run(0.4f);
    World.Bus.Send(CTouchInputStartSignal());
    Run(1.0f);
    EXPECT_EQ(Requests, std::vector<bool>{true});

    World.Bus.Send(CTouchInputEndSignal());
    // This time no touch comes back and 0.7 seconds outlast the pause, so exactly one unzoom is
    // requested.
    Run(0.7f);
    EXPECT_EQ(Requests, (std::vector<bool>{true, false}));
    // The old state's exit comes before the new one's entry here. With the shipped graph the next
    // state is entered while the last still fades out, which CZoomOnRifleTest covers.
    Gun->OnStateExit.Invoke(EGunAnimatorState::Zoom);
    Enter(EGunAnimatorState::Unzoom);
    EXPECT_FALSE(zoom.IsZoomed());
    Run(0.6f);
    EXPECT_FLOAT_EQ(View->FieldOfView(), 60);
    Gun->OnStateExit.Invoke(EGunAnimatorState::Unzoom);
    EXPECT_EQ(Ends, (std::vector<bool>{true, false}));
}

TEST_F(CZoomTest, LoweringTheScopeOpensTheRifleCameraAtOnce)
{
    Make();
    World.Bus.Send(CTouchInputStartSignal());
    Enter(EGunAnimatorState::Zoom);
    Run(0.2f);
    // Still rising: the rifle's camera narrows with the world's view.
    EXPECT_GT(Camera->WeaponFieldOfView(), 30);
    EXPECT_LT(Camera->WeaponFieldOfView(), 50);
    // 0.2 and 0.4 seconds take the transition past its half second, so the scope is fully up
    // before the finger lifts.
    Run(0.4f);
    World.Bus.Send(CTouchInputEndSignal());
    Run(0.7f);
    // The rifle is seen again from the first frame of lowering, so its camera must not still hold the scope's view.
    Enter(EGunAnimatorState::Unzoom);
    // No step has run since the entry, so the jump to 50 must happen in the entry's own handler
    // and not in the first frame of the transition.
    EXPECT_FLOAT_EQ(Camera->WeaponFieldOfView(), 50);
    // Half way down, the rifle's camera must still read 50: a transition that also moved it would
    // pull it back towards 30.
    Run(0.25f);
    EXPECT_FLOAT_EQ(Camera->WeaponFieldOfView(), 50);
    EXPECT_FALSE(Zoom->IsZoomed());
}

TEST_F(CZoomTest, TheTransitionStandsStillWhileTheGameIsStoppedAndCrawlsInBulletTime)
{
    Make();
    World.Bus.Send(CTouchInputStartSignal());
    Enter(EGunAnimatorState::Zoom);
    // The scheduler goes on stepping for 60 frames; only the game clock stands still, and the
    // transition has to follow the clock.
    Clock.Scale = 0;
    Run(1.0f);
    EXPECT_FLOAT_EQ(View->FieldOfView(), 60);
    Clock.Scale = 0.1f;
    // One second at a tenth of the speed is 0.1 seconds of game time, a fifth of the transition,
    // so the view has left 60 but is far from 12.
    Run(1.0f);
    EXPECT_GT(View->FieldOfView(), 12);
    EXPECT_LT(View->FieldOfView(), 60);
    Clock.Scale = 1;
    // Together with the 0.1 seconds already gone this makes 0.6, enough to finish.
    Run(0.5f);
    EXPECT_FLOAT_EQ(View->FieldOfView(), 12);
}

TEST_F(CZoomTest, APickedLevelIsPreviewedWithoutAFingerAndEndsOneSecondAfterItsTransition)
{
    // Under this variant a picked level counts; under variant 0 the signal would be ignored and no
    // preview would start.
    Remote.Overrides[ERemoteConfigKey::ScopeZoomVariant] = "2";
    CZoom& zoom = Make();
    World.Bus.Send(CScopeZoomLevelSelectedSignal(3));
    EXPECT_EQ(zoom.ZoomLevel(), 3);
    EXPECT_TRUE(zoom.IsPreview());
    EXPECT_EQ(Requests, std::vector<bool>{true});
    Enter(EGunAnimatorState::Zoom);
    Run(0.6f);
    // Level 3 narrows the view to 4, a third of the weapon's 12.
    EXPECT_FLOAT_EQ(View->FieldOfView(), 4);
    // 1.4 seconds since the entry are 0.9 after the half-second transition, so the preview still
    // holds. The next 0.3 bring it to 1.2 and past its second.
    Run(0.8f);
    EXPECT_EQ(Requests, std::vector<bool>{true});
    Run(0.3f);
    EXPECT_EQ(Requests, (std::vector<bool>{true, false}));
    EXPECT_FALSE(zoom.IsPreview());
}

TEST_F(CZoomTest, AReloadDuringAPreviewEndsItAndUnzooms)
{
    Remote.Overrides[ERemoteConfigKey::ScopeZoomVariant] = "2";
    CZoom& zoom = Make();
    World.Bus.Send(CScopeZoomLevelSelectedSignal(2));
    Enter(EGunAnimatorState::Zoom);
    World.Bus.Send(CReloadSignal());
    EXPECT_FALSE(zoom.IsPreview());
    // Checked before any step: the reload itself asks for the unzoom, without the pause that
    // follows a lifted finger.
    EXPECT_EQ(Requests, (std::vector<bool>{true, false}));
    // Two seconds cover the transition and the preview's second, so a timer left running would add
    // another false to the list.
    Run(2.0f);
    // The preview's own timer is gone with it.
    EXPECT_EQ(Requests, (std::vector<bool>{true, false}));
}

/// The zoom over the rifle as the game ships it: its graph and clips from the content, driven by the gun animator,
/// so the states come in the graph's own order, the next one entered while the last still fades out.
class CZoomOnRifleTest : public CZoomTest
{
protected:
    // The base constructor has already made a bare gun animator; Gun is pointed at the shipped
    // rifle's instead, and Make() then builds the zoom on that one.
    CZoomOnRifleTest()
    {
        const auto animation = std::filesystem::path(TestSupport::ContentFolder()) / "animation";
        Platform::CObject& rifle = Loader.Instantiate(
            Platform::ParseYaml(
                "name: ShippedRifle\ncomponents:\n  - type: CAnimator\n  - type: CGunAnimator\n    fields: {animator: \".#CAnimator\"}\n",
                "rifle.yaml"),
            Scene);
        rifle.RequireComponent<Platform::CAnimator>().SetGraph(Platform::CAnimatorGraph::FromJson(
            Platform::LoadYamlFile((animation / "gun" / "gun.yaml").string()), "gun.yaml",
            [this, animation](std::string_view name) -> std::shared_ptr<const Platform::CAnimationClip>
            {
                // The first request for a name leaves a null entry, which is filled below, so a
                // clip used by several states is read from disk once.
                auto& clip = Clips[std::string(name)];
                if (!clip)
                {
                    clip = Platform::CAnimationClip::FromJson(Platform::LoadYamlFile((animation / (std::string(name) + ".yaml")).string()),
                                                              std::string(name));
                }
                return clip;
            }));
        Gun = &rifle.RequireComponent<CGunAnimator>();
        // The 2 is the reload's length in seconds, which the waits in the test below have to
        // outlast.
        Gun->Setup(World.Bus, 2.0f, Scene.CreateObject("CameraRig").AddComponent<CCameraAnimator>());
    }
    // Unlike Run(), this also runs the scene's starts and updates after the scheduler's step, so
    // that the rifle's components advance with each frame.
    void Play(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
        {
            World.Scheduler.Step(1.0f / 60.0f);
            Scene.RunStarts();
            Scene.RunUpdates();
        }
    }

    std::map<std::string, std::shared_ptr<const Platform::CAnimationClip>> Clips;
};

TEST_F(CZoomOnRifleTest, AFingerHeldThroughAReloadRaisesTheScopeAgainOnceTheMagazineIsIn)
{
    CZoom& zoom = Make();
    Play(0.5f);
    World.Bus.Send(CTouchInputStartSignal());
    Play(1.0f);
    ASSERT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
    ASSERT_TRUE(zoom.IsZoomed());
    // The last shot of the magazine: the finger lifts, the reload starts and the finger comes straight back.
    World.Bus.Send(CTouchInputEndSignal());
    World.Bus.Send(CReloadSignal());
    // The finger comes back only after the reload is under way, so its touch alone must not raise
    // the scope.
    Play(0.1f);
    World.Bus.Send(CTouchInputStartSignal());
    EXPECT_FALSE(zoom.IsZoomed());
    Play(0.5f);
    EXPECT_TRUE(Gun->IsReloading());
    EXPECT_FALSE(zoom.IsZoomed());
    // The reload runs its two seconds; the finger has stayed on the glass, so the scope comes back up by itself.
    Play(3.0f);
    EXPECT_FALSE(Gun->IsReloading());
    EXPECT_TRUE(zoom.IsZoomed());
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Aim);
    EXPECT_FLOAT_EQ(View->FieldOfView(), 12);

    // A finger that lifted during the reload leaves the scope down.
    World.Bus.Send(CTouchInputEndSignal());
    World.Bus.Send(CReloadSignal());
    // Three seconds outlast the two of the reload, which leaves time for a wrong zoom in to show.
    Play(3.0f);
    EXPECT_FALSE(Gun->IsReloading());
    EXPECT_FALSE(zoom.IsZoomed());
    EXPECT_EQ(Gun->ActiveState(), EGunAnimatorState::Idle);
}

TEST_F(CZoomTest, TheLevelFollowsTheRemoteVariantAndIsClamped)
{
    struct SCase
    {
        const char* Variant;
        int Stored;
        int Picked;
        int Expected;
    };
    const SCase cases[] = {
        {"0", 2, 3, 2}, // the level signal is ignored
        {"1", 3, 2, 2}, // every mission starts at 1, the pick holds
        {"2", 0, 0, 1}, // a stored 0 is clamped up
        {"2", 5, 9, 3}, // and a stored or picked 5 or 9 down
    };
    for (const SCase& c : cases)
    {
        Remote.Overrides[ERemoteConfigKey::ScopeZoomVariant] = c.Variant;
        // Stored before Make(), because the level is already checked right after construction,
        // before any signal.
        Globals().SetVariable(ServerData::EGlobalVariable::ScopeZoomLevel, c.Stored);
        Zoom.reset();
        CZoom& zoom = Make();
        // Variant 1 ignores the stored 3 and starts at 1. The others clamp what is stored to 1
        // through 3, so 0 starts at 1 and 5 at 3.
        const int atStart = std::string(c.Variant) == "1" ? 1 : std::clamp(c.Stored, 1, 3);
        EXPECT_EQ(zoom.ZoomLevel(), atStart) << c.Variant << " " << c.Stored;
        World.Bus.Send(CScopeZoomLevelSelectedSignal(c.Picked));
        EXPECT_EQ(zoom.ZoomLevel(), c.Expected) << c.Variant << " " << c.Stored;
    }
}
