#include "game/vehicles/tank/Tank.h"

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Transform.h"
#include "game/mission/targets/EntityTargetHandler.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/vehicles/VehicleFixture.h"
#include "game/vehicles/VehicleRotation.h"
#include "game/vehicles/tank/TankAnimator.h"
#include "game/vehicles/tank/TankModel.h"
#include "game/vehicles/tank/TankMovement.h"
#include "game/vehicles/tank/VehicleMarkHandler.h"
#include "game/vehicles/tank/VehicleTurretHandler.h"
#include "game/vfx/TimedVisual.h"
#include "support/game/GameplayTuning.h"

#include <gtest/gtest.h>

#include <filesystem>

using Morvik::ETransportState;
using ServerData::EWaypointId;
using namespace MorvikTest;
using ETurretState = Morvik::CVehicleTurretHandler::ETurretState;

namespace
{

/// A tank as small as its kind allows: armour that takes only blasts, fuel drums that take bullets, a turret on the
/// hull with a gun that pitches in it and a muzzle that sits off the turret's pivot, up and to the right, as a real
/// gun's does.
constexpr const char* TankYaml = R"(
name: Tank
layer: 9
components:
  - {type: CScriptedVehicleModelHandler, fields: {normalModel: Normal, destroyedModel: Wreck}}
  - {type: CCharacterRenderers}
  - {type: CAnimator}
  - type: CTankModel
    fields: {maxSpeed: 4, acceleration: 2, turningSpeed: 30, destructionEffect: None, modelHandler: "#CScriptedVehicleModelHandler",
             animator: "#CAnimator", renderers: "#CCharacterRenderers", turretRotationSpeed: 40, turretTransform: Normal/Turret,
             gunTransform: Normal/Turret/Gun, shootPoint: Normal/Turret/Gun/Muzzle, popUpPoint: PopUp, tracksSmoke: Normal/Dust,
             shotSmoke: Normal/Turret/Gun/Muzzle/Smoke}
children:
  - name: Normal
    layer: 9
    children:
      - name: Hull
        layer: 9
        components: [{type: CBoxCollider, fields: {size: [3, 1.5, 6], center: [0, 0.75, 0]}}, {type: CTransportPart, fields: {bulletCanHit: false}}]
      - name: Drums
        layer: 9
        position: [0, 1.5, -2.5]
        components: [{type: CBoxCollider, fields: {size: [2, 0.6, 0.6]}}, {type: CTransportPart}]
      - name: Turret
        position: [0, 1.5, 0.4]
        children:
          - name: Gun
            position: [0.3, 0.5, 0.9]
            children:
              - name: Muzzle
                position: [0, 0.15, 4.5]
                children: [{name: Smoke, active: false}]
      - name: Dust
        components: [{type: Platform::CParticleSystem, fields: {looping: true, rate: 10}}]
  - name: Wreck
    active: false
  - {name: PopUp, position: [0, 4, 0]}
)";

/// The parameters of the tank's graph, with no clips: enough to read what the tank animator sets.
constexpr const char* GraphYaml = R"(
parameters:
  - {name: AnimationSpeed, type: float, default: 1}
  - {name: FireDirection, type: float}
  - {name: Forward, type: bool}
  - {name: Backward, type: bool}
  - {name: Left, type: bool}
  - {name: Right, type: bool}
  - {name: Fire, type: trigger}
layers:
  - name: Base
    states: [{name: Idle}]
)";

