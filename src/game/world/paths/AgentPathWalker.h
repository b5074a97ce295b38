#pragma once

#include "platform/content/Fields.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"
#include "engine/pools/PooledObject.h"

#include <optional>

namespace Morvik
{

/// Walks a character model along paths on the mission's graph. It moves only when the agent's movement steps it with
/// game time, so slow motion, pause and freeze apply to walking as to everything else on the game clock.
class CAgentPathWalker final : public Platform::CComponent, public OrvaneEngine::IOnReturnToPool
{
public:
    /// Ground below a placed model is looked for this far down.
    static constexpr float SnapDistance = 10.0f;
    /// How far above the object the snapping ray starts.
    static constexpr float SnapLift = 0.5f;

    /// One movement step of game time: searches again when a new path is due, then moves and turns along it.
    void CustomUpdate(float deltaTime);
    /// Drops the object onto the first ground within `SnapDistance` below it.
    void SnapToPlane();
    void OnReturnToPool() override;

    void SetDestination(Platform::vec3 destination);
    std::optional<Platform::vec3> Destination() const { return _destination; }
    /// Searches a path to the destination at the next step, whatever the repath rate says.
    void SearchPath() { _searchDue = true; }
    void ClearPath();

    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    void SetCanSearch(bool canSearch) { _canSearch = canSearch; }
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped) { _isStopped = stopped; }

    bool HasPath() const { return !_path.IsEmpty(); }
    const Platform::SNavPath& Path() const { return _path; }
    /// Within the end-reached distance of the path's end (or of the destination when no path was found).
    bool ReachedDestination() const;
    /// The speed of the last step, in units a second.
    Platform::vec3 Velocity() const { return _velocity; }

    float MaxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float speed) { _maxSpeed = speed; }
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }

private:
    void Search();
    void Move(float deltaTime);

    float _maxSpeed = 1.5f;
    /// Degrees a second.
    float _rotationSpeed = 360.0f;
    float _endReachedDistance = 0.2f;
    /// Game seconds between searches while a destination is set; 0 searches only when asked or when the destination changes.
    float _repathRate = 0.5f;
    bool _canSearch = true;
    bool _canMove = true;

    std::optional<Platform::vec3> _destination;
    Platform::SNavPath _path;
    /// The destination that the path being walked was found for.
    std::optional<Platform::vec3> _searchedFor;
    std::size_t _nextCorner = 0;
    float _sinceSearch = 0.0f;
    bool _searchDue = false;
    bool _isStopped = false;
    Platform::vec3 _velocity{0.0f};

    AUTHORED_FIELDS(CAgentPathWalker, _maxSpeed, _rotationSpeed, _endReachedDistance, _repathRate, _canSearch, _canMove)
};

} // namespace Morvik
