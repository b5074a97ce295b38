/*
 * Provides a world in which drone tests can build combat drones and key drones from inline YAML
 * and fly them step by step. The constructor prepares effects, enemy health and waypoints;
 * UseDronePoints then hands the combat points to the mission, and Drone or KeyDrone instantiates a
 * model, wraps it in its controller and initialises it. Both kinds share one DroneServices set,
 * built from the members of the vehicle world. RunUntil advances that world until a drone reaches
 * a wanted state. The vectors of shared pointers keep the drones alive behind the plain references
 * that tests receive.
 */
#pragma once

#include "game/messages/modes/GameModeData.h"
#include "game/vehicles/VehicleFixture.h"
#include "game/vehicles/drones/Drone.h"
#include "game/vehicles/drones/DroneModel.h"
#include "game/vehicles/drones/DroneMovement.h"
#include "game/vehicles/drones/DroneState.h"
#include "game/vehicles/drones/KeyDrone.h"
#include "game/vehicles/drones/KeyDroneModel.h"
#include "support/game/FakeGameModes.h"

#include <memory>
#include <vector>

namespace MorvikTest
{

/// A combat drone and a key drone as small as their models allow, flown by the mission clock's ticks, with five
/// drone points in the air ahead of the origin.
class CDroneWorld : public CVehicleWorld
{
public:
    // The tests count on these numbers. Waits have equal minimum and maximum, so they are fixed: 1
    // second for shootWaitTimeInSec, 2 for safeWaitTimeInSec. healthCoef 0.5 turns the mission's
    // 200 health into 100, shootCount 3 is the size of a burst, and damage 8 is also what the
    // blast of the wreck deals within radiusExplosion 3.
    static constexpr const char* DroneYaml = R"(
name: Drone
layer: 9
components:
  - {type: CRigidBody, fields: {mass: 6, kinematic: true}}
  - {type: CBoxCollider, fields: {size: [0.9, 0.3, 0.9]}}
  - type: CDroneModel
    fields: {audio: "Audio#CDroneAudio", rigidbody: "#CRigidBody", physicsCollider: "#CBoxCollider", destructionEffect: None,
             normalModel: Normal, damagedModel: Wreck, dronePart: "Hit#CDronePart", popUpDamageTransform: PopUp, shootPoint: Normal/Muzzle,
             damage: 8, accuracy: 1, shootCount: 3, shootDelay: 0.1, shootVfx: MuzzleSingle, healthCoef: 0.5, duelPoints: 15,
             shootWaitTimeInSec: {minValue: 1, maxValue: 1}, safeWaitTimeInSec: {minValue: 2, maxValue: 2},
             maxSpeed: 8, acceleration: 3, tiltSpeed: 4, tiltAmount: 15, hoverAmplitude: 0.3, hoverFrequency: 2, radiusExplosion: 3}
children:
  - name: Normal
    layer: 9
    children: [{name: Muzzle, position: [0, -0.1, 0.3]}]
  - name: Hit
    layer: 9
    components: [{type: CBoxCollider, fields: {size: [0.6, 0.3, 0.7]}}, {type: CDronePart, fields: {hitForceMultiplier: 2}}]
  - name: Wreck
    active: false
  - {name: PopUp, position: [0, 0.5, 0]}
  - name: Audio
    components: [{type: CDroneAudio, fields: {minPitch: 0.8, maxPitch: 1.4}}]
)";