/// The player as the tank sees it: a valid target that takes the shells and counts them.
class CShelledPlayer final : public Platform::CLifetimeOwner, public Morvik::ITargetable, public Morvik::IDamageableTransform
{
public:
    CShelledPlayer(Platform::CScene& scene, Platform::vec3 position) : _object(scene.CreateObject("Player"))
    {
        _object.Transform().SetPosition(position);
    }
    bool IsEnemy() const override { return false; }
    bool IsValid() const override { return Valid; }
    bool IsPlayer() const override { return true; }
    Platform::CTransform& Transform() override { return _object.Transform(); }
    Platform::CTransform& Transform() const override { return _object.Transform(); }
    ServerData::EBodyPart GetHitPart() override { return ServerData::EBodyPart::UpperBody; }
    Platform::vec3 GetMissPoint() override { return _object.Transform().Position(); }
    Platform::SUniqueId HitId() const override { return _id; }
    void Hit(const Morvik::CHitInfo& hit) override { Shells.push_back(hit); }

    std::vector<Morvik::CHitInfo> Shells;
    bool Valid = true;

private:
    Platform::CObject& _object;
    Platform::SUniqueId _id = Platform::SUniqueId::New();
};

/// An enemy marker that writes down what it was told.
class CRecordingMarker final : public Platform::CLifetimeOwner,
                               public Morvik::IShowAgent,
                               public Morvik::IShowAgentHealth,
                               public Morvik::IShowAgentAlerted,
                               public Morvik::IShowAgentShooting
{
public:
    void Setup(Morvik::CGameCameraController&, Platform::CRef<Platform::CObject> popUp, bool alwaysVisible) override
    {
        PopUp = popUp;
        AlwaysVisible = alwaysVisible;
    }
    void Hide() override { Hidden = true; }
    void ReturnToPool() override {}
    void SetValue(float fraction) override { Health = fraction; }
    void ShowAlerted() override { Alerted = true; }
    void HideAlerted() override { Alerted = false; }
    void ShowShooting() override { ++Shootings; }

    Platform::CRef<Platform::CObject> PopUp;
    bool AlwaysVisible = true;
    bool Hidden = false;
    bool Alerted = false;
    float Health = 1;
    int Shootings = 0;
};

class CRecordingMarkers final : public Morvik::IShowAgentProvider
{
public:
    Morvik::IShowAgent* Get(ServerData::EShowAgentType type) override
    {
        Asked = type;
        return &Marker;
    }
    void Return(Morvik::IShowAgent& marker) override { Returned = &marker == &Marker; }

    CRecordingMarker Marker;
    ServerData::EShowAgentType Asked = ServerData::EShowAgentType::None;
    bool Returned = false;
};

class CTankTest : public testing::Test, public CVehicleWorld
{
protected:
    CTankTest()
    {
        // Bursts of exactly two shells, a second's wait before the first and two seconds between them.
        Config = MorvikTest::GameplayTuning(
            "tankDamage: 12\ntankShootCount: {minValue: 2, maxValue: 3}\ntankInitialDelay: {minValue: 1, maxValue: 1}\n"
            "tankShootDelay: {minValue: 2, maxValue: 2}\n");
        Pools.AddEffects(VfxPool, {{Morvik::EVfxId::TankShot, "CTimedVisual"}, {Morvik::EVfxId::TankShotExplosion, "CTimedVisual"}}, Scene);
        GameTime.Inject(Bus);
        GameTime.Setup();
        Bus.Subscribe<Morvik::CTargetHitSignal>([this](const Morvik::CTargetHitSignal& signal)
                                                { TanksDestroyed += signal.IsTankHit ? 1 : 0; });
    }

    Morvik::CTankModel& TankModel(Platform::vec3 at = Platform::vec3(0))
    {
        auto& model = Model<Morvik::CTankModel>(TankYaml, at);
        model.Object().RequireComponent<Platform::CAnimator>().SetGraph(Platform::CAnimatorGraph::FromJson(
            Platform::ParseYaml(GraphYaml, "tank.yaml"), "tank.yaml",
            [](std::string_view) -> std::shared_ptr<const Platform::CAnimationClip> { return nullptr; }));
        return model;
    }

