#include "GameProbe.h"

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "engine/events/RootEventBus.h"
#include "game/actors/Agent.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/camera/GameCameraController.h"
#include "game/gun/GunProvider.h"
#include "game/gun/IPrecheckShootStrategy.h"
#include "game/hits/ExplosionBarrel.h"
#include "game/hits/IImpactable.h"
#include "game/hostages/Hostage.h"
#include "game/hostages/HostageBinding.h"
#include "game/hostages/HostageCollection.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/drones/DronePart.h"
#include "game/vehicles/drones/KeyDrone.h"
#include "game/vehicles/drones/KeyDroneModel.h"
#include "game/vehicles/spawning/VehicleCollection.h"
#include "game/vehicles/tank/Tank.h"
#include "game/vehicles/transport/TransportCrew.h"
#include "game/vehicles/transport/TransportKinds.h"
#include "game/vehicles/transport/TransportPart.h"
#include "SightLines.h"

#include <algorithm>
#include <cmath>

// The probe's view of a mission's targets: where each shows on the screen, and what the rifle's line of fire meets.

namespace MorvikDrive
{

using Platform::CJson;

namespace
{

/// How far a point lies off a view's line of sight, in radians to the right and up.
Platform::vec2 BearingFromView(const Platform::CTransform& view, Platform::vec3 world)
{
    const Platform::vec3 local = view.InverseTransformPoint(world);
    return {std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z))};
}

} // namespace

std::vector<STargetOnScreen> CGameProbe::Targets(ETargetKind kind)
{
    std::vector<STargetOnScreen> targets;
    auto* collection = Find<Morvik::CMissionTargetCollection>();
    auto* camera = Find<Morvik::CGameCameraController>();
    if (!collection || !camera)
    {
        return targets;
    }
    const Platform::CCamera& view = camera->BaseCamera();
    if (kind == ETargetKind::Pilot || kind == ETargetKind::Driver)
    {
        AddDrivers(*collection, view, kind == ETargetKind::Pilot, targets);
        return targets;
    }
    if (kind == ETargetKind::KeyDrone)
    {
        AddKeyDrones(view, false, targets);
        return targets;
    }
    if (kind == ETargetKind::Rope)
    {
        AddHostageRopes(view, targets);
        return targets;
    }
    if (kind == ETargetKind::Barrel)
    {
        AddBarrels(view, targets);
        return targets;
    }
    for (auto* missionTarget : collection->GetMissionTargetsAlive<Morvik::ITargetableMissionTarget>())
    {
        Morvik::ITargetable* target = &missionTarget->Target();
        if (!target->IsEnemy() || !target->IsValid())
        {
            continue;
        }
        const Platform::vec3 eye = view.Transform().Position();
        Platform::vec3 aim = target->Transform().Position() + Platform::vec3(0, 0.95f, 0);
        bool visible = false;
        // A drone is aimed at its hull, a person at a hit zone in view.
        if (auto* withPart = dynamic_cast<Morvik::ITargetHitPart*>(target))
        {
            aim = withPart->HitPart().Transform().Position();
            visible = IsInSight(eye, aim, target->Transform().Object());
        }
        else if (auto zone = ZoneInSight(eye, target->Transform().Object(), false, kind == ETargetKind::Head))
        {
            aim = *zone;
            visible = true;
        }
        AddOnScreen(view, aim, visible, reinterpret_cast<std::uintptr_t>(missionTarget), targets);
    }
    if (kind == ETargetKind::Head)
    {
        return targets;
    }
    AddWeakSpots(*collection, view, targets);
    if (kind == ETargetKind::Enemy)
    {
        return targets;
    }
    // Once the guards are down, a hostage waiting to be freed is won by a shot at her rope.
    if (targets.empty())
    {
        AddHostageRopes(view, targets);
    }
    // A key drone that shows itself is worth its shots: it drops a key for the chest room, and a player who sees one
    // goes for it.
    AddKeyDrones(view, true, targets);
    return targets;
}

