#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/actors/states/AgentState.h"

namespace Morvik
{

class IShowAgent;
class IShowAgentAlerted;

/// A flight toward a point: the one move state a drone reuses for every leg.
class CMoveDroneState final : public IAgentState
{
public:
    EAgentState State() const override { return _state; }
    void Setup(EAgentState state, Platform::vec3 targetWaypoint)
    {
        _state = state;
        TargetWaypoint = targetWaypoint;
    }

    Platform::vec3 TargetWaypoint{0};

private:
    EAgentState _state = EAgentState::None;
};

/// The state machine of a drone: the agents' states, flights toward a position, and a shooting that ends as soon
/// as the burst is under way.
class CDroneState : public CAgentState
{
public:
    CDroneState(IShowAgent* marker, EAgentState initialState);

    using CAgentState::SetState;
    /// A flight toward the position, in SafeMoving or AlertMoving.
    void SetState(EAgentState newState, Platform::vec3 movePoint);
    /// The flight arrived; only while flying.
    void EndOfMove();
    /// The burst is under way; only while shooting.
    void EndOfShoot();

    const CMoveDroneState& MoveState() const { return _moveState; }
    bool IsMoving() const { return &CurrentState() == &_moveState; }

protected:
    void TryShowAlerted() override;

private:
    Platform::CRef<IShowAgentAlerted> _showAgentAlerted;
    CMoveDroneState _moveState;
};

/// The key drone's state: it is never alerted, so it stays calm until it dies.
class CKeyDroneState final : public CDroneState
{
public:
    using CDroneState::CDroneState;
    void TryInitialAlert() override {}
};

} // namespace Morvik
