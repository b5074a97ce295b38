/*
 * Builds one spawn of a wave as a list of typed entries. A constructor puts in the entry that says
 * what spawns; the setters then add or replace entries on how it moves and fights, and the crew
 * calls edit the vehicle entry in place. Entries are found by their kind, and a kind occurs at
 * most once.
 */
#include "data/missions/MissionSpawn.h"

#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"

#include <algorithm>
#include <stdexcept>

namespace ServerData
{

CMissionSpawn::CMissionSpawn(EWaypointId waypointId, ECharacterId characterId, bool isRequiredForMission) : _waypointId(waypointId)
{
    _spawnInfo.push_back(std::make_unique<CCharacterSpawn>(characterId, isRequiredForMission));
}

CMissionSpawn::CMissionSpawn(EWaypointId waypointId, EVehicleId vehicleId, int health) : _waypointId(waypointId)
{
    // Drones of both kinds are drone spawns: a combat drone read as a transport would find no vehicle kind and never fly.
    auto kind = vehicleId == EVehicleId::KeyDrone || vehicleId == EVehicleId::Drone ? ESpawnInfo::DroneSpawn : ESpawnInfo::TransportSpawn;
    _spawnInfo.push_back(std::make_unique<CVehicleSpawn>(vehicleId, kind, health));
}

const ISpawnInfo* CMissionSpawn::TryGetInfo(ESpawnInfo kind) const
{
    // The projection calls the virtual Info through each unique_ptr, so a vehicle entry answers
    // with the kind its constructor was given.
    auto found = std::ranges::find(_spawnInfo, kind, &ISpawnInfo::Info);
    return found != _spawnInfo.end() ? found->get() : nullptr;
}

ISpawnInfo* CMissionSpawn::FindInfo(ESpawnInfo kind)
{
    return const_cast<ISpawnInfo*>(std::as_const(*this).TryGetInfo(kind));
}

void CMissionSpawn::ReplaceInfo(std::unique_ptr<ISpawnInfo> info)
{
    // The old entry goes first and the new one joins the end: setting path, special points and
    // path again leaves spawn, special points, path. The setters never pass a spawn kind, so the
    // first entry stays.
    std::erase_if(_spawnInfo, [kind = info->Info()](const auto& entry) { return entry->Info() == kind; });
    _spawnInfo.push_back(std::move(info));
}

void CMissionSpawn::SetMovementPath(std::vector<EWaypointId> movementPath)
{
    ReplaceInfo(std::make_unique<CMovementPathInfo>(std::move(movementPath)));
}

void CMissionSpawn::AddWaitPoint(CWaitPoint waitPoint)
{
    // A dynamic_cast of null gives null, so the one test below covers a missing path.
    auto* path = dynamic_cast<CMovementPathInfo*>(FindInfo(ESpawnInfo::MovementPath));
    if (path == nullptr)
    {
        throw std::logic_error(
            Platform::Format("Adding wait point {0} failed, because movement path info is not set", Platform::TypeName<CWaitPoint>()));
    }
    path->AddWaitPoint(waitPoint);
}

void CMissionSpawn::SetSpecialPoints(std::vector<EWaypointId> specialPoints)
{
    ReplaceInfo(std::make_unique<CSpecialPointsInfo>(std::move(specialPoints)));
}

void CMissionSpawn::SetFriendlyFraction()
{
    ReplaceInfo(std::make_unique<CFriendlyFractionInfo>());
}

CVehicleSpawn* CMissionSpawn::Transport()
{
    // Drones are CVehicleSpawn objects too, but under DroneSpawn, so they aren't found here and
    // crew calls on them do nothing.
    return dynamic_cast<CVehicleSpawn*>(FindInfo(ESpawnInfo::TransportSpawn));
}

void CMissionSpawn::SetDriverCharacterId(ECharacterId driverCharacterId)
{
    if (auto* transport = Transport())
    {
        transport->SetDriver(driverCharacterId);
    }
}

void CMissionSpawn::SetSpecialCharacterId(ECharacterId specialCharacterId)
{
    if (auto* transport = Transport())
    {
        transport->SetSpecial(specialCharacterId);
    }
}

void CMissionSpawn::AddPassengerCharacterId(ECharacterId passengerCharacterId, bool isRequiredForMission)
{
    if (auto* transport = Transport())
    {
        transport->AddPassenger(passengerCharacterId, isRequiredForMission);
    }
}

} // namespace ServerData
