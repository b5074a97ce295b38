/*
 * Provides a small world in which vehicle tests run trucks, humvees and helicopters against real
 * explosion handlers, a vehicle collection and a message bus. A test first builds a model from one
 * of the YAML texts, then spawns a vehicle of a matching kind on it, adds crew if it needs any,
 * and moves time on with tick signals. Vehicles, parts and handlers share the bus inherited from
 * the agent world, which is also how the ticks reach them. The constructor has the layers,
 * handlers and one combat group ready before any of this starts.
 */
#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/TweenRunner.h"
#include "game/actors/AgentFixture.h"
#include "game/actors/health/AgentHealth.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/HitInfo.h"
#include "game/hits/TimedExplosionHandler.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/vehicles/spawning/VehicleCollection.h"
#include "game/vehicles/transport/TransportDamageHandler.h"
#include "game/vehicles/transport/TransportKinds.h"
#include "game/vehicles/transport/TransportModel.h"
#include "game/vehicles/transport/TransportPart.h"
#include "game/world/Layer.h"

#include <memory>

namespace MorvikTest
{

/// A truck, a humvee and a helicopter as small as their kinds allow: a body that takes bullets, an armoured part that
/// takes only blasts, a driver's seat, three passenger seats in one group and a way out of two points. The agents
/// come from the agent world, with a collider on the chest so that blasts reach them.
class CVehicleWorld : public CAgentWorld
{
public:
    // Field paths start at the template's root, and "#" names a component on the object before it,
    // or on the root when no path is given. The body box spans z -2.5 to 2.5 and the armour z 2.5
    // to 3.5, so the armour sits flush on the front; the way out starts at z -3, just behind the
    // body, and drops from height 1 to 0.
    static constexpr const char* TruckYaml = R"(
name: Truck
layer: 9
components:
  - {type: CScriptedVehicleModelHandler, fields: {normalModel: Normal, destroyedModel: Wreck}}
  - {type: CCharacterRenderers}
  - type: CMilitaryTruckModel
    fields: {maxSpeed: 10, acceleration: 5, turningSpeed: 3, destructionEffect: None, modelHandler: "#CScriptedVehicleModelHandler",
             radiusExplosion: 6, driverTransform: Seats/Driver, renderers: "#CCharacterRenderers",
             crewDisembarkPath: [{passengerPositions: [Seats/A, Seats/B, Seats/C], disembarkPath: [Exits/Step, Exits/Ground]}]}
children:
  - name: Normal
    layer: 9
    children:
      - name: Body
        layer: 9
        components: [{type: CBoxCollider, fields: {size: [2, 2, 5], center: [0, 1, 0]}}, {type: CTransportPart}]
      - name: Armour
        layer: 9
        position: [0, 0, 3]
        components: [{type: CBoxCollider, fields: {size: [1, 1, 1]}}, {type: CTransportPart, fields: {bulletCanHit: false}}]
      - name: Gate
        components: [{type: CMilitaryTruckFence, fields: {openAngle: -90}}]
  - name: Wreck
    active: false
  - name: Seats
    children: [{name: Driver, position: [-0.5, 1, 1.5]}, {name: A, position: [0, 1, 0]}, {name: B, position: [0, 1, -1]},
               {name: C, position: [0, 1, -2]}]
  - name: Exits
    children: [{name: Step, position: [0, 1, -3]}, {name: Ground, position: [0, 0, -4]}]
)";

    // Carries no colliders and no CTransportPart, so this text suits tests of the gun and crew
    // rather than of hits on the body. The seats all share the origin, so a position does not tell
    // who sits where, and the way out is a single point 2 to the side.
    static constexpr const char* HumveeYaml = R"(
name: Humvee
layer: 9
components:
  - {type: CScriptedVehicleModelHandler, fields: {normalModel: Normal}}
  - {type: CCharacterRenderers}
  - type: CHumveeModel
    fields: {maxSpeed: 10, acceleration: 5, turningSpeed: 3, destructionEffect: None, modelHandler: "#CScriptedVehicleModelHandler",
             driverTransform: Seats/Driver, renderers: "#CCharacterRenderers", machineGun: "Normal/Gun#CTransportMachineGun",
             crewDisembarkPath: [{passengerPositions: [Seats/A, Seats/B, Seats/C], disembarkPath: [Exits/Ground]}]}
children:
  - name: Normal
    children:
      - name: Gun
        components: [{type: CTransportMachineGun, fields: {rotationTransform: Normal/Gun, firingTransform: Normal/Gun/Barrel,
                                                            shootPoint: Normal/Gun/Barrel, mountTransform: Normal/Gun/Seat}}]
        children: [{name: Barrel}, {name: Seat}]
  - name: Seats
    children: [{name: Driver}, {name: A}, {name: B}, {name: C}]
  - name: Exits
    children: [{name: Ground, position: [2, 0, 0]}]
)";

    // The way out ends at the door, at height 1, not on the ground, and the rope hangs at the
    // door's x of -1.5. The falling piece lies under Wreck, which starts inactive, and its body
    // starts kinematic, so gravity does not move it until that flag is cleared. This group has two
    // passenger seats, not three.
    static constexpr const char* HelicopterYaml = R"(
