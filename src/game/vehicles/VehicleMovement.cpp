/*
 * Moves a vehicle along a list of points, one segment at a time, under the control of its state
 * object. Setup builds the segments through the virtual SetupPath, and after that each Tick counts
 * down a wait or sets the speed first and the position second. Reaching a segment's end reports to
 * the state, which decides when driving goes on, and loads the next segment if there is one. The
 * transport variant samples Bezier curves between waypoints and cuts them at stops. Setup has to
 * come before Tick, since Tick uses the state and model without checking them.
 */
#include "game/vehicles/VehicleMovement.h"

#include "platform/scene/Transform.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/VehicleState.h"
#include "game/world/points/Waypoint.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

namespace
{
/// How near the model must stand to a point to count as standing on it.
constexpr float StandOnPointDistance = 0.001f;
} // namespace

// The four weights add up to 1, so t = 0 gives From and t = 1 gives To. At t = 0.5 they are 0.125,
// 0.375, 0.375 and 0.125, so the controls pull the curve without lying on it.
Platform::vec3 CCurveData::CalculatePosition(float t) const
{
    const float u = 1.0f - t;
    return u * u * u * From + 3.0f * t * u * u * FromControl + 3.0f * t * t * u * ToControl + t * t * t * To;
}

CScriptedVehicleModel& CVehicleMovement::Model() const
{
    return *_model;
}

// The state and the rotation strategy are kept as plain pointers, so both must outlive the
// driving.
void CVehicleMovement::Setup(CScriptedVehicleModel& model, std::vector<Platform::CRef<CWaypoint>> movementPath,
                             std::vector<ServerData::CWaitPoint> waitPoints, CVehicleState& state,
                             IVehicleRotationStrategy& rotationStrategy, bool slowOnEnd)
{
    _model = &model;
    _movementPath = std::move(movementPath);
    _waitPoints = std::move(waitPoints);
    _state = &state;
    _rotationStrategy = &rotationStrategy;
    _slowOnEnd = slowOnEnd;
    // The virtual SetupPath reads the model, the waypoints, the wait points and the slow-on-end
    // flag through the accessors, so those fields have to be filled before this call.
    SetupPath();
    // A vehicle drives into the scene at full speed.
    _currentSpeed = model.MaxSpeed();
    state.OnStateChanged().Subscribe(this, &CVehicleMovement::OnStateChanged);
}

// Stays on the last point when there is no further one: with 4 points and index 3 it returns point
// 3 again. The list must not be empty, because size() - 1 would wrap around.
Platform::vec3 CVehicleMovement::NextPoint() const
{
    const auto index = std::min(static_cast<std::size_t>(_currentPointIndex) + 1, Points().size() - 1);
    return Points()[index];
}

void CVehicleMovement::Tick(float deltaTime)
{
    if (_state->State() == ETransportState::Waiting)
    {
        _currentWaitTime -= deltaTime;
        if (_currentWaitTime <= 0)
        {
            if (auto* navmesh = dynamic_cast<IVehicleModifyNavmesh*>(_model.Get()))
            {
                navmesh->RestoreNavmesh();
            }
            _state->EndOfWait();
        }
    }
    // Read again because EndOfWait may have changed the state, which lets the vehicle set off in
    // the same tick its wait runs out.
    const ETransportState state = _state->State();
    if (state != ETransportState::ForceStop && state != ETransportState::Moving)
    {
        return;
    }
    // With no points there is nothing to drive or brake along, so the matching end is reported at
    // once. This also keeps the code below from reading an empty list.
    if (!_currentPath || _currentPath->MovePoints.empty())
    {
        if (state == ETransportState::Moving)
        {
            _isDoneMoving = true;
            _state->End();
        }
        else
        {
            _state->EndOfForceStop();
        }
        return;
    }
    UpdateSpeed(deltaTime);
    UpdatePosition(deltaTime);
}