void CGameProbe::AddDrivers(const Morvik::CMissionTargetCollection& collection, const Platform::CCamera& view, bool helicoptersOnly,
                            std::vector<STargetOnScreen>& targets)
{
    auto* vehicles = Find<Morvik::CVehicleCollection>();
    if (!vehicles)
    {
        return;
    }
    const Platform::vec3 eye = view.Transform().Position();
    const auto alive = collection.GetMissionTargetsAlive<Morvik::ITargetableMissionTarget>();
    for (const auto& vehicle : vehicles->Vehicles())
    {
        auto* transport = dynamic_cast<Morvik::CTransport*>(vehicle.get());
        if (helicoptersOnly && !dynamic_cast<Morvik::CHelicopter*>(vehicle.get()))
        {
            transport = nullptr;
        }
        Morvik::CTransportCrew* pilot =
            transport && !transport->IsCleared() && !transport->IsDestroyed() ? transport->CrewHandler().Driver() : nullptr;
        if (!pilot)
        {
            continue;
        }
        // The id is the one the mission keeps for him, as for every other enemy, so the line of fire knows him.
        Morvik::ITargetableMissionTarget* target = &pilot->Agent();
        if (std::ranges::find(alive, target) == alive.end() || !target->Target().IsValid())
        {
            continue;
        }
        const Platform::CObject& body = target->Target().Transform().Object();
        const auto zone = ZoneInSight(eye, body, true);
        const Platform::vec3 aim = zone ? *zone : target->Target().Transform().Position() + Platform::vec3(0, 0.95f, 0);
        AddOnScreen(view, aim, zone.has_value(), reinterpret_cast<std::uintptr_t>(target), targets);
    }
}

std::vector<Morvik::CKeyDrone*> CGameProbe::FlyingKeyDrones()
{
    std::vector<Morvik::CKeyDrone*> drones;
    if (auto* vehicles = Find<Morvik::CVehicleCollection>())
    {
        for (const auto& vehicle : vehicles->Vehicles())
        {
            auto* drone = dynamic_cast<Morvik::CKeyDrone*>(vehicle.get());
            if (drone && !drone->IsCleared() && drone->Model() && !drone->KeyDroneHealth().IsDead())
            {
                drones.push_back(drone);
            }
        }
    }
    return drones;
}

void CGameProbe::AddKeyDrones(const Platform::CCamera& view, bool inSightOnly, std::vector<STargetOnScreen>& targets)
{
    const Platform::vec3 eye = view.Transform().Position();
    for (Morvik::CKeyDrone* drone : FlyingKeyDrones())
    {
        // The drone itself, not the chest below it: both take the bullet, and the drone is the larger.
        const Platform::vec3 aim = drone->Model()->DronePart().Transform().Position();
        const bool visible = IsInSight(eye, aim, drone->Model()->Object());
        if (visible || !inSightOnly)
        {
            AddOnScreen(view, aim, visible, reinterpret_cast<std::uintptr_t>(drone), targets);
        }
    }
}

CJson CGameProbe::Vehicles()
{
    CJson list = CJson::MakeArray();
    auto* vehicles = Find<Morvik::CVehicleCollection>();
    if (!vehicles)
    {
        return list;
    }
    for (const auto& vehicle : vehicles->Vehicles())
    {
        const std::string kind = Platform::EnumName(vehicle->VehicleId());
        if (auto* scripted = dynamic_cast<Morvik::CScriptedVehicle*>(vehicle.get()); scripted && !scripted->IsCleared())
        {
            auto* transport = dynamic_cast<Morvik::CTransport*>(scripted);
            Morvik::CTransportCrew* driver = transport ? transport->CrewHandler().Driver() : nullptr;
            const bool driverDown = driver && driver->Agent().Health().IsDead();
            list.PushBack(kind + ":" + Platform::EnumName(scripted->State().State()) + (driverDown ? ":DriverDown" : ""));
        }
        else if (auto* drone = dynamic_cast<Morvik::CKeyDrone*>(vehicle.get()); drone && !drone->IsCleared())
        {
            list.PushBack(kind + (drone->KeyDroneHealth().IsDead() ? ":Down" : ":Flying"));
        }
    }
    return list;
}