    /// Builds and starts a tank as the factory does, aiming at the player from the start.
    Morvik::CTank& SpawnTank(Morvik::CTankModel& model, std::vector<Platform::CRef<Morvik::CWaypoint>> route, int health = 2,
                             std::vector<ServerData::CWaitPoint> waits = {})
    {
        auto tank = std::make_shared<Morvik::CTank>(
            VehicleServices, Morvik::SVehicleSpawn{model, std::move(route), std::move(waits), ServerData::EVehicleId::Tank, health},
            TankServices);
        tank->Construct();
        tank->Initialize();
        tank->TargetHandler().SetCurrentTarget(Platform::CRef<Morvik::ITargetable>(static_cast<Morvik::ITargetable*>(&Player)));
        Vehicles.push_back(tank);
        Collection.Add(tank);
        return *tank;
    }

    std::vector<Platform::CRef<Morvik::CWaypoint>> Route(std::initializer_list<std::pair<EWaypointId, Platform::vec3>> points)
    {
        std::vector<Platform::CRef<Morvik::CWaypoint>> route;
        for (const auto& [id, at] : points)
        {
            Morvik::CWaypoint* known = nullptr;
            for (auto& waypoint : route)
            {
                known = waypoint->WaypointId() == id ? waypoint.Get() : known;
            }
            route.emplace_back(known ? *known : Waypoint(id, at));
        }
        return route;
    }

    /// Runs until the condition holds; false when it does not within the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 60)
    {
        for (float t = 0; t < seconds; t += Step)
        {
            if (condition())
            {
                return true;
            }
            Bus.Send(Morvik::CGameTimeTickSignal(Step, t));
        }
        return condition();
    }

    static bool Near(Platform::vec3 a, Platform::vec3 b) { return glm::distance(a, b) < 0.01f; }

    CRecordingMarkers Markers;
    CShelledPlayer Player{Scene, Platform::vec3(40, 12, 120)};
    Morvik::STankServices TankServices{TargetsHandler, Vfx, &Markers, Camera, GameTime};
    int TanksDestroyed = 0;
};

TEST_F(CTankTest, TheRouteIsOneStraightStopAWaypointAndALastWaypointMetBeforeLoopsForEver)
{
    auto& tank = SpawnTank(TankModel(),
                           Route({{EWaypointId::VehicleMovePoint1, {0, 0, 10}},
                                  {EWaypointId::DisembarkPoint2, {10, 0, 10}},
                                  {EWaypointId::VehicleMovePoint3, {10, 0, 20}},
                                  {EWaypointId::DisembarkPoint2, {10, 0, 10}}}),
                           2, {ServerData::CWaitPoint{EWaypointId::VehicleMovePoint1, 1.5f}});
    const auto& paths = tank.TankMovement().MovePaths();
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(tank.TankMovement().LoopStartIndex(), 2);
    const Platform::vec3 ends[] = {{0, 0, 10}, {10, 0, 10}, {10, 0, 20}, {10, 0, 10}};
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        ASSERT_EQ(paths[i].MovePoints.size(), 2u);
        EXPECT_TRUE(Near(paths[i].MovePoints.back(), ends[i])) << i;
        EXPECT_TRUE(paths[i].SlowToPoint);
        EXPECT_EQ(paths[i].DoSpecial, i == 1 || i == 3) << i;
        EXPECT_FLOAT_EQ(paths[i].WaitTime, i == 0 ? 1.5f : 0.0f) << i;
    }
    EXPECT_TRUE(Near(paths[0].MovePoints.front(), Platform::vec3(0)));

    // It waits, fights at B, drives to C and back to B, and goes round C and B for as long as it lives.
    std::vector<int> segments;
    RunUntil(
        [&]
        {
            const int index = tank.TankMovement().CurrentPathIndex();
            if (segments.empty() || segments.back() != index)
            {
                segments.push_back(index);
            }
            return segments.size() >= 7;
        },
        240);
    EXPECT_EQ(segments, (std::vector<int>{0, 1, 2, 3, 2, 3, 2}));
    EXPECT_FALSE(tank.TankMovement().IsDoneMoving());
    EXPECT_NE(tank.State().State(), ETransportState::End);
}

