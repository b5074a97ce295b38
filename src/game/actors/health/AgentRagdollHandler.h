#pragma once

#include "game/hits/Effect.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace Platform
{
class CObject;
class CRagdollRig;
class CTransform;
} // namespace Platform

namespace Morvik
{

class CAgentHealth;
class CCharacterModel;
class CCharacterState;

/// Lets the physics take a knocked-down or dead agent's body over, hands it back to the animation when the agent
/// gets up, and kills an agent that falls too deep. The ragdoll is the rig on the model's own skeleton.
class CAgentRagdollHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr float RecoveryTime = 0.5f;
    static constexpr float DeadlyFallHeight = 2.0f;

    CAgentRagdollHandler(CCharacterState& state, CAgentHealth& health);

    void Setup(CCharacterModel& model);
    /// Real-time step.
    void OnUpdate(float deltaTime);
    /// A vehicle seat that a body killed in the vehicle stays with.
    void SetParentTransform(Platform::CRef<Platform::CObject> parent) { _parentTransform = parent; }
    /// Hands the body back to the animation.
    void DisableRagdoll();
    bool HasRagdoll() const { return _active; }
    float RecoveryTimer() const { return _recoveryTimer; }
    /// Lets the model go: the body is animated again and nothing is moved any more.
    void Clear();

private:
    void OnStateChanged();
    void ActivateRagdoll(const SBodyPartHitInfo& hit);
    void StartRecovery();
    void PlaceModelOnRagdoll();
    Platform::CTransform* Hips() const;
    float BodyHeight() const;

    CCharacterState& _state;
    CAgentHealth& _health;
    CCharacterModel* _model = nullptr;
    Platform::CRagdollRig* _rig = nullptr;
    Platform::CRef<Platform::CObject> _parentTransform;
    bool _active = false;
    float _recoveryTimer = 0;
    float _fallStartHeight = 0;
};

} // namespace Morvik
