#pragma once

#include "data/missions/MissionScriptIds.h"
#include "data/missions/WaypointId.h"

#include <utility>
#include <vector>

namespace ServerData
{

/// The kind of an entry attached to a spawn.
enum class ESpawnInfo : std::int32_t
{
    None = 0,
    CharacterSpawn = 1,
    TransportSpawn = 2,
    MovementPath = 3,
    SpecialPoints = 4,
    FriendlyFraction = 5,
    DroneSpawn = 6,
};
ENUM_NAMES(ESpawnInfo, None, CharacterSpawn, TransportSpawn, MovementPath, SpecialPoints, FriendlyFraction, DroneSpawn)

/// An entry of a spawn: what it spawns, or how that moves and fights.
class ISpawnInfo
{
public:
    virtual ~ISpawnInfo() = default;
    virtual ESpawnInfo Info() const = 0;
};

/// A character to spawn.
class CCharacterSpawn final : public ISpawnInfo
{
public:
    CCharacterSpawn(ECharacterId characterId, bool isRequiredForMission)
        : CharacterId(characterId), IsRequiredForMission(isRequiredForMission)
    {
    }

    ESpawnInfo Info() const override { return ESpawnInfo::CharacterSpawn; }
    bool IsSpecialSpawn() const { return false; }

    const ECharacterId CharacterId;
    /// The character counts toward the kill percent and the mission's progress.
    const bool IsRequiredForMission;
};

/// A vehicle to spawn, with its crew. The key drone is a drone spawn and carries no crew.
class CVehicleSpawn final : public ISpawnInfo
{
public:
    using CPassengers = std::vector<std::pair<ECharacterId, bool>>;

    CVehicleSpawn(EVehicleId vehicleId, ESpawnInfo spawnInfo, int health) : VehicleId(vehicleId), Health(health), _info(spawnInfo) {}

    ESpawnInfo Info() const override { return _info; }
    /// A driver never counts toward the kill percent and carries no mark on screen.
    EShowAgentType DriverAgentType() const { return EShowAgentType::None; }
    bool DriverRequired() const { return false; }
    /// The passengers in boarding order, each with whether it is required for the mission.
    const CPassengers& PassengerCharacterIds() const { return _passengerCharacterIds; }

    void SetDriver(ECharacterId driverId) { DriverId = driverId; }
    /// The gunner.
    void SetSpecial(ECharacterId specialId) { SpecialCharacterId = specialId; }
    void AddPassenger(ECharacterId passengerId, bool isRequiredForMission)
    {
        _passengerCharacterIds.emplace_back(passengerId, isRequiredForMission);
    }

    const EVehicleId VehicleId;
    int Health;
    ECharacterId DriverId = ECharacterId::None;
    ECharacterId SpecialCharacterId = ECharacterId::None;

private:
    ESpawnInfo _info;
    CPassengers _passengerCharacterIds;
};

/// A stop on a movement path: wait at that waypoint for that long.
struct CWaitPoint
{
    EWaypointId WaypointId = EWaypointId::None;
    float WaitTimeInSeconds = 0.0f;
};

/// The waypoints a spawned character or vehicle visits in order after spawning, with its stops.
class CMovementPathInfo final : public ISpawnInfo
{
public:
    explicit CMovementPathInfo(std::vector<EWaypointId> movementPath) : MovementPath(std::move(movementPath)) {}

    ESpawnInfo Info() const override { return ESpawnInfo::MovementPath; }
    void AddWaitPoint(CWaitPoint waitPoint) { WaitPoints.push_back(waitPoint); }

    const std::vector<EWaypointId> MovementPath;
    std::vector<CWaitPoint> WaitPoints;
};

class CSpecialPointsInfo final : public ISpawnInfo
{
public:
    explicit CSpecialPointsInfo(std::vector<EWaypointId> specialPoints) : SpecialPoints(std::move(specialPoints)) {}

    ESpawnInfo Info() const override { return ESpawnInfo::SpecialPoints; }

    const std::vector<EWaypointId> SpecialPoints;
};

/// Makes the spawned character fight on the player's side.
class CFriendlyFractionInfo final : public ISpawnInfo
{
public:
    ESpawnInfo Info() const override { return ESpawnInfo::FriendlyFraction; }
};

} // namespace ServerData
