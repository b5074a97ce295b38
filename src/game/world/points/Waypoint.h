#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "data/missions/WaypointId.h"

namespace Morvik
{

/// A numbered point of a mission scene that level scripts refer to. What a point is for follows from its id alone:
/// the id ranges below are the one place where kinds are decided.
class CWaypoint : public Platform::CComponent
{
public:
    static constexpr float SphereRadius = 0.5f;

    ServerData::EWaypointId WaypointId() const { return _waypointId; }
    void SetWaypointId(ServerData::EWaypointId id) { _waypointId = id; }
    Platform::vec3 Position() const;

    bool IsSpawnPoint() const { return IsSpawnPointId(_waypointId); }
    bool IsParachuteSpawnPoint() const { return Id() >= 1300; }
    bool IsVehicleSpawnPoint() const { return In(101, 200); }
    bool IsCombatPoint() const { return IsCombatPointId(_waypointId); }
    bool IsStandPoint() const { return In(201, 300); }
    bool IsCoverPoint() const { return In(301, 400) || In(1011, 1099); }
    bool IsMovePoint() const { return In(401, 500); }
    bool IsDisembarkPoint() const { return In(501, 600); }
    bool IsVehicleMovePoint() const { return In(601, 700); }
    bool IsDroneSpawnPoint() const { return In(701, 750); }
    bool IsDroneCombatPoint() const { return In(751, 800); }
    bool IsDroneMovePoint() const { return Id() == 721 || Id() == 722 || In(801, 1000); }
    bool IsMountPoint() const { return IsMountPointId(_waypointId); }

    static bool IsSpawnPointId(ServerData::EWaypointId id);
    static bool IsCombatPointId(ServerData::EWaypointId id);
    static bool IsMountPointId(ServerData::EWaypointId id) { return static_cast<int>(id) >= 1200; }

private:
    int Id() const { return static_cast<int>(_waypointId); }
    bool In(int first, int last) const { return Id() >= first && Id() <= last; }

    ServerData::EWaypointId _waypointId = ServerData::EWaypointId::None;

    AUTHORED_FIELDS(CWaypoint, _waypointId)
};

} // namespace Morvik