CJson CGameProbe::Hostages()
{
    CJson list = CJson::MakeArray();
    auto* hostages = FindInScenes<Morvik::CHostageCollection>();
    if (!hostages)
    {
        return list;
    }
    for (const auto& entry : Platform::EnumEntries<ServerData::EHostageId>())
    {
        for (const Platform::CRef<Morvik::CHostage>& hostage : hostages->GetHostages(entry.Value))
        {
            if (!hostage || !hostage->Object().ActiveInHierarchy())
            {
                continue;
            }
            const char* look = hostage->IsFreed() ? "Freed" : hostage->IsRescueAvailable() ? "Waiting" : "Held";
            list.PushBack(std::string(entry.Name) + ":" + look);
        }
    }
    return list;
}

std::optional<Platform::vec2> CGameProbe::OnScreen(Platform::vec3 world)
{
    auto* camera = Find<Morvik::CGameCameraController>();
    return camera ? OnScreen(camera->BaseCamera(), world) : std::nullopt;
}

std::optional<Platform::vec2> CGameProbe::NearestEnemyBearing()
{
    auto* collection = Find<Morvik::CMissionTargetCollection>();
    auto* camera = Find<Morvik::CGameCameraController>();
    if (!collection || !camera)
    {
        return std::nullopt;
    }
    const Platform::CTransform& view = camera->BaseCamera().Transform();
    std::optional<Platform::vec2> nearest;
    for (auto* missionTarget : collection->GetMissionTargetsAlive<Morvik::ITargetableMissionTarget>())
    {
        Morvik::ITargetable& target = missionTarget->Target();
        if (!target.IsEnemy() || !target.IsValid())
        {
            continue;
        }
        const Platform::vec2 bearing = glm::degrees(BearingFromView(view, target.Transform().Position() + Platform::vec3(0, 0.95f, 0)));
        if (!nearest || glm::length(bearing) < glm::length(*nearest))
        {
            nearest = bearing;
        }
    }
    return nearest;
}

std::optional<Platform::vec2> CGameProbe::OffsetFromMiddle(Platform::vec3 world)
{
    auto* camera = Find<Morvik::CGameCameraController>();
    if (!camera)
    {
        return std::nullopt;
    }
    const Platform::CCamera& view = camera->BaseCamera();
    const Platform::vec2 half(static_cast<float>(_screenWidth) / 2, static_cast<float>(_screenHeight) / 2);
    if (const auto at = OnScreen(view, world); at && glm::all(glm::lessThanEqual(glm::abs(*at - half), half)))
    {
        return *at - half;
    }
    // Off the screen the projection runs away towards the sides and turns over behind the camera: the angle past the
    // screen's edge goes on from there at the edge's own rate, so a point reads as far off as the turn that brings it
    // in, and the screen and beyond meet without a step.
    const float pixelsPerTangent = half.y / std::tan(glm::radians(view.FieldOfView()) / 2);
    const Platform::vec2 bearing = BearingFromView(view.Transform(), world);
    Platform::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis)
    {
        const float edge = std::atan(half[axis] / pixelsPerTangent);
        const float angle = std::abs(bearing[axis]);
        const float tangent = angle <= edge ? std::tan(angle) : std::tan(edge) + (angle - edge) / (std::cos(edge) * std::cos(edge));
        offset[axis] = std::copysign(tangent * pixelsPerTangent, bearing[axis]);
    }
    return Platform::vec2(offset.x, -offset.y);
}

std::optional<Platform::vec2> CGameProbe::OnScreen(const Platform::CCamera& view, Platform::vec3 world) const
{
    const Platform::vec3 point = view.WorldToViewportPoint(world);
    if (point.z <= 0)
    {
        return std::nullopt;
    }
    return Platform::vec2(point.x * static_cast<float>(_screenWidth), (1.0f - point.y) * static_cast<float>(_screenHeight));
}

void CGameProbe::AddOnScreen(const Platform::CCamera& view, Platform::vec3 world, bool visible, std::uintptr_t id,
                             std::vector<STargetOnScreen>& targets) const
{
    if (auto at = OnScreen(view, world))
    {
        targets.push_back({at->x, at->y, visible, id, world});
    }
}

