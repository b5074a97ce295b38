#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/events/Event.h"
#include "game/actors/states/AgentStates.h"

namespace Morvik
{

/// The state machine of an agent or a drone: it holds the current state, counts timed states down and announces
/// changes, ends and the first alert. It never decides what comes next; the brain does, on the end of each state.
class CAgentState : public Platform::CLifetimeOwner, public IInterruptibleState
{
public:
    static constexpr float InitialAlertTimeInSec = 2.0f;

    CAgentState();
    virtual ~CAgentState() = default;

    const IAgentState& CurrentState() const { return *_currentState; }
    EAgentState State() const { return _currentState->State(); }

    void SetState(EAgentState state);
    void SetState(EAgentState state, float time);
    /// Death with the killing hit.
    void SetState(const SBodyPartHitInfo& hit);
    /// Announces the current state as interrupted, then enters the new one.
    void SetInterruptedState(EAgentState state) override;

    virtual void Tick(float deltaTime);
    virtual void TryInitialAlert();

    static bool IsSafeState(EAgentState state)
    {
        return state == EAgentState::Safe || state == EAgentState::SafeMoving || state == EAgentState::MountedSafe;
    }

    OrvaneEngine::CEvent<> OnStateChanged{"agent_state_changed"};
    OrvaneEngine::CEvent<> OnInitialAlerted{"agent_initial_alerted"};
    /// True when the state ran its course, false when it was interrupted. Raised before the state changes.
    OrvaneEngine::CEvent<bool> OnStateEnded{"agent_state_ended"};

protected:
    virtual void TryShowAlerted() = 0;
    void MakeCurrent(IAgentState& state);
    void RaiseStateEnded(bool success) { OnStateEnded.Invoke(success); }
    /// Counts a timed holder down; true on the step its time runs out.
    static bool CountDown(CTimedAgentState& state, float deltaTime);

    CSimpleAgentState _simpleState;
    CTimedAgentState _timedState;
    CDeadState _deadState;

private:
    IAgentState* _currentState = &_simpleState;
};

} // namespace Morvik
