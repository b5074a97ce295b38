/*
 * Builds a mission's waypoint lookup and combat groups, then lends combat points so that two users
 * do not get the same one at once. Setup fills everything from the scene, the variant and the
 * spawn group data, and must run before a request can succeed. GetFreePointOrDefault and
 * TryReserveWaypoint put the point they return into one shared set of used points, and ReturnPoint
 * takes it out again. Drone points have a list of their own but are marked in the same set. When a
 * gameplay mode is deactivated, the whole state is dropped until the next Setup.
 */
#include "game/world/points/PointHandler.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/logging/OrvaneException.h"
#include "engine/random/RandomItemProvider.h"
#include "data/missions/MissionVariantConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/world/MissionWorldCheck.h"
#include "game/world/paths/PathGraph.h"
#include "game/world/player/PlayerPoint.h"
#include "game/world/points/Mountable.h"
#include "game/world/points/PathGraphData.h"
#include "game/world/points/PointsCollection.h"
#include "game/world/points/Waypoint.h"

#include <algorithm>

namespace Morvik
{

namespace Detail
{

bool ContainsPoint(const std::vector<Platform::CRef<CWaypoint>>& points, const CWaypoint* point)
{
    return std::any_of(points.begin(), points.end(), [point](const auto& candidate) { return candidate.Get() == point; });
}

} // namespace Detail

CPointHandler::CPointHandler(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

void CPointHandler::Initialize()
{
    _eventBus.Subscribe(this, &CPointHandler::OnGameModeDeactivated);
}

void CPointHandler::Setup(CPointsCollection& pointsCollection, const ServerData::CMissionVariantConfig& variantConfig,
                          const CPathGraphData& graphData)
{
    Clear();
    for (CWaypoint* waypoint : pointsCollection.Points())
    {
        // The first waypoint with an id wins; a later one with the same id is logged and stays out
        // of the lookup.
        if (!_waypoints.emplace(waypoint->WaypointId(), Platform::CRef<CWaypoint>(waypoint)).second)
        {
            Platform::LogError("Waypoint {} is already added!", Platform::EnumName(waypoint->WaypointId()));
        }
    }

    const std::vector<ServerData::EWaypointId>& enabled = variantConfig.CombatPoints();
    for (const CPathGraphSpawnGroupData& groupData : graphData.SpawnGroupDatas())
    {
        CCombatPoints group;
        group.PointGroup.insert(groupData.Points().begin(), groupData.Points().end());
        group.FirstId = groupData.Points().empty() ? ServerData::EWaypointId::None : groupData.Points().front();
        std::set<ServerData::EWaypointId> added;
        for (ServerData::EWaypointId id : groupData.Points())
        {
            // Keeps the group's order and drops repeats: a group 5, 201, 202, 201 in a variant
            // that enables 201 and 303 gets 201 once, with 5 as its FirstId.
            if (std::find(enabled.begin(), enabled.end(), id) != enabled.end() && added.insert(id).second)
            {
                // An enabled id that the scene lacks throws here and ends Setup with the later
                // groups unread.
                group.CombatPoints.emplace_back(&GetWaypoint(id));
            }
        }
        _combatGroups.push_back(std::move(group));
    }

    // An absent list and an empty one differ later: without a list a drone's request fails at
    // once, while an empty one still lets the drone keep its previous point.
    if (const auto& dronePoints = variantConfig.DroneCombatPoints())
    {
        _spawnToDroneCombatPoints.emplace();
        for (ServerData::EWaypointId id : *dronePoints)
        {
            _spawnToDroneCombatPoints->emplace_back(&GetWaypoint(id));
        }
    }

    // The checks are handed this handler, so they have to run after the lookup, the groups and the
    // drone list are filled.
    CMissionWorldCheck::Report(CMissionWorldCheck::CheckSpawnGroups(variantConfig, graphData, *this));
    if (_playerPoint)
    {
        // The rig may not stand on the point yet; the player's eyes are there at head height.
        const Platform::vec3 aim = _playerPoint->Transform().Position() + Platform::Up * CMissionWorldCheck::EyeHeight;
        CMissionWorldCheck::Report(CMissionWorldCheck::CheckCombatPoints(variantConfig, *this, *_playerPoint, aim));
    }
}

CWaypoint& CPointHandler::GetWaypoint(ServerData::EWaypointId id) const
{
    auto found = _waypoints.find(id);
    if (found == _waypoints.end() || !found->second)
    {
        throw OrvaneEngine::COrvaneException(Platform::Format("Unknown waypoint - {0}", Platform::EnumName(id)));
    }
    return *found->second;
}

std::vector<Platform::CRef<CWaypoint>> CPointHandler::GetDroneKeySpawnPoints() const
{
    std::vector<Platform::CRef<CWaypoint>> points;
    for (ServerData::EWaypointId id : DroneKeySpawnPointIds)
    {
        // Unlike GetWaypoint, this skips a missing point, so the result holds from none to three
        // points, in the order of the ids.
        if (auto found = _waypoints.find(id); found != _waypoints.end() && found->second)
        {
            points.push_back(found->second);
        }
    }
    return points;
}

Platform::CRef<CWaypoint> CPointHandler::TryReserveWaypoint(ServerData::EWaypointId id)
{
    CWaypoint& waypoint = GetWaypoint(id);
    // Only the spawn groups are searched, so a point enabled just for drones gives null, while an
    // id the scene lacks has already thrown above.
    const bool enabled = std::any_of(_combatGroups.begin(), _combatGroups.end(), [&waypoint](const CCombatPoints& group)
                                     { return Detail::ContainsPoint(group.CombatPoints, &waypoint); });
    if (!enabled || _usedPoints.contains(&waypoint))
    {
        return {};
    }
    _usedPoints.insert(&waypoint);
    return Platform::CRef<CWaypoint>(waypoint);
}

// Filters the source list down to candidates, draws one and marks it used before returning it, so
// a successful call needs a ReturnPoint later. For drones, spawnPointId serves only the log.
Platform::CRef<CWaypoint> CPointHandler::GetFreePointOrDefault(ServerData::EWaypointId spawnPointId, bool isDronePoint,
                                                               Platform::vec3 currentPosition, const Platform::CRef<CWaypoint>& prevPoint)
{
    const std::vector<Platform::CRef<CWaypoint>>* source = nullptr;
    if (isDronePoint)
    {
        source = _spawnToDroneCombatPoints ? &*_spawnToDroneCombatPoints : nullptr;
    }
    else
    {
        auto group = std::find_if(_combatGroups.begin(), _combatGroups.end(),
                                  [spawnPointId](const CCombatPoints& candidate) { return candidate.PointGroup.contains(spawnPointId); });
        source = group != _combatGroups.end() ? &group->CombatPoints : nullptr;
    }
    if (!source)
    {
        Platform::LogError("Spawn point has no valid CombatPoint: {}", Platform::EnumName(spawnPointId));
        return {};
    }

    std::vector<Platform::CRef<CWaypoint>> candidates;
    for (const Platform::CRef<CWaypoint>& point : *source)
    {
        // The previous point is left out so that the agent really moves; it comes back below only
        // when nothing else is left.
        if (!point || _usedPoints.contains(point.Get()) || point.Get() == prevPoint.Get())
        {
            continue;
        }
        if (auto* mountable = dynamic_cast<const IReservableMountable*>(point.Get());
            mountable && !mountable->CanBeMounted(currentPosition))
        {
            continue;
        }
        candidates.push_back(point);
    }
    // The caller has to return the previous point before asking: while that point is still in the
    // used set, this fallback is skipped and the agent gets null.
    if (candidates.empty() && prevPoint && !_usedPoints.contains(prevPoint.Get()))
    {
        Platform::LogWarning("Agent have no other free point, so he stays at the same point: {}",
                             Platform::EnumName(prevPoint->WaypointId()));
        candidates.push_back(prevPoint);
    }
    // A free mount that can be taken always wins over stand and cover points.
    if (std::any_of(candidates.begin(), candidates.end(), [](const auto& point) { return point->IsMountPoint(); }))
    {
        // With 205, 310 and 1203 left, the draw is from 1203 alone.
        std::erase_if(candidates, [](const auto& point) { return !point->IsMountPoint(); });
    }
    if (candidates.empty())
    {
        Platform::LogError("Agent have no free point to move! Used points: {}. Check mission variant for combat points!",
                           _usedPoints.size());
        return {};
    }
    Platform::CRef<CWaypoint> chosen =
        OrvaneEngine::CRandomItemProviderExtension::GetRandomItem(std::span<const Platform::CRef<CWaypoint>>(candidates));
    _usedPoints.insert(chosen.Get());
    return chosen;
}

void CPointHandler::ReturnPoint(const Platform::CRef<CWaypoint>& point)
{
    if (!point.IsSet())
    {
        return;
    }
    // Cancel a mount's reservation before returning it; returned while reserved, it stays in the
    // used set until another ReturnPoint or Clear.
    if (auto* mountable = dynamic_cast<const IReservableMountable*>(point.Get()); mountable && mountable->IsReserved())
    {
        return;
    }
    // The set does not record who holds a point, so only the holder should return it, and once.
    _usedPoints.erase(point.Get());
}

ServerData::EWaypointId CPointHandler::GetLinkedSpawnPoint(Platform::vec3 sourcePoint) const
{
    CPathGraph* graph = _pathGraph ? _pathGraph.Get() : CPathGraph::Active();
    if (!graph)
    {
        return ServerData::EWaypointId::None;
    }
    // The groups are tried in their stored order and the first reachable one wins, even if a later
    // one is nearer.
    for (const CCombatPoints& group : _combatGroups)
    {
        if (group.FirstId == ServerData::EWaypointId::None)
        {
            continue;
        }
        if (graph->IsReachable(sourcePoint, GetWaypoint(group.FirstId).Position()))
        {
            return group.FirstId;
        }
    }
    return ServerData::EWaypointId::None;
}

ServerData::EWaypointId CPointHandler::GetLinkedOrNearestSpawnPoint(Platform::vec3 sourcePoint) const
{
    const ServerData::EWaypointId linked = GetLinkedSpawnPoint(sourcePoint);
    if (linked != ServerData::EWaypointId::None)
    {
        return linked;
    }
    ServerData::EWaypointId nearest = ServerData::EWaypointId::None;
    float best = 0.0f;
    for (const CCombatPoints& group : _combatGroups)
    {
        if (group.FirstId == ServerData::EWaypointId::None)
        {
            continue;
        }
        // This is the straight-line distance, and the strict comparison lets the earlier group win
        // a tie: distances of 12, 7 and 7 give the second group.
        const float distance = glm::distance(GetWaypoint(group.FirstId).Position(), sourcePoint);
        if (nearest == ServerData::EWaypointId::None || distance < best)
        {
            nearest = group.FirstId;
            best = distance;
        }
    }
    return nearest;
}

bool CPointHandler::IsInSpawnGroup(ServerData::EWaypointId spawnPointId) const
{
    return std::any_of(_combatGroups.begin(), _combatGroups.end(),
                       [spawnPointId](const CCombatPoints& group) { return group.PointGroup.contains(spawnPointId); });
}

void CPointHandler::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        Clear();
    }
}

// The used set holds plain pointers, so it is emptied together with the lookup; kept longer, it
// could match a new waypoint placed at an old address.
void CPointHandler::Clear()
{
    _waypoints.clear();
    _usedPoints.clear();
    _combatGroups.clear();
    _spawnToDroneCombatPoints.reset();
}

} // namespace Morvik
