#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/missions/WaypointId.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CMissionVariantConfig;
}

namespace Morvik
{

class CPathGraph;
class CPathGraphData;
class CPlayerPoint;
class CPointsCollection;
class CWaypoint;
struct CGameModeDeactivatedSignal;

/// One spawn group as a mission uses it: every id of the group, and the waypoints of it that the mission variant
/// enables as combat points, in the group's order.
struct CCombatPoints
{
    std::set<ServerData::EWaypointId> PointGroup;
    std::vector<Platform::CRef<CWaypoint>> CombatPoints;
    /// The group's first id: the spawn point that crews joining the group are given.
    ServerData::EWaypointId FirstId = ServerData::EWaypointId::None;
};

/// Owns a mission's waypoint lookup and hands out combat points: agents and drones ask for a free point each time they
/// move and give it back when they leave it or die.
class CPointHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr std::array<ServerData::EWaypointId, 3> DroneKeySpawnPointIds{ServerData::EWaypointId::DroneKeySpawnPoint1,
                                                                                  ServerData::EWaypointId::DroneKeySpawnPoint2,
                                                                                  ServerData::EWaypointId::DroneKeySpawnPoint3};

    explicit CPointHandler(OrvaneEngine::IEventBus& eventBus);
    /// Both optional: the graph for linked spawn points, and the player's point for the content checks.
    void Inject(CPathGraph* pathGraph, CPlayerPoint* playerPoint)
    {
        _pathGraph = pathGraph;
        _playerPoint = playerPoint;
    }
    void Initialize() override;

    /// Fills the lookup and the combat groups for the starting mission, and logs what the level's points lack.
    void Setup(CPointsCollection& pointsCollection, const ServerData::CMissionVariantConfig& variantConfig,
               const CPathGraphData& graphData);

    /// Throws COrvaneException "Unknown waypoint - {0}" for an id the scene lacks.
    CWaypoint& GetWaypoint(ServerData::EWaypointId id) const;
    std::vector<Platform::CRef<CWaypoint>> GetDroneKeySpawnPoints() const;
    /// Holds a scripted point for an agent that starts on it; null when no group enables it or it is held already.
    Platform::CRef<CWaypoint> TryReserveWaypoint(ServerData::EWaypointId id);
    /// A free combat point of the spawn point's group (or of the drones' list), chosen at random, mount points first;
    /// null, with the reason logged, when there is none.
    Platform::CRef<CWaypoint> GetFreePointOrDefault(ServerData::EWaypointId spawnPointId, bool isDronePoint, Platform::vec3 currentPosition,
                                                    const Platform::CRef<CWaypoint>& prevPoint);
    /// Frees a point, unless it is a mount that is still reserved.
    void ReturnPoint(const Platform::CRef<CWaypoint>& point);
    /// The first spawn point of the first group that can be walked to from a point; None when there is none.
    ServerData::EWaypointId GetLinkedSpawnPoint(Platform::vec3 sourcePoint) const;
    /// The linked spawn point of a place, or, where no path leads to a group, the first point of the group nearest
    /// it; None only without groups.
    ServerData::EWaypointId GetLinkedOrNearestSpawnPoint(Platform::vec3 sourcePoint) const;
    /// Whether some spawn group holds the point, so that agents of it have combat points to ask for.
    bool IsInSpawnGroup(ServerData::EWaypointId spawnPointId) const;

    bool IsUsed(const CWaypoint& point) const { return _usedPoints.contains(&point); }
    std::size_t UsedCount() const { return _usedPoints.size(); }
    const std::vector<CCombatPoints>& CombatGroups() const { return _combatGroups; }

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void Clear();

    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<CPathGraph> _pathGraph;
    Platform::CServiceRef<CPlayerPoint> _playerPoint;
    std::map<ServerData::EWaypointId, Platform::CRef<CWaypoint>> _waypoints;
    std::set<const CWaypoint*> _usedPoints;
    std::vector<CCombatPoints> _combatGroups;
    std::optional<std::vector<Platform::CRef<CWaypoint>>> _spawnToDroneCombatPoints;
};

} // namespace Morvik