std::vector<Morvik::CScriptedVehicle*> CGameProbe::ShootableVehicles(const Morvik::CMissionTargetCollection& collection)
{
    std::vector<Morvik::CScriptedVehicle*> vehicles;
    for (auto* tank : collection.GetMissionTargetsAlive<Morvik::CTank>())
    {
        vehicles.push_back(tank);
    }
    if (auto* spawned = Find<Morvik::CVehicleCollection>())
    {
        for (const auto& vehicle : spawned->Vehicles())
        {
            if (auto* transport = dynamic_cast<Morvik::CTransport*>(vehicle.get()))
            {
                vehicles.push_back(transport);
            }
        }
    }
    std::erase_if(vehicles, [](const Morvik::CScriptedVehicle* vehicle) { return vehicle->IsCleared() || vehicle->IsDestroyed(); });
    return vehicles;
}

void CGameProbe::AddWeakSpots(const Morvik::CMissionTargetCollection& collection, const Platform::CCamera& view,
                              std::vector<STargetOnScreen>& targets)
{
    const Platform::vec3 eye = view.Transform().Position();
    // A crew hidden behind a post or a wall, or sitting where the cab takes the shot, is blown up with its vehicle,
    // as a player would once no enemy shows himself.
    const bool enemyInSight = std::ranges::any_of(targets, [](const STargetOnScreen& target) { return target.Visible; });
    // Nor is a vehicle blown up with allies inside its blast.
    std::vector<Platform::vec3> friends;
    for (auto* missionTarget : collection.GetMissionTargetsAlive<Morvik::ITargetableMissionTarget>())
    {
        if (!missionTarget->Target().IsEnemy() && missionTarget->Target().IsValid())
        {
            friends.push_back(missionTarget->Target().Transform().Position());
        }
    }
    for (Morvik::CScriptedVehicle* vehicle : ShootableVehicles(collection))
    {
        const bool tank = dynamic_cast<Morvik::CTank*>(vehicle) != nullptr;
        // A truck that reaches the allies it drives at blows them up with it, and the mission is lost whoever else
        // falls: a player shoots its load first, before its driver or its crew, and wherever it is by then.
        const bool urgent = vehicle->VehicleId() == ServerData::EVehicleId::MilitaryTruck_Explosive && !friends.empty();
        const Platform::vec3 at = vehicle->Model().Transform().Position();
        const float radius = vehicle->Model().RadiusExplosion();
        // Only a vehicle whose blast takes an enemy hidden there is worth the shot, and never one with allies near.
        const bool takesHidden = std::ranges::any_of(targets, [&](const STargetOnScreen& target)
                                                     { return !target.Visible && glm::distance(target.World, at) < radius; });
        const bool alliesNear = std::ranges::any_of(friends, [&](Platform::vec3 ally) { return glm::distance(ally, at) < 2.0f * radius; });
        if (!tank && !urgent && (enemyInSight || !takesHidden || alliesNear))
        {
            continue;
        }
        // Armour only glances a bullet off: a vehicle is shot at the parts that take bullets, which must be in clear
        // view, since the armour in front takes the shot's one hit on the vehicle.
        for (Morvik::CTransportPart* part : vehicle->Model().Parts())
        {
            const auto* collider = part->Object().GetComponent<Platform::CCollider>();
            if (!part->BulletCanHit() || !collider || !part->Object().ActiveInHierarchy())
            {
                continue;
            }
            const Platform::vec3 aim = collider->WorldBounds().Center;
            const bool visible = IsInSight(eye, aim, part->Object());
            if (!tank && !urgent && !visible)
            {
                continue;
            }
            // Each part is told apart from the others: followed by one id for all, the aim would jump to whichever
            // part came first, such as one that the turret hides, and shoot the armour in front of it.
            const auto before = targets.size();
            AddOnScreen(view, aim, visible, reinterpret_cast<std::uintptr_t>(part), targets);
            if (targets.size() > before)
            {
                targets.back().Urgent = urgent;
            }
        }
    }
}

