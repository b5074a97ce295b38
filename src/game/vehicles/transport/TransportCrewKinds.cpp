/*
 * Gives each kind of transport its own reaction to state changes on top of the common one, which
 * each override calls first. Vans and boats give every seat group its own landing point, a
 * helicopter brings its whole crew down at one rope point, and a biker is the driver alone. The
 * landing points are set in the state change, before the handler's Tick starts the passengers of
 * that stop.
 */
#include "game/vehicles/transport/TransportCrewKinds.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "game/actors/Agent.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/brain/CharacterBrain.h"
#include "game/vehicles/VehicleState.h"
#include "game/vehicles/transport/TransportModel.h"
#include "game/world/Layer.h"
#include "game/world/points/Waypoint.h"

#include <optional>

namespace Morvik
{

void CVanCrewHandler::OnStateChanged()
{
    CTransportCrewHandler::OnStateChanged();
    switch (State().State())
    {
    case ETransportState::Disembarking:
    case ETransportState::ForceDisembarking:
        // False with a target aboard: the door then stays shut and the driver keeps driving.
        if (IsDisembarkOnStop())
        {
            Model().OpenDoor();
            EndDriverDrive();
            AssignLandingPoints();
            Model().CutNavmesh();
        }
        break;
    case ETransportState::CrashingDestroyed:
        UnseatPassengers();
        break;
    default:
        break;
    }
}

void CBoatCrewHandler::OnStateChanged()
{
    CTransportCrewHandler::OnStateChanged();
    switch (State().State())
    {
    case ETransportState::Disembarking:
    case ETransportState::ForceDisembarking:
        EndDriverDrive();
        AssignLandingPoints();
        break;
    case ETransportState::CrashingDestroyed:
        UnseatPassengers();
        break;
    case ETransportState::Combat:
        for (const auto& passenger : Passengers())
        {
            // Set while the passengers are still seated, so that they can act from the boat during
            // a combat stop.
            passenger->Agent().Brain().SetBoatLogic();
        }
        break;
    default:
        break;
    }
}

void CHelicopterCrewHandler::OnStateChanged()
{
    CTransportCrewHandler::OnStateChanged();
    // Unchecked, so this handler must be set up with a helicopter model.
    auto& model = static_cast<CHelicopterModel&>(Model());
    switch (State().State())
    {
    case ETransportState::Disembarking:
    case ETransportState::ForceDisembarking:
        RopeDisembark();
        break;
    case ETransportState::Moving:
        // DisembarkDone is also true with nobody aboard, so the second test keeps an empty
        // helicopter from rolling up a rope it never let down.
        if (DisembarkDone() && !Passengers().empty())
        {
            model.Rope().RollUp();
        }
        break;
    case ETransportState::Crashing:
    case ETransportState::Destroyed:
        model.Rope().RollUp();
        KillDisembarkingCrew();
        break;
    case ETransportState::CrashingDestroyed:
        UnseatPassengers();
        break;
    default:
        break;
    }
}

void CHelicopterCrewHandler::RopeDisembark()
{
    auto& model = static_cast<CHelicopterModel&>(Model());
    std::optional<Platform::vec3> ropePoint;
    ServerData::EWaypointId spawnPoint = ServerData::EWaypointId::None;
    for (const auto& passenger : Passengers())
    {
        const CTransportCrewDisembarkPath& path = *passenger->DisembarkPath();
        // On a second call every passenger has its point set, so no rope point is found and the
        // rope is not let down again.
        if (path.DisembarkPointSet || path.Crew.DisembarkPath().empty())
        {
            continue;
        }
        const Platform::vec3 door = path.Crew.DisembarkPath().back()->Transform().Position();
        const auto hit = Platform::CPhysicsWorld::Current().Raycast(door, -Platform::Up, RopeRayLength, CLayerMask::Ground());
        // The ground straight below the end of the way out; if the ray meets none within its
        // length, a fixed drop below the door is used.
        ropePoint = hit ? hit->Point : door - Platform::Up * RopeFallback;
        spawnPoint = LandingSpawnPoint(*ropePoint);
        break;
    }
    if (!ropePoint)
    {
        return;
    }
    for (const auto& passenger : Passengers())
    {
        // The one point holds for all passengers, including groups without a way out of their own.
        CTransportCrewDisembarkPath& path = *passenger->DisembarkPath();
        path.DisembarkPointSet = true;
        path.DisembarkPoint = *ropePoint;
        path.NewPoint = spawnPoint;
        // A point other than zero is what makes a passenger climb down after its run, instead of
        // being done at the door.
        passenger->RopeClimbPoint = *ropePoint;
        if (spawnPoint != ServerData::EWaypointId::None)
        {
            passenger->Agent().AgentBrainState().SetSpawnPoint(spawnPoint);
        }
    }
    model.OpenDoor();
    model.Rope().RollDown(*ropePoint);
}

void CBikerCrewHandler::OnStateChanged()
{
    CTransportCrewHandler::OnStateChanged();
    switch (State().State())
    {
    case ETransportState::Disembarking:
    case ETransportState::ForceDisembarking:
    case ETransportState::Crashing:
        if (CTransportCrew* driver = Driver())
        {
            EndDriverDrive();
            // The driver has no way out, so the place where the bike stands counts as its landing
            // point.
            const ServerData::EWaypointId point = LandingSpawnPoint(Model().Transform().Position());
            if (point != ServerData::EWaypointId::None)
            {
                driver->Agent().AgentBrainState().SetSpawnPoint(point);
            }
            driver->Disembark();
        }
        break;
    default:
        break;
    }
}

} // namespace Morvik
