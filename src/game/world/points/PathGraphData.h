#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "data/missions/WaypointId.h"

#include <vector>

namespace Morvik
{

/// One spawn group: its spawn points (the first is the one handed to crews that join the group) and the combat
/// points that agents of those spawn points fight from.
class CPathGraphSpawnGroupData final
{
public:
    CPathGraphSpawnGroupData() = default;
    explicit CPathGraphSpawnGroupData(std::vector<ServerData::EWaypointId> points) : _points(std::move(points)) {}

    const std::vector<ServerData::EWaypointId>& Points() const { return _points; }

private:
    std::vector<ServerData::EWaypointId> _points;

    AUTHORED_FIELDS(CPathGraphSpawnGroupData, _points)
};

/// The spawn groups of a mission scene, kept beside its pathfinding graph.
class CPathGraphData final : public Platform::CComponent
{
public:
    const std::vector<CPathGraphSpawnGroupData>& SpawnGroupDatas() const { return _spawnGroupDatas; }
    void SetSpawnGroupDatas(std::vector<CPathGraphSpawnGroupData> groups) { _spawnGroupDatas = std::move(groups); }

private:
    std::vector<CPathGraphSpawnGroupData> _spawnGroupDatas;

    AUTHORED_FIELDS(CPathGraphData, _spawnGroupDatas)
};

} // namespace Morvik
