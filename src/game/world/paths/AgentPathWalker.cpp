#include "game/world/paths/AgentPathWalker.h"

#include "platform/content/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "game/world/Layer.h"
#include "game/world/paths/PathGraph.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CAgentPathWalker);

void CAgentPathWalker::SetDestination(Platform::vec3 destination)
{
    if (!_destination || glm::distance(*_destination, destination) > 1e-3f)
    {
        _searchDue = true;
    }
    _destination = destination;
}

void CAgentPathWalker::ClearPath()
{
    _path = {};
    _searchedFor.reset();
    _nextCorner = 0;
    _velocity = Platform::vec3(0.0f);
}

void CAgentPathWalker::CustomUpdate(float deltaTime)
{
    if (!_canMove)
    {
        return;
    }
    _sinceSearch += deltaTime;
    if (_canSearch && _destination && (_searchDue || (_repathRate > 0.0f && _sinceSearch >= _repathRate)))
    {
        Search();
    }
    Move(deltaTime);
}

void CAgentPathWalker::Search()
{
    _searchDue = false;
    _sinceSearch = 0.0f;
    CPathGraph* graph = CPathGraph::Active();
    if (!graph || !_destination)
    {
        return;
    }
    Platform::SNavPath path = graph->FindPath(Transform().Position(), *_destination);
    // Between corners the walker's height is only interpolated, so where its path cuts across the top of a slope it
    // stands for a moment below the surface it walks on, over another floor (the ground inside an earth bank). A search
    // made from there finds that floor and no way on. When the goal can still be reached from the corner it walks from,
    // on the surface itself, it keeps the path it walks; when that way is cut too, the new answer stands.
    const bool walkingThere =
        _path.Complete && _searchedFor && glm::distance(*_searchedFor, *_destination) <= 1e-3f && _nextCorner < _path.Corners.size();
    if (!path.Complete && walkingThere && graph->FindPath(_path.Corners[_nextCorner > 0 ? _nextCorner - 1 : 0], *_destination).Complete)
    {
        return;
    }
    _path = std::move(path);
    _searchedFor = _destination;
    // The first corner is where the walker stands; it walks towards the next one.
    _nextCorner = _path.Corners.size() > 1 ? 1 : 0;
}

void CAgentPathWalker::Move(float deltaTime)
{
    _velocity = Platform::vec3(0.0f);
    if (_isStopped || _path.IsEmpty() || deltaTime <= 0.0f || _nextCorner >= _path.Corners.size())
    {
        return;
    }
    Platform::CTransform& transform = Transform();
    Platform::vec3 position = transform.Position();
    const Platform::vec3 start = position;
    float budget = _maxSpeed * deltaTime;
    while (budget > 0.0f && _nextCorner < _path.Corners.size())
    {
        const Platform::vec3 corner = _path.Corners[_nextCorner];
        const float distance = glm::distance(position, corner);
        if (distance <= budget)
        {
            position = corner;
            budget -= distance;
            ++_nextCorner;
        }
        else
        {
            position += (corner - position) * (budget / distance);
            budget = 0.0f;
        }
    }
    transform.SetPosition(position);
    _velocity = (position - start) / deltaTime;

    Platform::vec3 flat(_velocity.x, 0.0f, _velocity.z);
    if (glm::length(flat) > 1e-4f)
    {
        const float targetYaw = glm::degrees(std::atan2(flat.x, flat.z));
        const float currentYaw = transform.EulerAngles().y;
        float delta = std::fmod(targetYaw - currentYaw + 540.0f, 360.0f) - 180.0f;
        const float maxTurn = _rotationSpeed * deltaTime;
        delta = std::clamp(delta, -maxTurn, maxTurn);
        transform.SetRotation(Platform::EulerToQuat({0.0f, currentYaw + delta, 0.0f}));
    }
}

bool CAgentPathWalker::ReachedDestination() const
{
    if (!_destination)
    {
        return false;
    }
    const Platform::vec3 goal = _path.IsEmpty() ? *_destination : _path.Corners.back();
    return glm::distance(Transform().Position(), goal) <= _endReachedDistance;
}

void CAgentPathWalker::SnapToPlane()
{
    // From a little above: a point authored on a roof or a balcony lies on its surface, and a ray that starts on a
    // surface misses it and drops the object onto the floor below.
    const Platform::vec3 position = Transform().Position() + Platform::vec3(0, SnapLift, 0);
    auto hit =
        Platform::CPhysicsWorld::Current().Raycast(position, Platform::vec3(0, -1, 0), SnapDistance + SnapLift, CLayerMask::Ground());
    if (hit)
    {
        Transform().SetPosition(hit->Point);
    }
}

void CAgentPathWalker::OnReturnToPool()
{
    _canSearch = false;
    ClearPath();
    _destination.reset();
    _searchDue = false;
    _canMove = false;
    _isStopped = true;
}

} // namespace Morvik