TEST_F(CTankTest, ATankShellsThePlayerAtItsStopTurnsOnTheSpotDrivesOnFightsForGoodAtItsEndAndDiesOfTwoBlasts)
{
    auto& model = TankModel();
    // The stop lies ahead; the route's end to the right of it, so the tank turns there before it drives on.
    auto& tank = SpawnTank(model, Route({{EWaypointId::DisembarkPoint1, {0, 0, 20}}, {EWaypointId::VehicleMovePoint2, {20, 0, 20}}}));
    EXPECT_EQ(Markers.Asked, ServerData::EShowAgentType::Enemy);
    EXPECT_TRUE(Markers.Marker.Alerted);
    EXPECT_FALSE(Markers.Marker.AlwaysVisible);
    EXPECT_EQ(Markers.Marker.PopUp.Get(), model.PopUpTransform().Get());
    RunUntil([] { return false; }, 0.5f);
    EXPECT_TRUE(model.IsTracksSmokeEmitting());

    // At the stop the turret turns on the player and the muzzle converges on it before the first shot.
    ASSERT_TRUE(RunUntil([&] { return tank.State().State() == ETransportState::Combat; }, 30));
    EXPECT_TRUE(Near(model.Transform().Position(), Platform::vec3(0, 0, 20)));
    EXPECT_FALSE(model.IsTracksSmokeEmitting());
    ASSERT_TRUE(RunUntil([&] { return tank.TurretHandler().TurretState() == ETurretState::Wait; }, 10));
    EXPECT_TRUE(model.CanShoot(Player.Transform().Position()));
    EXPECT_EQ(tank.TurretHandler().TargetShotCount(), 2);

    // Each shell lands half a second after its shot, at the player, as a blast of the tank's damage.
    ASSERT_TRUE(RunUntil([&] { return tank.TurretHandler().ShotCount() == 1; }, 2));
    EXPECT_TRUE(model.ShotSmoke().ActiveSelf());
    EXPECT_EQ(Markers.Marker.Shootings, 1);
    RunUntil([] { return false; }, 0.45f);
    EXPECT_TRUE(Player.Shells.empty());
    RunUntil([] { return false; }, 0.1f);
    ASSERT_EQ(Player.Shells.size(), 1u);
    const Morvik::CHitInfo& shell = Player.Shells.front();
    EXPECT_FLOAT_EQ(shell.Damage, 12);
    EXPECT_EQ(shell.DamageSourceType, Morvik::EDamageSourceType::Explosion);
    EXPECT_TRUE(Near(shell.HitPoint, Player.Transform().Position()));
    EXPECT_TRUE(Near(shell.HitSource, model.Position()));
    EXPECT_NEAR(glm::length(shell.HitDirection), 1, 1e-4f);
    // The muzzle smoke goes two seconds after the shot.
    RunUntil([] { return false; }, 1.4f);
    EXPECT_TRUE(model.ShotSmoke().ActiveSelf());
    RunUntil([] { return false; }, 0.1f);
    EXPECT_FALSE(model.ShotSmoke().ActiveSelf());

    // After its burst of two it drives on: it turns on the spot until it faces its way, then drives.
    ASSERT_TRUE(RunUntil([&] { return tank.State().State() == ETransportState::Moving; }, 5));
    EXPECT_EQ(Player.Shells.size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return model.Animator()->IsTurningRight(); }, 1));
    EXPECT_TRUE(model.IsTracksSmokeEmitting());
    ASSERT_TRUE(RunUntil([&] { return model.Transform().Forward().x > 0.99999f; }, 5));
    EXPECT_LT(glm::distance(model.Transform().Position(), Platform::vec3(0, 0, 20)), 0.05f) << "it turned in place";
    ASSERT_TRUE(RunUntil([&] { return model.Animator()->IsMovingForward(); }, 5));

    // At the end of its route it fights for good, with no limit to its burst.
    ASSERT_TRUE(
        RunUntil([&] { return tank.TankMovement().IsDoneMoving() && tank.TurretHandler().TurretState() == ETurretState::Wait; }, 40));
    EXPECT_EQ(tank.State().State(), ETransportState::Combat);
    EXPECT_EQ(tank.TurretHandler().TargetShotCount(), -1);
    RunUntil([] { return false; }, 20);
    EXPECT_GE(Player.Shells.size(), 10u);
    EXPECT_EQ(tank.State().State(), ETransportState::Combat);

    // Rifle shots glance off the armour; the first blast halves its health, the second destroys it at once.
    Morvik::CTransportPart& hull = *model.Parts().front();
    hull.Hit(Shot());
    EXPECT_FLOAT_EQ(tank.DamageHandler().HealthPercent(), 1);
    hull.Hit(Shot(Morvik::EDamageSourceType::Explosion));
    EXPECT_FLOAT_EQ(Markers.Marker.Health, 0.5f);
    hull.Hit(Shot(Morvik::EDamageSourceType::ExplosionAmmo));
    EXPECT_EQ(tank.State().State(), ETransportState::Destroyed);
    EXPECT_TRUE(tank.Health().IsDead());
    EXPECT_EQ(TanksDestroyed, 1);
    EXPECT_TRUE(Markers.Marker.Hidden);
    EXPECT_TRUE(tank.Model().ModelHandler().DestroyedModel()->ActiveSelf());

    // A wreck fires no more, and fades and goes eleven seconds later.
    const std::size_t shells = Player.Shells.size();
    RunUntil([] { return false; }, 10.5f);
    EXPECT_EQ(Player.Shells.size(), shells);
    EXPECT_FALSE(tank.IsCleared());
    RunUntil([] { return false; }, 1.0f);
    EXPECT_TRUE(tank.IsCleared());
    EXPECT_TRUE(Markers.Returned);
}

