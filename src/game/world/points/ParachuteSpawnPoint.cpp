#include "game/world/points/ParachuteSpawnPoint.h"

#include "platform/content/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "game/world/Layer.h"
#include "game/world/paths/PathGraph.h"

namespace Morvik
{

REGISTER_COMPONENT(CParachuteSpawnPoint);

Platform::vec3 CParachuteSpawnPoint::TargetPosition()
{
    if (!_targetPosition)
    {
        CPathGraph* graph = _pathGraph ? _pathGraph.Get() : CPathGraph::Active();
        Platform::vec3 below = Position();
        // A point authored up in the air lands on the ground under it, which the graph's search may not reach.
        if (Platform::CPhysicsWorld::HasCurrent())
        {
            if (auto ground = Platform::CPhysicsWorld::Current().Raycast(Position() + Platform::vec3(0, 1, 0), Platform::vec3(0, -1, 0),
                                                                         500, CLayerMask::Ground()))
            {
                below = ground->Point;
            }
        }
        std::optional<Platform::vec3> nearest = graph ? graph->NearestPoint(below) : std::nullopt;
        _targetPosition = nearest.value_or(below);
    }
    return *_targetPosition;
}

} // namespace Morvik
