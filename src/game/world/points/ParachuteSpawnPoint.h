#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/world/paths/PathGraph.h"
#include "game/world/points/Waypoint.h"

#include <optional>

namespace Morvik
{

/// A spawn point (id 1300 and above) that agents reach by parachute from a source point, along a curve shaped by two
/// offsets; they land on the walkable ground nearest the point.
class CParachuteSpawnPoint final : public CWaypoint
{
public:
    static constexpr int CurveNodeCount = 20;

    void Inject(CPathGraph* pathGraph) { _pathGraph = pathGraph; }

    Platform::CRef<Platform::CObject> SourcePoint() const { return _sourcePoint; }
    Platform::vec3 SourceOffset() const { return _sourceOffset; }
    Platform::vec3 TargetOffset() const { return _targetOffset; }
    /// The landing position: the graph's point nearest this one (its own position when the graph has none), worked
    /// out on the first read and kept.
    Platform::vec3 TargetPosition();

private:
    Platform::COptionalRef<Platform::CObject> _sourcePoint;
    Platform::vec3 _sourceOffset{0.0f};
    Platform::vec3 _targetOffset{0.0f};
    Platform::CServiceRef<CPathGraph> _pathGraph;
    std::optional<Platform::vec3> _targetPosition;

    AUTHORED_FIELDS_EXTEND(CParachuteSpawnPoint, CWaypoint, _sourcePoint, _sourceOffset, _targetOffset)
};

} // namespace Morvik