    // Drone and chest have separate parts, so a hit can land on either. The times matter to the
    // tests: the marker runs for 5 seconds, and a downed drone lies for 3 seconds and fades for 2,
    // so it is gone after 5. roamRadius 10 is the bound the roaming test checks.
    static constexpr const char* KeyDroneYaml = R"(
name: KeyDrone
layer: 9
components:
  - {type: CRigidBody, fields: {mass: 8, kinematic: true}}
  - {type: CBoxCollider, fields: {size: [1.4, 0.3, 1.4]}}
  - {type: CCharacterRenderers, fields: {rendererGroups: [{renderers: ["Wreck#CMeshRenderer"]}]}}
  - type: CKeyDroneModel
    fields: {audio: "Audio#CDroneAudio", rigidbody: "#CRigidBody", physicsCollider: "#CBoxCollider", chestRigidbody: "Chest#CRigidBody",
             chestCollider: "Chest#CBoxCollider", destructionEffect: None, boxDestructionEffect: None, normalModel: Normal,
             damagedModel: Wreck, dronePart: "Hit#CDronePart", boxPart: "Chest#CDronePart", popUpDamageTransform: PopUp,
             renderers: "#CCharacterRenderers", markersVfx: ["Markers#Platform::CParticleSystem"], visibleMarkerDuration: 5,
             despawnAfterDeathSeconds: 3, fadeAfterDeathSeconds: 2, healthCoef: 0.5, roamRadius: 10, maxSpeed: 4, acceleration: 1}
children:
  - name: Normal
    layer: 9
  - name: Hit
    layer: 9
    components: [{type: CBoxCollider, fields: {size: [0.8, 0.3, 0.8]}}, {type: CDronePart}]
  - name: Chest
    layer: 9
    position: [0, -0.75, 0]
    components: [{type: CRigidBody, fields: {kinematic: true}}, {type: CBoxCollider, fields: {size: [0.4, 0.3, 0.3], trigger: true}},
                 {type: CDronePart}]
  - name: Wreck
    active: false
    components: [{type: CMeshRenderer}]
  - name: Markers
    components: [{type: Platform::CParticleSystem, fields: {looping: true, rate: 10}}]
  - {name: PopUp, position: [0, 0.5, 0]}
  - name: Audio
    components: [{type: CDroneAudio}]
)";

    CDroneWorld()
    {
        Pools.AddEffects(VfxPool, {{Morvik::EVfxId::Trail, "CVisualTrail"}, {Morvik::EVfxId::MuzzleSingle, "CTimedVisual"}}, Scene);
        // The second value is twice the first, and that ratio is what doubles the damage of an
        // ally's bullet in the hit test.
        EnemyHealth.Setup(100, 200);
        for (int i = 0; i < 5; ++i)
        {
            // The ids are counted up from DroneCombatPoint1, so the five enum values must stay
            // consecutive. The x positions run -20, -10, 0, 10, 20.
            const auto id = static_cast<ServerData::EWaypointId>(static_cast<int>(ServerData::EWaypointId::DroneCombatPoint1) + i);
            Waypoint(id, {-20.0f + 10.0f * static_cast<float>(i), 15, 40});
        }
        Waypoint(ServerData::EWaypointId::DroneSpawnPoint1, {0, 15, 60});
    }

    ~CDroneWorld()
    {
        // The target list belongs to the base class and outlives the drones, so it is emptied
        // before they are released.
        Targets.Clear();
        Drones.clear();
        KeyDrones.clear();
    }

    /// The drone points become the mission's; call after any agent is spawned, which sets the points up without them.
    void UseDronePoints()
    {
        using enum ServerData::EWaypointId;
        // An alerted drone picks its point from this set as early as Initialize, so tests call
        // this before they make the drone.
        Points.Setup(PointsRoot,
                     ServerData::CMissionVariantConfig(
                         ServerData::EMissionVariant{}, {},
                         std::vector{DroneCombatPoint1, DroneCombatPoint2, DroneCombatPoint3, DroneCombatPoint4, DroneCombatPoint5}),
                     GraphData);
    }

    template <class TModel>
    TModel& DroneModel(const char* yaml, Platform::vec3 at)
    {
        // The model component must sit on the root object of the YAML, since only that object is
        // asked for it.
        auto& model = Loader.Instantiate(Platform::ParseYaml(yaml, "drone.yaml"), Scene).RequireComponent<TModel>();
        model.Transform().SetPosition(at);
        return model;
    }

    /// A combat drone on the spawn point, built and started as the factory does.
    Morvik::CDrone& Drone(Morvik::EAgentState initial, std::vector<Platform::CRef<Morvik::CWaypoint>> path = {},
                          Platform::vec3 at = {0, 15, 60})
    {
        // Only the model is placed at the given position; the spawn waypoint stays where the
        // constructor put it.
        auto& model = DroneModel<Morvik::CDroneModel>(DroneYaml, at);
        Platform::CRef<Morvik::CWaypoint> spawn(Points.GetWaypoint(ServerData::EWaypointId::DroneSpawnPoint1));
        auto drone =
            std::make_shared<Morvik::CDrone>(DroneServices, Morvik::SDroneSpawn{model, std::move(path), true, nullptr, spawn, initial});
        // The drone may leave its initial state in this call: AlertWaiting becomes AlertMoving at
        // once, and Safe with a path becomes SafeMoving.
        drone->Initialize();
        Drones.push_back(drone);
        Targets.AddTarget(drone);
        return *drone;
    }

    // Unlike Drone, this makes its own spawn waypoint at the given position, which is the centre
    // of the disc it roams, and does not add the drone to the targets.
    Morvik::CKeyDrone& KeyDrone(Platform::vec3 at = {0, 12, 30})
    {
        auto& model = DroneModel<Morvik::CKeyDroneModel>(KeyDroneYaml, at);
        Platform::CRef<Morvik::CWaypoint> spawn(Waypoint(ServerData::EWaypointId::DroneKeySpawnPoint1, at));
        auto drone = std::make_shared<Morvik::CKeyDrone>(DroneServices, Morvik::SKeyDroneSpawn{model, nullptr, spawn});
        drone->Initialize();
        KeyDrones.push_back(drone);
        return *drone;
    }

    /// Runs until the drone is in the state; false when it is not within the time.
    bool RunUntil(const Morvik::CAgentState& state, Morvik::EAgentState wanted, float seconds = 30)
    {
        for (float t = 0; t < seconds; t += Step)
        {
            // The state is tested before each step, so a drone already in the wanted state returns
            // true with no time passed. To catch a second visit, wait for another state in
            // between.
            if (state.State() == wanted)
            {
                return true;
            }
            RunFor(Step);
        }
        // The last step may have brought the change, so the state is read once more.
        return state.State() == wanted;
    }

    static Morvik::CHitInfo HitFrom(Morvik::EDamageSourceType source, float damage, float distance = 50)
    {
        // The distance is passed on its own and is not worked out from the fixed points, so a test
        // can recognise it in the report.
        return Morvik::CHitInfo(damage, 4, nullptr, source, {0, 15, 60}, {0, 0, 1}, {0, 15, 0}, distance);
    }

    /// A mission in play, so that hits are shown and reported.
    CFakeGameModes Playing{std::make_shared<Morvik::CGamePlayMode>(Morvik::CGamePlayMode::SData{})};
    // The values are matched to the struct by position, so their order must follow its fields.
    // Playing is declared above because members are built in order of declaration.
    Morvik::SDroneServices DroneServices{Bus,   World.Translation, Playing, nullptr, Points,  Vfx,        TargetsHandler, Config, Blasts,
                                         Timed, Bullets,           Camera,  nullptr, Targets, EnemyHealth};
    std::vector<std::shared_ptr<Morvik::CDrone>> Drones;
    std::vector<std::shared_ptr<Morvik::CKeyDrone>> KeyDrones;
};

} // namespace MorvikTest
