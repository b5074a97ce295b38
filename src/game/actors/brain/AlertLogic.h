#pragma once

namespace Morvik
{

/// The combat behaviour of an agent's role: what to do once a state has ended while alerted.
class IAlertLogicHandler
{
public:
    virtual ~IAlertLogicHandler() = default;
    virtual void HandleAlertLogic() = 0;
    /// Walk to the route's current waypoint.
    virtual void MoveToCurrentMovementPoint() = 0;
};

/// A logic that decides an agent's first behaviour by itself.
class IInitialLogicHandler
{
public:
    virtual ~IInitialLogicHandler() = default;
    virtual void HandleInitialLogic() = 0;
};

/// A logic that runs on every game-time step.
class IAgentTickable
{
public:
    virtual ~IAgentTickable() = default;
    virtual void Tick(float deltaTime) = 0;
};

} // namespace Morvik