TEST_F(CTankTest, AFuelDrumShotCountsAndABulletOnTheArmourDoesNot)
{
    auto& model = TankModel();
    auto& tank = SpawnTank(model, {});
    Morvik::CTransportPart* drums = model.Object().FindPath("Normal/Drums")->GetComponent<Morvik::CTransportPart>();
    model.Object().FindPath("Normal/Hull")->RequireComponent<Morvik::CTransportPart>().Hit(Shot());
    EXPECT_EQ(tank.DamageHandler().Health(), 2);
    drums->Hit(Shot());
    EXPECT_EQ(tank.DamageHandler().Health(), 1);
    EXPECT_TRUE(tank.IsEnemy());
    EXPECT_TRUE(tank.RequiredToMission());
}

TEST_F(CTankTest, TheMuzzleConvergesOnTargetsAllRoundEvenOnASlopeAndTurnsBackAheadOutsideAFight)
{
    auto& model = TankModel();
    SpawnTank(model, {});
    // Parked nose up on a slope, as a route between points of different heights leaves it.
    model.Transform().SetRotation(Morvik::VehicleRotation::LookRotation(Platform::vec3(0, 0.3f, 1)));
    for (const Platform::vec3 target : {Platform::vec3(40, 12, 120), Platform::vec3(8, 40, 10), Platform::vec3(15, -3, 25),
                                        Platform::vec3(0, 2, -150), Platform::vec3(-60, 30, -20)})
    {
        float seconds = 0;
        while (!model.CanShoot(target) && seconds < 20)
        {
            model.RotateTowards(target, Step);
            seconds += Step;
        }
        EXPECT_TRUE(model.CanShoot(target)) << target.x << "," << target.y << "," << target.z;
        // Aimed, it holds still.
        const Platform::quat turret = model.TurretTransform().Rotation();
        model.RotateTowards(target, Step);
        EXPECT_EQ(model.TurretTransform().Rotation(), turret);
    }
    // Over the rear left the shot rocks the hull from behind its left; back ahead the gun comes to rest.
    EXPECT_GT(model.GetFireDirection(), 2);
    EXPECT_LT(model.GetFireDirection(), 4);
    for (int frame = 0; frame < 60 * 20; ++frame)
    {
        model.RotateForward(Step);
    }
    EXPECT_NEAR(model.GetFireDirection(), 0, 1e-3f);
    EXPECT_LT(Morvik::VehicleRotation::Angle(model.GunTransform().LocalRotation(), Platform::quat(1, 0, 0, 0)), 0.01f);
}

