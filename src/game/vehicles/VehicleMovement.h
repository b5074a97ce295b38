#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "data/missions/SpawnInfo.h"

#include <functional>
#include <optional>
#include <vector>

namespace Platform
{
class CTransform;
}

namespace Morvik
{

class CScriptedVehicleModel;
class CVehicleState;
class CWaypoint;

/// Turns a vehicle's body toward where it drives, and feeds steering and wheel speed to its model.
class IVehicleRotationStrategy
{
public:
    virtual ~IVehicleRotationStrategy() = default;
    virtual void Execute(Platform::vec3 direction, float deltaTime) = 0;
};

/// A rotation strategy that forbids driving until the body faces its way.
class IVehicleRequiredRotation
{
public:
    virtual ~IVehicleRequiredRotation() = default;
    virtual bool CanMove(Platform::vec3 direction) const = 0;
};

/// The model of a vehicle that rolls or floats on the ground: steering and wheel speed.
class IGroundVehicleModel
{
public:
    virtual ~IGroundVehicleModel() = default;
    virtual float MaxSpeed() const = 0;
    virtual float TurningSpeed() const = 0;
    virtual Platform::CTransform& GroundTransform() = 0;
    virtual void SetSteeringAngle(float degrees) = 0;
    /// The speed as a share of the top speed, 0 to 1.
    virtual void SetVelocity(float normalizedSpeed) = 0;
};

/// A cubic Bezier curve between two route points.
struct CCurveData
{
    Platform::vec3 From{0};
    Platform::vec3 FromControl{0};
    Platform::vec3 ToControl{0};
    Platform::vec3 To{0};

    Platform::vec3 CalculatePosition(float t) const;
};

/// Drives a vehicle along its route on the mission clock: the route is cut into segments at the stops its script
/// asks for, the vehicle speeds up and brakes so that it comes to rest exactly at each stop, and the state is told
/// what happens there. It acts only while Moving or ForceStop, and counts down while Waiting.
class CVehicleMovement : public Platform::CLifetimeOwner
{
public:
    static constexpr float PrecisionThreshold = 0.0001f;
    static constexpr float BrakingFactor = 3.0f;

    /// One segment of the route.
    struct CMovePath
    {
        std::vector<Platform::vec3> MovePoints;
        /// Seconds to wait at its end; 0 for none.
        float WaitTime = 0.0f;
        /// Run the kind's special at its end (a transport's disembarking).
        bool DoSpecial = false;
        /// Brake to a stop at its end.
        bool SlowToPoint = false;
    };

    CVehicleMovement() = default;
    CVehicleMovement(const CVehicleMovement&) = delete;
    CVehicleMovement& operator=(const CVehicleMovement&) = delete;
    virtual ~CVehicleMovement() = default;

    void Setup(CScriptedVehicleModel& model, std::vector<Platform::CRef<CWaypoint>> movementPath,
               std::vector<ServerData::CWaitPoint> waitPoints, CVehicleState& state, IVehicleRotationStrategy& rotationStrategy,
               bool slowOnEnd);
    void Tick(float deltaTime);

    float GetCurrentSpeed() const { return _currentSpeed; }
    bool IsDoneMoving() const { return _isDoneMoving; }
    const CMovePath* CurrentPath() const { return _currentPath ? &*_currentPath : nullptr; }
    CScriptedVehicleModel& Model() const;

protected:
    virtual bool IsLastPath() const = 0;
    virtual void SetupPath() = 0;
    /// The segment after the current one.
    virtual std::optional<CMovePath> GetNextMovePath() = 0;
    virtual void DoSpecial() = 0;

    const std::vector<Platform::CRef<CWaypoint>>& MovementPath() const { return _movementPath; }
    const std::vector<ServerData::CWaitPoint>& WaitPoints() const { return _waitPoints; }
    CVehicleState& State() const { return *_state; }
    bool SlowOnEnd() const { return _slowOnEnd; }
    void SetCurrentPath(std::optional<CMovePath> path)
    {
        _currentPath = std::move(path);
        _currentPointIndex = 0;
    }

private:
    void OnStateChanged();
    void UpdateSpeed(float deltaTime);
    void UpdatePosition(float deltaTime);
    void ReachSegmentEnd();
    float GetRemainingPathDistance() const;
    bool StandsOnRouteEnd() const;

    const std::vector<Platform::vec3>& Points() const { return _currentPath->MovePoints; }
    Platform::vec3 CurrentPoint() const { return Points()[static_cast<std::size_t>(_currentPointIndex)]; }
    Platform::vec3 NextPoint() const;
    bool IsLastMovePoint() const { return _currentPointIndex + 1 >= static_cast<int>(Points().size()); }

    Platform::CRef<CScriptedVehicleModel> _model;
    std::vector<Platform::CRef<CWaypoint>> _movementPath;
    std::vector<ServerData::CWaitPoint> _waitPoints;
    CVehicleState* _state = nullptr;
    IVehicleRotationStrategy* _rotationStrategy = nullptr;
    bool _slowOnEnd = false;
    int _currentPointIndex = 0;
    float _currentWaitTime = 0.0f;
    float _currentSpeed = 0.0f;
    float _targetSpeed = 0.0f;
    std::optional<CMovePath> _currentPath;
    bool _isDoneMoving = false;
};

/// The movement of the crewed vehicles: the route is smoothed into curves along the waypoints' facings and cut at
/// every wait point and every disembark point; the first disembark point lets the crew out.
class CTransportMovement final : public CVehicleMovement
{
public:
    static constexpr int IdentityCount = 20;
    static constexpr float Granuality = 0.05f;

    /// The curve through the transforms' positions, leaving each along its forward.
    static std::vector<Platform::vec3> GetMovePath(const std::vector<const Platform::CTransform*>& transforms);
    const std::vector<CMovePath>& MovePaths() const { return _movementPaths; }

protected:
    bool IsLastPath() const override;
    void SetupPath() override;
    std::optional<CMovePath> GetNextMovePath() override;
    void DoSpecial() override;

private:
    std::vector<CMovePath> _movementPaths;
    int _currentPathIndex = 0;
};

} // namespace Morvik
