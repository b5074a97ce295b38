#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Transform.h"
#include "game/hits/Effect.h"

namespace Platform
{
class CObject;
class CTransform;
} // namespace Platform

namespace Morvik
{

class CAgentHealth;
class CCharacterModel;
class CCharacterState;
class CRagdoll;
class CRagdollCollection;

/// Swaps the animated model for a physics ragdoll when the agent is knocked down or dies, blends it back when the
/// agent gets up, and kills an agent that falls too deep.
class CAgentRagdollHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr float RecoveryTime = 0.5f;
    static constexpr float DeadlyFallHeight = 2.0f;

    CAgentRagdollHandler(CCharacterState& state, CRagdollCollection& ragdollCollection, CAgentHealth& health);

    void Setup(CCharacterModel& model);
    /// Real-time step.
    void OnUpdate(float deltaTime);
    /// A vehicle seat that a body killed in the vehicle stays with.
    void SetParentTransform(Platform::CTransform* parent)
    {
        _parentTransform = parent ? Platform::CRef<Platform::CObject>(parent->Object()) : nullptr;
    }
    /// Gives the ragdoll back; the model is animated again.
    void DisableRagdoll();
    bool HasRagdoll() const { return static_cast<bool>(_ragdoll); }
    /// Lets the model go: the ragdoll returns and nothing is moved any more.
    void Clear();

private:
    void OnStateChanged();
    void ActivateRagdoll(const SBodyPartHitInfo& hit);
    void StartRecovery();
    void PlaceModelOnRagdoll();
    Platform::CTransform* Hips() const;
    float BodyHeight() const;

    CCharacterState& _state;
    CRagdollCollection& _ragdollCollection;
    CAgentHealth& _health;
    Platform::CRef<CCharacterModel> _model;
    Platform::CRef<CRagdoll> _ragdoll;
    Platform::CRef<Platform::CObject> _parentTransform;
    float _recoveryTimer = 0;
    float _fallStartHeight = 0;
};

} // namespace Morvik