bool CGameProbe::ScopeRaised()
{
    auto* gun = FindInScenes<Morvik::CGunProvider>();
    return gun && gun->IsZoomed();
}

bool CGameProbe::ReleaseWouldFire()
{
    auto* gun = FindInScenes<Morvik::CGunProvider>();
    if (!gun || !gun->IsZoomed())
    {
        return false;
    }
    Morvik::SImpactableBuffer found(1);
    gun->GetPrecheckShootStrategy()->ExecuteNonAlloc(found);
    return !found.Empty();
}

bool CGameProbe::LineOfFireMeets(std::uintptr_t id)
{
    auto* collection = Find<Morvik::CMissionTargetCollection>();
    auto* bus = Find<OrvaneEngine::CRootEventBus>();
    if (!collection || !bus)
    {
        return true;
    }
    const Platform::CObject* target = nullptr;
    for (auto* missionTarget : collection->GetMissionTargetsAlive<Morvik::ITargetableMissionTarget>())
    {
        if (reinterpret_cast<std::uintptr_t>(missionTarget) == id)
        {
            target = &missionTarget->Target().Transform().Object();
        }
    }
    for (Morvik::CKeyDrone* drone : FlyingKeyDrones())
    {
        if (reinterpret_cast<std::uintptr_t>(drone) == id)
        {
            target = &drone->Model()->Object();
        }
    }
    for (Morvik::CScriptedVehicle* vehicle : ShootableVehicles(*collection))
    {
        for (Morvik::CTransportPart* part : vehicle->Model().Parts())
        {
            if (reinterpret_cast<std::uintptr_t>(part) == id)
            {
                target = &part->Object();
            }
        }
    }
    for (Platform::CObject* root : SceneRoots())
    {
        for (Morvik::CExplosionBarrel* barrel : root->GetComponentsInChildren<Morvik::CExplosionBarrel>())
        {
            if (reinterpret_cast<std::uintptr_t>(barrel) == id)
            {
                target = &barrel->Object();
            }
        }
    }
    if (!target)
    {
        return true;
    }
    // The gun's own cast along the scope's line, nearest first: the first thing on it takes the bullet.
    auto response =
        bus->ProcessTask<Morvik::CGetShootRaycastsRequest, Morvik::CGetShootRaycastsResponse>(Morvik::CGetShootRaycastsRequest{});
    if (!response || !response->RaycastHits)
    {
        return false;
    }
    return BulletCountsOn(std::span(response->RaycastHits->begin(), response->RaycastHits->end()), *target);
}

void CGameProbe::AddHostageRopes(const Platform::CCamera& view, std::vector<STargetOnScreen>& targets)
{
    auto* hostages = FindInScenes<Morvik::CHostageCollection>();
    if (!hostages)
    {
        return;
    }
    for (const auto& entry : Platform::EnumEntries<ServerData::EHostageId>())
    {
        for (const Platform::CRef<Morvik::CHostage>& hostage : hostages->GetHostages(entry.Value))
        {
            if (!hostage || !hostage->Object().ActiveInHierarchy() || !hostage->IsRescueAvailable() || hostage->IsFreed())
            {
                continue;
            }
            AddOnScreen(view, hostage->Binding().RopeCenterPosition(), true, reinterpret_cast<std::uintptr_t>(hostage.Get()), targets);
        }
    }
}

void CGameProbe::AddBarrels(const Platform::CCamera& view, std::vector<STargetOnScreen>& targets)
{
    const Platform::vec3 eye = view.Transform().Position();
    for (Platform::CObject* root : SceneRoots())
    {
        for (Morvik::CExplosionBarrel* barrel : root->GetComponentsInChildren<Morvik::CExplosionBarrel>())
        {
            if (barrel->Exploded())
            {
                continue;
            }
            // Its middle, half way up the drum.
            const Platform::vec3 aim = barrel->Transform().Position() + Platform::vec3(0, 0.45f, 0);
            AddOnScreen(view, aim, IsInSight(eye, aim, barrel->Object()), reinterpret_cast<std::uintptr_t>(barrel), targets);
        }
    }
}

} // namespace MorvikDrive