// Picks a target speed, then moves the current speed toward it. The target stays 0 during a force
// stop, and also while a required rotation does not yet allow driving.
void CVehicleMovement::UpdateSpeed(float deltaTime)
{
    const float maxSpeed = _model->MaxSpeed();
    _targetSpeed = 0.0f;
    if (_state->State() == ETransportState::Moving)
    {
        const auto* required = dynamic_cast<IVehicleRequiredRotation*>(_rotationStrategy);
        const Platform::vec3 gap = NextPoint() - CurrentPoint();
        // A gap of zero length has no direction to normalize, so it counts as permission to move.
        const bool mayMove = !required || glm::dot(gap, gap) <= 0 || required->CanMove(glm::normalize(gap));
        if (mayMove && _currentPath->SlowToPoint)
        {
            const Platform::vec3 position = _model->Transform().Position();
            const bool nextIsLast = _currentPointIndex + 2 >= static_cast<int>(Points().size());
            const float remaining = nextIsLast ? glm::distance(position, Points().back()) : GetRemainingPathDistance();
            // With a top speed of 12 and an acceleration of 4, braking starts 144 / (3 * 4) = 12
            // units before the end. The floor of 0.1 keeps the division below away from zero.
            const float braking = std::max(maxSpeed * maxSpeed / (BrakingFactor * _model->Acceleration()), 0.1f);
            if (remaining <= braking)
            {
                const float allowed = maxSpeed * std::clamp(remaining / braking, 0.0f, 1.0f);
                // The cap acts directly on the current speed, because slowing by the acceleration
                // alone would need a longer way than this braking distance. With 6 of 12 units
                // left and a top speed of 12, the speed is at most 6.
                _currentSpeed = std::min(_currentSpeed, allowed);
                _targetSpeed = allowed;
            }
            else
            {
                _targetSpeed = maxSpeed;
            }
        }
        else if (mayMove)
        {
            _targetSpeed = maxSpeed;
        }
    }
    // The same rate serves for speeding up and slowing down, and the min and max stop the change
    // from overshooting the target.
    const float change = _model->Acceleration() * deltaTime;
    _currentSpeed =
        _currentSpeed < _targetSpeed ? std::min(_currentSpeed + change, _targetSpeed) : std::max(_currentSpeed - change, _targetSpeed);
    if (auto* ground = dynamic_cast<IGroundVehicleModel*>(_model.Get()))
    {
        ground->SetVelocity(maxSpeed > 0 ? _currentSpeed / maxSpeed : 0.0f);
    }
    if (_currentSpeed < PrecisionThreshold && _state->State() == ETransportState::ForceStop)
    {
        _state->EndOfForceStop();
    }
}

// Adds the straight line to the next point and the legs after it. With 5 points and index 1 that
// is model to 2, 2 to 3 and 3 to 4.
float CVehicleMovement::GetRemainingPathDistance() const
{
    const Platform::vec3 position = _model->Transform().Position();
    float distance = glm::distance(position, IsLastMovePoint() ? CurrentPoint() : NextPoint());
    for (std::size_t i = static_cast<std::size_t>(_currentPointIndex) + 1; i + 1 < Points().size(); ++i)
    {
        distance += glm::distance(Points()[i], Points()[i + 1]);
    }
    return distance;
}

void CVehicleMovement::UpdatePosition(float deltaTime)
{
    // The force stop's own change of state may have ended the drive already.
    const ETransportState state = _state->State();
    if (state != ETransportState::ForceStop && state != ETransportState::Moving)
    {
        return;
    }
    Platform::CTransform& transform = _model->Transform();
    // The distance to cover in this tick. It may span several points: with 0.5 to go and the next
    // point 0.3 away, the model snaps to that point and carries 0.2 on.
    float step = _currentSpeed * deltaTime;
    while (step > 0)
    {
        // Catches a segment of a single point, which has no next point to drive to.
        if (IsLastMovePoint())
        {
            ReachSegmentEnd();
            return;
        }
        const Platform::vec3 next = NextPoint();
        const Platform::vec3 toNext = next - transform.Position();
        const float distanceSquared = glm::dot(toNext, toNext);
        // The tolerance is on squared distance, so a point within 0.01 counts as reached even for
        // a tiny step. Braking makes the speed shrink with the distance left, and without the
        // tolerance the vehicle would only creep ever closer.
        if (distanceSquared - step * step <= PrecisionThreshold)
        {
            ++_currentPointIndex;
            transform.SetPosition(next);
            step -= std::sqrt(distanceSquared);
            if (IsLastMovePoint())
            {
                ReachSegmentEnd();
                return;
            }
            continue;
        }
        // The move follows the line between the two points. The model is on that line because the
        // first segment starts at its own position and each reached point is snapped to.
        const Platform::vec3 gap = next - CurrentPoint();
        if (glm::dot(gap, gap) > 0)
        {
            transform.SetPosition(transform.Position() + glm::normalize(gap) * step);
        }
        break;
    }
    if (IsLastMovePoint())
    {
        return;
    }
    // Turning also happens when the step was 0. A vehicle held back by a required rotation has to
    // turn on the spot, or it would not come to face its way.
    const Platform::vec3 gap = NextPoint() - CurrentPoint();
    if (glm::dot(gap, gap) > 0)
    {
        _rotationStrategy->Execute(glm::normalize(gap), deltaTime);
    }
}

void CVehicleMovement::ReachSegmentEnd()
{
    if (auto* ground = dynamic_cast<IGroundVehicleModel*>(_model.Get()))
    {
        // Tick skips UpdateSpeed while waiting, so the wheels would keep their last speed without
        // this.
        ground->SetVelocity(0.0f);
    }
    // Taken before GetNextMovePath, which advances the index that IsLastPath looks at.
    const bool last = IsLastPath();
    if (_currentPath->WaitTime > 0)
    {
        _currentWaitTime = _currentPath->WaitTime;
        if (auto* navmesh = dynamic_cast<IVehicleModifyNavmesh*>(_model.Get()))
        {
            navmesh->CutNavmesh();
        }
        _state->Wait();
    }
    else if (last)
    {
        _isDoneMoving = true;
        _state->ReachedEndOfPath();
        return;
    }
    else if (_currentPath->DoSpecial)
    {
        DoSpecial();
    }
    if (!last)
    {
        // The next segment is loaded at once, even when a wait has just begun, so driving resumes
        // from its first point.
        SetCurrentPath(GetNextMovePath());
    }
}