name: Helicopter
layer: 9
components:
  - {type: CScriptedVehicleModelHandler, fields: {normalModel: Normal, destroyedModel: Wreck}}
  - {type: CCharacterRenderers}
  - {type: CAnimator}
  - {type: CTransportAnimator, fields: {animator: "#CAnimator"}}
  - type: CHelicopterModel
    fields: {maxSpeed: 10, acceleration: 5, turningSpeed: 1, destructionEffect: None, modelHandler: "#CScriptedVehicleModelHandler",
             driverTransform: Normal/Pilot, renderers: "#CCharacterRenderers", transportCollisionDetection: "Normal/Crash#CTransportCollisionDetection",
             helicopterRope: "Normal/Rope#CHelicopterRope", helicopterAudio: "Audio#CHelicopterAudio", transportAnimator: "#CTransportAnimator",
             transportFallRigidBodies: ["Wreck/Piece#CTransportFallRigidBody"],
             crewDisembarkPath: [{passengerPositions: [Normal/A, Normal/B], disembarkPath: [Normal/Door]}]}
children:
  - name: Normal
    layer: 9
    children:
      - name: Body
        layer: 9
        components: [{type: CBoxCollider, fields: {size: [2, 2, 5], center: [0, 1, 0]}}, {type: CTransportPart}]
      - {name: Pilot, position: [0, 1, 1.5]}
      - {name: A, position: [0, 1, 0]}
      - {name: B, position: [0, 1, -1]}
      - {name: Door, position: [-1.5, 1, 0]}
      - name: Rope
        position: [-1.5, 2, 0]
        components: [{type: CHelicopterRope, fields: {ropeBottomPoint: Normal/Rope/Bottom}}]
        children: [{name: Bottom}]
      - name: Crash
        components: [{type: CTransportCollisionDetection}]
  - name: Wreck
    active: false
    children:
      - name: Piece
        components: [{type: CRigidBody, fields: {kinematic: true}}, {type: CTransportFallRigidBody, fields: {rigidBody: "Wreck/Piece#CRigidBody"}}]
  - name: Audio
    components: [{type: CAudioSource}, {type: CHelicopterAudio, fields: {source: "Audio#CAudioSource"}}]
)";

    CVehicleWorld()
    {
        Morvik::CLayer::Apply();
        // Accepts the request and does nothing, so a detonation has no further outcome through
        // this request.
        Bus.AddTaskHandler<Morvik::CExplosiveDetonatedRequest>([](const Morvik::CExplosiveDetonatedRequest&) {});
        Timed.Initialize();
        Collection.Initialize();
        Bus.Subscribe<Morvik::CVehicleExplodedByPlayerSignal>([this](const Morvik::CVehicleExplodedByPlayerSignal&) { ++Exploded; });
        // The spawn group that crews fight from once they are out, as a mission has one by every road; a test that
        // sets groups of its own replaces it.
        std::vector<ServerData::EWaypointId> group{ServerData::EWaypointId::SpawnPoint10};
        Waypoint(group.front(), Platform::vec3(0));
        std::vector<ServerData::EWaypointId> covers;
        // Cover ids are counted up from CoverPoint10, so the enum needs LandingCovers consecutive
        // values from there. With six covers they stand in a row at x 3, from z 0 to z 5.
        for (int i = 0; i < LandingCovers; ++i)
        {
            covers.push_back(static_cast<ServerData::EWaypointId>(static_cast<int>(ServerData::EWaypointId::CoverPoint10) + i));
            Waypoint(covers.back(), Platform::vec3(3, 0, static_cast<float>(i)));
        }
        // The group holds the spawn point first and then the covers, which are also passed on
        // their own. They have to be copied in before the next line moves from them; the other way
        // round would append an emptied list.
        group.insert(group.end(), covers.begin(), covers.end());
        UseCombatPoints(std::move(group), std::move(covers));
    }

    // Spawn hands a vehicle to both lists, so both are emptied here, while the services, the
    // models and the base world that the vehicles were built on are still alive.
    ~CVehicleWorld()
    {
        Collection.Clear();
        Vehicles.clear();
    }

    // Builds the template, moves it into place, gives its parts the bus and only then makes the
    // pool call, so the model is positioned and its parts connected by the time it is taken into
    // use. TModel must fit the component that the YAML puts on the root. The scene holds the
    // model; the caller gets a reference.
    template <class TModel>
    TModel& Model(const char* yaml, Platform::vec3 at = Platform::vec3(0))
    {
        auto& model = Loader.Instantiate(Platform::ParseYaml(yaml, "vehicle.yaml"), Scene).RequireComponent<TModel>();
        model.Transform().SetPosition(at);
        for (Morvik::CTransportPart* part : model.Parts())
        {
            part->Inject(Bus);
        }
        model.OnGetFromPool();
        return model;
    }

    /// Builds, sets up and starts a vehicle of the kind on the model, as the factory does.
    template <class TKind>
    TKind& Spawn(Morvik::CScriptedVehicleModel& model, std::vector<Platform::CRef<Morvik::CWaypoint>> route,
                 std::vector<ServerData::CWaitPoint> waits = {}, ServerData::EVehicleId id = ServerData::EVehicleId::MilitaryTruck,
                 int health = 1)
    {
        // Construct and Initialize both run before the vehicle enters either list, so nothing that
        // walks the lists meets one that is half set up.
        auto vehicle =
            std::make_shared<TKind>(VehicleServices, Morvik::SVehicleSpawn{model, std::move(route), std::move(waits), id, health});
        vehicle->Construct();
        vehicle->Initialize();
        // This shared pointer keeps the returned reference valid for as long as Vehicles is left
        // alone, whatever the collection does with its own entry.
        Vehicles.push_back(vehicle);
        Collection.Add(vehicle);
        return *vehicle;
    }

    /// A crew member, in the state the wave controller gives it, with a chest a blast can reach.
    Morvik::CAgent& Crew(Morvik::EAgentState state, Morvik::EAgentType type = Morvik::EAgentType::Combatant)
    {
        // The qualifier is needed because this class's Spawn template hides the base function of
        // the same name.
        Morvik::CAgent& agent = CAgentWorld::Spawn(state, {}, type);
        // The result is dereferenced straight away, so the agent's model must have a child called
        // "Chest".
        Platform::CObject& chest = *agent.Model()->Object().FindChild("Chest");
        chest.SetLayer(Morvik::CLayer::Character);
        chest.AddComponent<Platform::CSphereCollider>();
        return agent;
    }

    // Finds the owning pointer by comparing addresses, for calls that need shared ownership and
    // not just a reference. An agent that is not in the base world's list gives null.
    std::shared_ptr<Morvik::CAgent> Shared(Morvik::CAgent& agent)
    {
        for (const auto& known : Agents)
        {
            if (known.get() == &agent)
            {
                return known;
            }
        }
        return nullptr;
    }

    /// The mission clock's ticks of 1/60 s, which the vehicles and the agents hear.
    void RunFor(float seconds)
    {
        // The margin of 1e-4 stops rounding from adding a tick: for 0.5 seconds the sum of 30
        // steps may land just below 0.5, and the loop still ends after 30. The time sent starts at
        // 0 again on every call, and a call with 0 seconds sends nothing.
        for (float t = 0; t < seconds - 1e-4f; t += Step)
        {
            Bus.Send(Morvik::CGameTimeTickSignal(Step, t));
        }
    }

    // The vectors and the last number agree with each other: from {0, 1, -50} along {0, 0, 1} to
    // {0, 1, 0} is a distance of 50. Change one and the rest must follow.
    static Morvik::CHitInfo Shot(Morvik::EDamageSourceType source = Morvik::EDamageSourceType::Player)
    {
        return Morvik::CHitInfo(50, 1, nullptr, source, {0, 1, 0}, {0, 0, 1}, {0, 1, -50}, 50);
    }

    /// A bullet of the player into one of the agent's hit zones.
    static void ShootAgent(Morvik::CAgent& agent) { agent.AgentHealth().Hit(200, Morvik::SBodyPartHitInfo{}, 50); }

    static constexpr float Step = 1.0f / 60;
    /// More than any vehicle's crew, so that each of them finds a free one.
    static constexpr int LandingCovers = 6;

    Platform::CPhysicsWorld Physics;
    Platform::CTweenRunner Tweens;
    // Members are built in the order of their declaration. VehicleServices is made from Timed and
    // Blasts, so those two must stay above it; the bus and config they take come from the base
    // class, which is complete before any member here.
    Morvik::CTimedExplosionHandler Timed{Config, Bus};
    Morvik::CExplosionHandler Blasts{Bus, Targets, Vfx, Config};
    Morvik::SVehicleServices VehicleServices{nullptr, Timed, Blasts, Config, EnemyHealth, Points, Bus};
    Morvik::CVehicleCollection Collection{Bus};
    std::vector<std::shared_ptr<Morvik::CScriptedVehicle>> Vehicles;
    // Rises by one with each signal and is not reset here, so a test can tell a single explosion
    // from a repeated one.
    int Exploded = 0;
};

} // namespace MorvikTest
