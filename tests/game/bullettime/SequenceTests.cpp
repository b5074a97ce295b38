/*
 * Plays the kill camera end to end over fake services and a fake clock. The fixture's constructor
 * builds the rig from YAML, wires it by hand and sets up one enemy and one bullet. Start offers
 * the shot to the controller and begins the flight, Run advances scheduler and scene frame by
 * frame, and ExpectHandedBack checks that time, input, camera and damage pop-ups are back to
 * normal. Hits are read from the recording modifier that travels inside the bullet, while bus
 * messages are caught in DragBlocked and Signals.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "engine/events/RootEventBus.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/HitHandler.h"
#include "game/bullets/HostageRescueBulletModifier.h"
#include "game/bullets/PerkImpactVfxHandler.h"
#include "game/bullets/RaycastShoot.h"
#include "game/bullettime/BulletTimeAnimation.h"
#include "game/bullettime/BulletTimeCamera.h"
#include "game/bullettime/BulletTimeChanceGenerator.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/BulletTimeScaleHandler.h"
#include "game/bullettime/IBulletTimeServices.h"
#include "game/bullettime/PostProcessingHandler.h"
#include "game/camera/GameCameraController.h"
#include "game/camera/VirtualCamera.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/hits/ExplosionHandler.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/player/User.h"
#include "game/shooting/Raycaster.h"
#include "game/vfx/PopUpDamage.h"
#include "game/vfx/PopUpDamageCollection.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"
#include "game/world/Layer.h"
#include "game/world/player/PlayerRotation.h"
#include "support/FakeCts.h"
#include "support/game/GunFakes.h"
#include "support/game/HitChain.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using namespace Platform;

namespace
{

// References are paths from the template's root even when written deeper down, as in
// "Gameplay/Base#CCamera" on Gameplay itself. The numbers matter to the tests: with the enemy at
// 20 and CameraStopDistance 2 the rig stops at 18, and those 2 units at bulletSpeed 8 take 0.25 s,
// well inside the 1 s of offsetTimeEndAnimation. The only clip has a flat curve and Chance 1, so
// its choice and its pace do not vary.
constexpr const char* RigYaml = R"(
name: KillCamera
components:
  - type: CBulletTimeAnimation
    fields: {chanceAnimations: [{Clip: fly, TimeChangeCurve: [[0, 1], [1, 1]], BaseTimeCameraAnimation: 1, Chance: 1}]}
  - type: CBulletTimeController
    fields: {bulletTimeAnimation: ".#CBulletTimeAnimation", bulletTimeObject: "Rig/Bullet#CBulletTimeObject", moveTransform: Rig,
             bulletTransform: Rig/Bullet, pointTransform: Rig/Point, brain: "Camera#CCameraBrain", bulletCamera: "BulletCamera#CVirtualCamera",
             hitCamera: "HitCamera#CVirtualCamera", bulletTimeRenderCamera: "Camera#CCamera", bulletSpeed: 8, offsetTimeEndAnimation: 1,
             timeScale: 0.01, bulletTimeOffsetCameraData: [{BulletTimeType: 1, CameraStopDistance: 2, RadiusCameraFollowOffset: 3}]}
  - type: CPostProcessingHandler
children:
  - name: Rig
    children:
      - name: Bullet
        components: [{type: CBulletTimeObject}]
      - name: Point
  - name: Camera
    components: [{type: CCamera}, {type: CCameraBrain, fields: {camera: "Camera#CCamera"}}]
  - name: BulletCamera
    components: [{type: CVirtualCamera}]
  - name: HitCamera
    components: [{type: CVirtualCamera, fields: {priority: 20}}]
  - name: Gameplay
    components:
      - type: CGameCameraController
        fields: {brain: "Gameplay/Base#CCameraBrain", virtualCamera: "Gameplay/View#CVirtualCamera", baseCamera: "Gameplay/Base#CCamera"}
    children:
      - name: Base
        components: [{type: CCamera}, {type: CCameraBrain, fields: {camera: "Gameplay/Base#CCamera"}}]
      - name: View
        components: [{type: CVirtualCamera}]
)";

// Duel is the one answer a test can change, and Alerts counts the calls so that a repeated alert
// would show.
class CFakeServices final : public IBulletTimeServices
{
public:
    bool IsDuelActive() const override { return Duel; }
    void AlertShotTargets() override { ++Alerts; }
    bool AlwaysBulletTime() const override { return false; }
    SBulletTimeChanceSetup GetChanceSetup() const override { return {}; }
    std::optional<ServerData::ESceneObject> SceneObjectOf(const CObject&) const override { return std::nullopt; }
    bool Duel = false;
    int Alerts = 0;
};

class CFakeState final : public IBulletTimeMissionState
{
public:
    // Stays at 3 whatever the bullet hits, so the mission never seems finished during a sequence.
    int RemainingEnemyCount() const override { return 3; }
    bool IsLastWave() const override { return false; }
};

class CFakeRemote final : public IRemoteConfig
{
public:
    CTask<> TryFetchAsync(float) override { return CompletedTask(); }
    CTask<> TryActivateFetchedDataAsync() override { return CompletedTask(); }
    // Gives the same text "true" for every key, so no setting differs between tests.
    Tessaro::SRemoteConfigValue GetValue(ERemoteConfigKey) const override { return Tessaro::SRemoteConfigValue("key", "true"); }
};

// A whole kill camera over one enemy 20 units down the line of fire.
class CKillCameraSequenceTest : public testing::Test
{
protected:
    // The order follows the references: the hostage modifier needs the chain's Hits, the pop-ups
    // need its Rotation, the controller takes its Blasts, the modifier and the pop-ups, and the
    // bullet takes the raycast and the controller. The bus handlers come first so that nothing
    // sent during the setup is missed.
    CKillCameraSequenceTest()
    {
        CLayer::Apply();
        // DragBlocked keeps just the latest request, whereas Signals below keeps the whole history
        // in order.
        Bus.AddTaskHandler<CBlockDragInputRequest>([this](const CBlockDragInputRequest& request) { DragBlocked = request.IsBlockInput; });
        Bus.Subscribe<CBulletTimeSignal>([this](const CBulletTimeSignal& signal) { Signals.push_back(signal.IsActive); });

        CObject& rig = Loader.Instantiate(ParseYaml(RigYaml, "kill_camera.yaml"), Scene);
        Controller = &rig.RequireComponent<CBulletTimeController>();
        Post = &rig.RequireComponent<CPostProcessingHandler>();
        Camera = &rig.FindPath("Gameplay")->RequireComponent<CGameCameraController>();
        Camera->Inject(Bus, nullptr);
        Camera->Initialize();
        Post->Inject(Remote, Cts, nullptr);
        Post->Construct();

        // The player's rig runs every frame of the flight.
        Chain = std::make_unique<SHitChain>(Scene, Loader, Bus, Targets, Config);
        Hostage = std::make_unique<CHostageRescueBulletModifier>(Config, Chain->Hits);
        PopUpPool = &Scene.CreateObject("PopUpPool").AddComponent<CPopUpDamagePool>();
        PopUps = std::make_unique<CPopUpDamageCollection>(*PopUpPool, Chain->Rotation, Bus);
        Controller->Inject(Bus, Cts, Services, State, Clock, Chain->Blasts, *Camera, *Post, *Hostage, nullptr, nullptr, PopUps.get());
        Controller->Initialize();
        // With weights of 0 and 1 alone the outcome does not hang on a random draw, which Start
        // relies on when it asserts that the first try is accepted.
        Controller->ChanceGenerator().SetChances(0, 0, 0, 1);

        Muzzle = &Scene.CreateObject("Muzzle");
        CObject& enemyObject = Scene.CreateObject("Enemy");
        enemyObject.SetLayer(CLayer::Character);
        // The muzzle stays at the origin, so the line of fire runs along +z and distances from it
        // can be read straight off z.
        enemyObject.Transform().SetPosition({0, 0, 20});
        enemyObject.AddComponent<CSphereCollider>();
        Enemy = &enemyObject.AddComponent<CFakeBodyPart>();

        RaycastShoot = std::make_unique<CRaycastShoot>(Muzzle->Transform(), 1.0f, Raycaster, Bus);
        SBulletContext context;
        context.Damage = 100;
        auto modifier = std::make_shared<CRecordingModifier>();
        // Modifier does not own the recorder. Once the constructor ends, the shared pointer moved
        // into the bullet with the context keeps it alive.
        Modifier = modifier.get();
        context.Modifier = modifier;
        Bullet = std::make_unique<CBaseBullet>(std::move(context), 300.0f, Bus, Cts, *RaycastShoot, Muzzle->Transform(), *Controller);
    }
    // Members are destroyed in reverse order, so without this the bullet, pop-ups, hostage
    // modifier and chain would go before the scene, whose controller was injected with some of
    // them. The destructor's body runs while they all still exist.
    ~CKillCameraSequenceTest() override { Scene.DestroyAll(); }

    // Aims at the enemy's current place, so a test that moves it must do so first. The clock is
    // checked between the two calls because accepting the shot already slows it to the rig's
    // timeScale of 0.01. A failed ASSERT leaves this helper only, not the test that called it.
    void Start()
    {
        ASSERT_TRUE(Controller->TryShowAnimation(*Bullet, {ImpactOn(*Enemy)}));
        EXPECT_FLOAT_EQ(Clock.Scale, 0.01f);
        Controller->ShowBulletTimeAnimation(Muzzle->Transform(), *Bullet);
    }
    // One pass is one frame, in the order scheduler, starts, updates, late updates. The seconds
    // count the steps handed to the scheduler and are not scaled by Clock. Run(1.0f / 60.0f) gives
    // exactly one frame, which the wall test depends on.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
        {
            Scheduler.Step(1.0f / 60.0f);
            Scene.RunStarts();
            Scene.RunUpdates();
            Scene.RunLateUpdates();
        }
    }
    // Call it only after a sequence has begun, since Signals.back() needs at least one signal.
    // Slow motion lives in three places, the game's clock, the scheduler and the scale handler,
    // and each must return to 1 by itself.
    void ExpectHandedBack()
    {
        EXPECT_FALSE(Controller->IsBulletTimeActive());
        EXPECT_EQ(Signals.back(), false);
        EXPECT_FALSE(DragBlocked);
        EXPECT_FLOAT_EQ(Clock.Scale, 1.0f);
        EXPECT_FLOAT_EQ(Scheduler.TimeScale(), 1.0f);
        EXPECT_FLOAT_EQ(Controller->ScaleHandler().BulletTimeScale(), 1.0f);
        EXPECT_TRUE(Camera->IsCameraActive());
        EXPECT_TRUE(PopUps->IsVisible());
    }

    CScheduler Scheduler;
    CPhysicsWorld Physics;
    OrvaneEngine::CRootEventBus Bus;
    TestSupport::CFakeCts Cts;
    CFakeRemote Remote;
    CFakeServices Services;
    CFakeState State;
    CFakeClock Clock;
    CGameplayConfig Config;
    // Built from Bus, so it has to stay declared below it.
    CMissionTargetCollection Targets{Bus};
    CRaycaster Raycaster;
    CScene Scene{"Gameplay"};
    CTemplateLoader Loader;
    // The plain pointers here refer to components and objects owned by Scene, and hold until
    // DestroyAll.
    CBulletTimeController* Controller = nullptr;
    CPostProcessingHandler* Post = nullptr;
    CGameCameraController* Camera = nullptr;
    std::unique_ptr<SHitChain> Chain;
    std::unique_ptr<CHostageRescueBulletModifier> Hostage;
    CPopUpDamagePool* PopUpPool = nullptr;
    std::unique_ptr<CPopUpDamageCollection> PopUps;
    CObject* Muzzle = nullptr;
    CFakeBodyPart* Enemy = nullptr;
    std::unique_ptr<CRaycastShoot> RaycastShoot;
    CRecordingModifier* Modifier = nullptr;
    std::unique_ptr<CBaseBullet> Bullet;
    std::vector<bool> Signals;
    bool DragBlocked = false;
};

TEST_F(CKillCameraSequenceTest, TheBulletFliesToTheEnemyHitsItOnceAndEverythingIsHandedBack)
{
    Start();
    EXPECT_TRUE(Controller->IsBulletTimeActive());
    EXPECT_TRUE(DragBlocked);
    EXPECT_FALSE(Camera->IsCameraActive());
    EXPECT_FALSE(PopUps->IsVisible());
    Run(0.5f);
    EXPECT_TRUE(Modifier->Delivered.empty()); // still approaching
    Run(3);
    // Exactly 1 rules out both a lost hit and one delivered again when the flight ends.
    EXPECT_EQ(Modifier->Count(Enemy), 1);
    EXPECT_EQ(Services.Alerts, 1);
    ExpectHandedBack();
}

TEST_F(CKillCameraSequenceTest, TheCameraLooksDownTheLineOfFireFromItsFirstFrame)
{
    // An enemy off to the side, so that a rig left facing the world's forward would show its first frame elsewhere.
    Enemy->Object().Transform().SetPosition({20, 0, 0});
    Start();
    const CTransform& rig = Controller->Object().FindPath("Rig")->Transform();
    // Two unit vectors have a dot product of 1 only when they point the same way. No frame is run
    // after Start, so the rig must have been placed and turned by ShowBulletTimeAnimation itself.
    EXPECT_NEAR(glm::dot(rig.Forward(), vec3(1, 0, 0)), 1.0f, 1e-4f);
    EXPECT_EQ(rig.Position(), Muzzle->Transform().Position());
}

TEST_F(CKillCameraSequenceTest, ASkipDeliversTheHitAtOnceAndEndsTheSequence)
{
    Start();
    Run(0.3f);
    // The count is read with no frame in between, so the hit has to be delivered inside this call.
    // At 0.3 s the bullet is still on its way, as the first test finds nothing delivered at 0.5 s.
    Bus.ProcessTask(CSkipBulletTimeRequest());
    EXPECT_EQ(Modifier->Count(Enemy), 1);
    Run(0.1f);
    ExpectHandedBack();
    // A second skip, now idle, does nothing.
    Bus.ProcessTask(CSkipBulletTimeRequest());
    // Long enough for the flight that was cut short to have landed, had it gone on running in the
    // background.
    Run(2);
    EXPECT_EQ(Modifier->Count(Enemy), 1);
}

TEST_F(CKillCameraSequenceTest, HitsFarBeyondTheTargetAreDeliveredBeforeTheSlowTimeEnds)
{
    // A shot through the enemy into another one far behind it, with nothing between to stop the bullet: far more than
    // the authored speed covers before the engine's time is back.
    CObject& farObject = Scene.CreateObject("FarEnemy");
    farObject.SetLayer(CLayer::Character);
    farObject.Transform().SetPosition({0, 0, 400});
    farObject.AddComponent<CSphereCollider>();
    auto& far = farObject.AddComponent<CFakeBodyPart>();
    // Start offers the near enemy alone, so both impacts are passed here by hand, nearest first.
    // From the stop point at 18 to the far enemy at 400 is 382 units, almost 48 s at 8 units a
    // second, while the test runs for 6 s.
    ASSERT_TRUE(Controller->TryShowAnimation(*Bullet, {ImpactOn(*Enemy), ImpactOn(far)}));
    Controller->ShowBulletTimeAnimation(Muzzle->Transform(), *Bullet);
    Run(6);
    EXPECT_EQ(Modifier->Count(Enemy), 1);
    EXPECT_EQ(Modifier->Count(&far), 1) << "no hit of the shot is lost";
    ExpectHandedBack();
}

TEST_F(CKillCameraSequenceTest, TheBulletLandsInTheWallBehindTheEnemyWhileTheCameraStillWatches)
{
    // Through the enemy into a wall 12 units behind it, and a second enemy past the wall that the cast also finds.
    // At the authored 8 units a second the 14 units from the rig's stop point take longer than the engine's time
    // needs to come back, so the flight is hurried; it ends in the wall, never past it.
    CObject& wallObject = Scene.CreateObject("Wall");
    wallObject.SetLayer(CLayer::Obstacle);
    wallObject.Transform().SetPosition({0, 0, 32});
    wallObject.AddComponent<CBoxCollider>().SetSize({8, 6, 0.5f});
    auto& wall = wallObject.AddComponent<CFakeSurface>();
    // Makes the recorder end the bullet at this surface, which is what keeps the enemy at 300
    // untouched.
    Modifier->StopAt = &wall;
    CObject& beyondObject = Scene.CreateObject("EnemyBeyond");
    beyondObject.SetLayer(CLayer::Character);
    beyondObject.Transform().SetPosition({0, 0, 300});
    beyondObject.AddComponent<CSphereCollider>();
    auto& beyond = beyondObject.AddComponent<CFakeBodyPart>();

    // Only the first enemy is offered as an impact. The wall and the enemy past it have to be
    // found by a cast. From 18 to 32 is 14 units, or 1.75 s at the authored speed, against the 1 s
    // that the engine's time needs.
    Start();
    bool landedOnCamera = false;
    for (int frame = 0; frame < 6 * 60 && Modifier->Count(&wall) == 0; ++frame)
    {
        // One frame at a time, so that the camera's state is read in the very frame in which the
        // wall is struck. The loop stops at that frame, leaving its answer in landedOnCamera, or
        // gives up after 360 frames.
        Run(1.0f / 60.0f);
        landedOnCamera = Modifier->Count(&wall) == 1 && Controller->IsBulletTimeActive();
    }
    EXPECT_EQ(Modifier->Count(Enemy), 1);
    EXPECT_EQ(Modifier->Count(&wall), 1);
    EXPECT_TRUE(landedOnCamera) << "the wall is struck in flight, before the camera cuts away, not all at once at its end";
    Run(3);
    EXPECT_EQ(Modifier->Count(&beyond), 0) << "the bullet stops in the wall";
    ExpectHandedBack();
}

TEST_F(CKillCameraSequenceTest, TheHitCameraSeesTheWholeBodyFromItsDistanceOutsideItAndPastWhatItFellBy)
{
    // The hit camera watches the middle of the body from 3 units, on the bearing of the muzzle (toward -z) and at
    // least a little above it. What lands by the body once the bullet flies must neither hide it nor hold the lens.
    struct SCase
    {
        const char* What;
        // When true the solid becomes a child of the enemy with a body part of its own, so the
        // camera must frame two parts instead of one.
        bool OfTheBody;
        int Layer;
        vec3 Center;
        vec3 Size;
        // Whether the lens is expected to leave the muzzle's bearing sideways.
        bool TurnsRound;
    };
    // An unhindered lens 3 units away and about 22 degrees up sits 2.78 units back, near z 17.2.
    // The solids centred at 18.5 and 18.8 therefore stand between lens and body, while the last
    // wall ends at 16.75, behind the lens, and must not make it turn.
    const SCase cases[] = {
        {"the body's own legs, thrown toward the lens", true, CLayer::Character, {0, 0, 18.5f}, {0.4f, 0.4f, 2}, false},
        {"a wall between the body and the muzzle", false, CLayer::Obstacle, {0, 0, 18.5f}, {8, 6, 0.5f}, true},
        {"the wreck the body fell by", false, CLayer::GameEntity, {1, 0, 18.8f}, {4, 3, 1}, true},
        {"a wall behind the lens", false, CLayer::Obstacle, {0, 0, 16.5f}, {8, 6, 0.5f}, false},
    };
    // Character is left out, so the body's own parts do not count as something that hides it.
    const LayerMask solids = CLayerMask::Of(CLayer::Obstacle) | CLayerMask::Of(CLayer::GameEntity);
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.What);
        // Off the line of fire until the bullet flies, so that it is no impact of the shot.
        CObject& solid = Scene.CreateObject(test.What);
        if (test.OfTheBody)
        {
            solid.SetParent(&Enemy->Object());
            solid.AddComponent<CFakeBodyPart>();
        }
        solid.SetLayer(test.Layer);
        solid.Transform().SetPosition(test.Center + vec3(50, 0, 0));
        solid.AddComponent<CBoxCollider>().SetSize(test.Size);
        *Enemy->Health = 100;
        // Every case reuses the same enemy and bullet, which is why health is set back to 100 just
        // above.
        Start();
        Run(1.1f);
        // Moved in only when the flight is under way, then given 0.6 s in which the camera can
        // respond to it.
        solid.Transform().SetPosition(test.Center);
        Run(0.6f);
        ASSERT_TRUE(Controller->IsBulletTimeActive());

        const CVirtualCamera& hit = Controller->Cameras().HitCamera();
        // Taken from the render camera, so the checks apply to the view that is really shown and
        // not merely to what the hit camera asks for.
        const vec3 lens = Controller->Cameras().RenderCamera().Transform().Position();
        const vec3 centre = hit.FramedCentre();
        ASSERT_EQ(hit.FramedBody().size(), test.OfTheBody ? 2u : 1u);
        for (const auto& part : hit.FramedBody())
        {
            EXPECT_GE(glm::length(part->ClosestPoint(lens) - lens), 0.39f) << "the lens stays clear of the body";
        }
        const vec3 toLens = lens - centre;
        EXPECT_NEAR(glm::length(toLens), 3.0f, 0.05f) << "at its distance";
        // Height over distance is the sine of the angle above the horizontal. The sine of 21.9
        // degrees is 0.373, so at 3 units the lens is at least 1.12 above the centre.
        EXPECT_GE(toLens.y / glm::length(toLens), std::sin(glm::radians(21.9f))) << "from above";
        // The ray ends at the body's centre, so a solid farther on is not taken for one that hides
        // it.
        EXPECT_FALSE(Physics.Raycast(lens, glm::normalize(-toLens), glm::length(toLens), solids)) << "nothing hides the body";
        EXPECT_FALSE(solid.RequireComponent<CBoxCollider>().WorldBounds().Contains(lens));
        // Muzzle and body share x 0, so a lens that stays on the bearing has almost no x offset.
        // The absolute value accepts a swing to either side.
        EXPECT_EQ(std::abs(toLens.x) > 0.5f, test.TurnsRound) << "swung round only when the muzzle's side is hidden";
        Run(3);
        ExpectHandedBack();
        // The cases share one scene, so a solid left behind would stand in the next case's view.
        solid.Destroy();
        Run(0.1f);
    }
}

TEST_F(CKillCameraSequenceTest, DuelsHaveNoKillCamera)
{
    Services.Duel = true;
    // The same shot is accepted in the other tests, so the refusal comes from the duel alone.
    // Start cannot be used, as it asserts acceptance.
    EXPECT_FALSE(Controller->TryShowAnimation(*Bullet, {ImpactOn(*Enemy)}));
}

} // namespace

namespace
{

TEST_F(CKillCameraSequenceTest, TheGameplayViewNeverShowsTheKillCamerasCameras)
{
    // Scene.Find starts its path at the root object's name, whereas FindPath in the constructor
    // starts below the rig. HitCamera has priority 20 and View sets none, so a brain that chose by
    // priority among all the scene's cameras would switch to it.
    CCameraBrain& viewBrain = Scene.Find("KillCamera/Gameplay/Base")->RequireComponent<CCameraBrain>();
    Run(0.1f);
    EXPECT_EQ(viewBrain.LiveCamera(), &Scene.Find("KillCamera/Gameplay/View")->RequireComponent<CVirtualCamera>());
    Start();
    Run(3);
    EXPECT_EQ(viewBrain.LiveCamera(), &Scene.Find("KillCamera/Gameplay/View")->RequireComponent<CVirtualCamera>());
}

} // namespace
