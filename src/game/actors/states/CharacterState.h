#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/actors/states/AgentState.h"
#include "game/messages/gameplay/EAgentType.h"

namespace Morvik
{

class CGameplayConfig;
class IShowAgent;
class IShowAgentAlerted;

/// The state machine of a human agent: sub-states (posture), walks, knock-downs and paralysis on top of the common
/// machine.
class CCharacterState final : public CAgentState
{
public:
    CCharacterState(const CGameplayConfig& gameplayConfig, EAgentSubState initialSubState, EAgentState initialState, IShowAgent* marker,
                    EAgentType agentType);

    void Setup(bool cannotBeHurt, bool cannotBeAlerted);

    using CAgentState::SetState;
    /// A walk toward a point, with the run animation's speed factor.
    void SetState(EAgentState state, Platform::vec3 movePoint, float moveAnimationSpeed);
    /// A knock-down for a time, with the hit that caused it; the current state is announced as interrupted first.
    void SetState(EAgentState state, float time, const SBodyPartHitInfo& hit);
    void SetSubState(EAgentSubState subState);

    EAgentSubState CurrentSubState() const { return _currentSubState; }
    EAgentSubState InitialSubState() const { return _initialSubState; }
    EAgentType AgentType() const { return _agentType; }
    bool IsParalyzeDying() const { return _isParalyzeDying; }
    /// The move holder when a walk is current, else null.
    const CMoveAgentState* MoveState() const;
    /// The hit of the knock-down or death that is current, else null.
    const SBodyPartHitInfo* RagdollHit() const;

    void Tick(float deltaTime) override;
    void TryInitialAlert() override;

    // End callbacks of the animations, the walker and the crews; each ends only the state it belongs to.
    void EndOfMove();
    void EndOfShoot();
    void EndOfSpecial();
    void EndOfRecover();
    void EndOfParalysis();
    void EndOfDisembark();
    void EndOfRopeClimbEnd();
    void EndOfMount(bool success);
    void EndOfParachute();

    // Hits, from the agent's health.
    void ReceivedDamage(const SBodyPartHitInfo& hit);
    void ReceivedKnockback(const SBodyPartHitInfo& hit);
    void EnterParalyzeDying(const SBodyPartHitInfo& hit);
    void EndParalyzeDying(const SBodyPartHitInfo& hit);
    bool IsParalyzeDeathEligible() const;

    OrvaneEngine::CEvent<> OnSubStateChanged{"agent_sub_state_changed"};

protected:
    void TryShowAlerted() override;

private:
    void EnterHurtRagdoll(const SBodyPartHitInfo& hit);

    const CGameplayConfig& _gameplayConfig;
    Platform::CRef<IShowAgentAlerted> _alertedMarker;
    EAgentType _agentType;
    EAgentState _initialState;
    EAgentSubState _initialSubState;
    EAgentSubState _currentSubState = EAgentSubState::None;
    CMoveAgentState _moveState;
    CRagdollState _ragdollState;
    SBodyPartHitInfo _paralyzeDeathHit;
    bool _isParalyzeDying = false;
    bool _cannotBeHurt = false;
    bool _cannotBeAlerted = false;
};

} // namespace Morvik
