#pragma once

#include "data/missions/SpawnInfo.h"

#include <memory>
#include <span>
#include <vector>

namespace ServerData
{

/// One character or vehicle a wave spawns at a scene waypoint. Its first entry says what spawns; behind it are at
/// most one movement path, one set of special points and one friendly mark, in the order they were last set.
class CMissionSpawn final
{
public:
    CMissionSpawn(EWaypointId waypointId, ECharacterId characterId, bool isRequiredForMission);
    CMissionSpawn(EWaypointId waypointId, EVehicleId vehicleId, int health);

    EWaypointId WaypointId() const { return _waypointId; }
    std::span<const std::unique_ptr<ISpawnInfo>> SpawnInfo() const { return _spawnInfo; }

    /// The first entry of that kind, or null.
    const ISpawnInfo* TryGetInfo(ESpawnInfo kind) const;
    template <class T>
    const T* TryGetInfo(ESpawnInfo kind) const
    {
        return dynamic_cast<const T*>(TryGetInfo(kind));
    }

    /// Replaces the path, and with it the wait points added so far.
    void SetMovementPath(std::vector<EWaypointId> movementPath);
    /// Throws std::logic_error when no movement path is set.
    void AddWaitPoint(CWaitPoint waitPoint);
    void SetSpecialPoints(std::vector<EWaypointId> specialPoints);
    void SetFriendlyFraction();
    /// The crew calls change a transport and leave anything else as it is.
    void SetDriverCharacterId(ECharacterId driverCharacterId);
    void SetSpecialCharacterId(ECharacterId specialCharacterId);
    void AddPassengerCharacterId(ECharacterId passengerCharacterId, bool isRequiredForMission);

private:
    ISpawnInfo* FindInfo(ESpawnInfo kind);
    void ReplaceInfo(std::unique_ptr<ISpawnInfo> info);
    CVehicleSpawn* Transport();

    EWaypointId _waypointId;
    std::vector<std::unique_ptr<ISpawnInfo>> _spawnInfo;
};

} // namespace ServerData