// Reads the points without a check, so the caller must first make sure that there is a current
// path with points.
bool CVehicleMovement::StandsOnRouteEnd() const
{
    return IsLastPath() && glm::distance(_model->Transform().Position(), Points().back()) <= StandOnPointDistance;
}

void CVehicleMovement::OnStateChanged()
{
    if (_state->State() != ETransportState::Moving)
    {
        return;
    }
    // A route whose last stop was a wait or a disembark point ends once that is over.
    if (!_currentPath || _currentPath->MovePoints.empty() || StandsOnRouteEnd())
    {
        _isDoneMoving = true;
        _state->End();
    }
}

// Each leg adds 19 samples and its exact end point, so 3 transforms give 20 * 2 + 1 = 41 points. A
// single transform gives one point.
std::vector<Platform::vec3> CTransportMovement::GetMovePath(const std::vector<const Platform::CTransform*>& transforms)
{
    std::vector<Platform::vec3> points;
    if (transforms.empty())
    {
        return points;
    }
    points.reserve(static_cast<std::size_t>(IdentityCount) * (transforms.size() - 1) + 1);
    points.push_back(transforms.front()->Position());
    for (std::size_t i = 0; i + 1 < transforms.size(); ++i)
    {
        const Platform::vec3 from = transforms[i]->Position();
        const Platform::vec3 to = transforms[i + 1]->Position();
        const float handle = glm::distance(from, to) / 3.0f;
        // The handles are a third of the leg long, 3 units for a leg of 9. The second one lies
        // behind the end point, so the curve also arrives along that transform's forward.
        const CCurveData curve{from, from + transforms[i]->Forward() * handle, to - transforms[i + 1]->Forward() * handle, to};
        for (int sample = 1; sample < IdentityCount; ++sample)
        {
            points.push_back(curve.CalculatePosition(Granuality * static_cast<float>(sample)));
        }
        points.push_back(to);
    }
    return points;
}

// Collects transforms until a stop, then closes a segment and starts the next one at that stop.
// For A, B with a wait, and C, the segments are model-A-B and B-C.
void CTransportMovement::SetupPath()
{
    _movementPaths.clear();
    _currentPathIndex = 0;
    if (MovementPath().empty())
    {
        SetCurrentPath(std::nullopt);
        return;
    }
    std::vector<const Platform::CTransform*> transforms{&Model().Transform()};
    bool disembarkAssigned = false;
    for (const Platform::CRef<CWaypoint>& waypoint : MovementPath())
    {
        transforms.push_back(&waypoint->Transform());
        const auto wait = std::ranges::find_if(WaitPoints(), [&waypoint](const ServerData::CWaitPoint& point)
                                               { return point.WaypointId == waypoint->WaypointId(); });
        const bool hasWait = wait != WaitPoints().end();
        const bool disembark = waypoint->IsDisembarkPoint();
        if (!hasWait && !disembark)
        {
            continue;
        }
        CMovePath segment;
        segment.MovePoints = GetMovePath(transforms);
        segment.WaitTime = hasWait ? wait->WaitTimeInSeconds : 0.0f;
        // Later disembark points still cut the route and brake the vehicle, but do not trigger the
        // special again.
        segment.DoSpecial = disembark && !disembarkAssigned;
        segment.SlowToPoint = true;
        disembarkAssigned = disembarkAssigned || disembark;
        _movementPaths.push_back(std::move(segment));
        transforms = {&waypoint->Transform()};
    }
    // Added even when the last waypoint was a stop. It then holds one point, which OnStateChanged
    // recognises as the route's end once the vehicle is Moving again.
    CMovePath last;
    last.MovePoints = GetMovePath(transforms);
    last.SlowToPoint = SlowOnEnd();
    _movementPaths.push_back(std::move(last));
    SetCurrentPath(_movementPaths.front());
}

bool CTransportMovement::IsLastPath() const
{
    return _currentPathIndex + 1 >= static_cast<int>(_movementPaths.size());
}

std::optional<CVehicleMovement::CMovePath> CTransportMovement::GetNextMovePath()
{
    if (IsLastPath())
    {
        return std::nullopt;
    }
    ++_currentPathIndex;
    return _movementPaths[static_cast<std::size_t>(_currentPathIndex)];
}

void CTransportMovement::DoSpecial()
{
    State().TryDisembark();
}

} // namespace Morvik