TEST_F(CTankTest, ATargetLostMidBurstIsReplacedAndTheBurstStartsOverAndNoTargetMeansNoShot)
{
    auto& model = TankModel();
    auto& tank = SpawnTank(model, Route({{EWaypointId::DisembarkPoint1, {0, 0, 0.5f}}, {EWaypointId::VehicleMovePoint2, {0, 0, 30}}}));
    ASSERT_TRUE(RunUntil([&] { return tank.TurretHandler().ShotCount() == 1; }, 20));
    Player.Valid = false;
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(Player.Shells.empty()) << "a shell at a target that is gone lands nowhere";
    EXPECT_EQ(tank.TurretHandler().ShotCount(), 1);
    EXPECT_EQ(tank.State().State(), ETransportState::Combat);

    // An ally turns up behind the tank: the turret finds it, turns on it and fires a burst of its own.
    Morvik::CAgent& ally = CAgentWorld::Spawn(Morvik::EAgentState::AlertWaiting, {}, Morvik::EAgentType::Combatant, false);
    ally.Model()->Transform().SetPosition(Platform::vec3(-50, 0, -60));
    Targets.AddTarget(Shared(ally));
    TargetsHandler.RefreshTargets();
    RunUntil([] { return false; }, Step * 2);
    EXPECT_EQ(tank.TurretHandler().TurretState(), ETurretState::Rotating);
    ASSERT_TRUE(RunUntil([&] { return tank.TurretHandler().TurretState() == ETurretState::Wait; }, 10));
    EXPECT_EQ(tank.TurretHandler().ShotCount(), 0);
    EXPECT_LT(model.TurretTransform().Forward().z, 0);
}

TEST_F(CTankTest, TheAnimatorFollowsTheGameTimeScaleAndTheTracksByTheirDeadZones)
{
    auto& model = TankModel();
    GameTime.SetTimeScale(0.25f);
    SpawnTank(model, {});
    const Platform::CAnimator& animator = model.Object().RequireComponent<Platform::CAnimator>();
    EXPECT_FLOAT_EQ(animator.GetFloat("AnimationSpeed"), 0.25f) << "a tank set up in slow motion starts slowed";
    GameTime.SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("AnimationSpeed"), 0.5f);

    struct SCase
    {
        float Velocity;
        float Steering;
        bool Forward, Left, Right;
    };
    for (const SCase c : {SCase{1, 0, true, false, false}, SCase{0.6f, 5, true, false, false}, SCase{0.6f, 6, false, false, true},
                          SCase{0.2f, -20, false, true, false}, SCase{0.5f, 0, false, false, false}})
    {
        model.SetVelocity(c.Velocity);
        model.SetSteeringAngle(c.Steering);
        EXPECT_EQ(animator.GetBool("Forward"), c.Forward) << c.Velocity << " " << c.Steering;
        EXPECT_EQ(animator.GetBool("Left"), c.Left) << c.Velocity << " " << c.Steering;
        EXPECT_EQ(animator.GetBool("Right"), c.Right) << c.Velocity << " " << c.Steering;
        EXPECT_FALSE(animator.GetBool("Backward"));
        EXPECT_EQ(model.IsTracksSmokeEmitting(), c.Forward || c.Left || c.Right);
    }
    // Stopping also ends a turn.
    model.SetSteeringAngle(-20);
    model.SetVelocity(0);
    EXPECT_FALSE(model.Animator()->IsTurning());
}

} // namespace
