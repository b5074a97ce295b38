/*
 * Follows the character state to decide when a physics ragdoll is borrowed from the collection,
 * blended back and returned. A knock-down or death activates it, recovery starts a timer that
 * OnUpdate runs down, and other states return it at once. OnUpdate also watches the height of the
 * falling body and kills the agent through its health, which can lead back into the state handler.
 * Nothing happens without a model, so Setup must come first.
 */
#include "game/actors/health/AgentRagdollHandler.h"

#include "platform/scene/Object.h"
#include "engine/logging/OrvaneException.h"
#include "data/missions/EBodyPart.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/ragdolls/Ragdoll.h"
#include "game/ragdolls/RagdollBodyPart.h"
#include "game/ragdolls/RagdollCollection.h"

namespace Morvik
{

CAgentRagdollHandler::CAgentRagdollHandler(CCharacterState& state, CRagdollCollection& ragdollCollection, CAgentHealth& health)
    : _state(state), _ragdollCollection(ragdollCollection), _health(health)
{
}

void CAgentRagdollHandler::Setup(CCharacterModel& model)
{
    _model = model;
    _state.OnStateChanged.Subscribe(this, &CAgentRagdollHandler::OnStateChanged);
}

void CAgentRagdollHandler::OnStateChanged()
{
    if (!_model)
    {
        return;
    }
    switch (_state.State())
    {
    case EAgentState::InitialHurtRagdoll:
    case EAgentState::Dead:
        if (const SBodyPartHitInfo* hit = _state.RagdollHit())
        {
            ActivateRagdoll(*hit);
        }
        break;
    case EAgentState::RecoveringHurt:
        // An agent can reach recovery without a ragdoll; there is then nothing to blend.
        if (_ragdoll)
        {
            StartRecovery();
        }
        break;
    default:
        DisableRagdoll();
        break;
    }
}

void CAgentRagdollHandler::ActivateRagdoll(const SBodyPartHitInfo& hit)
{
    // A new hit during recovery cancels the blend; otherwise OnUpdate would soon return the
    // ragdoll under a body that has just been knocked down again.
    _recoveryTimer = 0;
    if (CRagdoll* active = _ragdoll.Get())
    {
        // The fall height is left as it was, so repeated hits in one fall do not restart the
        // measured drop.
        active->ApplyHit(hit);
        return;
    }
    CRagdoll& ragdoll = _ragdollCollection.Get();
    _ragdoll = Platform::CRef<CRagdoll>(ragdoll);
    ragdoll.Link(*_model);
    ragdoll.Fall();
    ragdoll.ApplyHit(hit);
    // Measured only after _ragdoll is set, because BodyHeight reads the hips through it.
    _fallStartHeight = BodyHeight();
    if (_parentTransform)
    {
        ragdoll.SetParent(&_parentTransform->Transform());
    }
}

// Null when there is no ragdoll or it has no lower-body part.
Platform::CTransform* CAgentRagdollHandler::Hips() const
{
    CRagdoll* ragdoll = _ragdoll.Get();
    CRagdollBodyPart* hips = ragdoll ? ragdoll->GetBodyPartOrDefault(ServerData::EBodyPart::LowerBody) : nullptr;
    return hips ? &hips->Transform() : nullptr;
}

float CAgentRagdollHandler::BodyHeight() const
{
    // The model's root stays where the agent was knocked down; the falling body is the ragdoll's hips.
    Platform::CTransform* hips = Hips();
    return hips ? hips->Position().y : _model->Transform().Position().y;
}

void CAgentRagdollHandler::StartRecovery()
{
    _recoveryTimer = RecoveryTime;
    // Done before the blend starts, so the agent gets up where the body lies and not where it was
    // knocked down.
    PlaceModelOnRagdoll();
    _ragdoll->Recover(0);
}

void CAgentRagdollHandler::PlaceModelOnRagdoll()
{
    Platform::CTransform* hips = Hips();
    if (!hips)
    {
        throw OrvaneEngine::COrvaneException("Ragdoll does not have hips part!");
    }
    const Platform::vec3 hipsPosition = hips->Position();
    // Only the heading: the model stands upright whatever way the hips lie.
    const Platform::vec3 forward = hips->Forward();
    // Angle from +Z toward +X: a forward of (1, 0, 0) gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    _model->Transform().SetPositionAndRotation(hipsPosition - Platform::vec3(0, 0.1f, 0), Platform::EulerToQuat(Platform::vec3(0, yaw, 0)));
}

void CAgentRagdollHandler::OnUpdate(float deltaTime)
{
    if (!_ragdoll || !_model)
    {
        return;
    }
    // A drop must exceed the limit: starting at height 5, the agent dies below 3, not at exactly
    // 3.
    if (!_health.IsDead() && BodyHeight() < _fallStartHeight - DeadlyFallHeight)
    {
        _health.Kill();
        // Kill runs death listeners and state changes before it returns, and these may have given
        // the ragdoll back.
        if (!_ragdoll)
        {
            return;
        }
    }
    if (_recoveryTimer > 0)
    {
        _recoveryTimer -= deltaTime;
        if (_recoveryTimer <= 0)
        {
            DisableRagdoll();
        }
        else
        {
            // Maps the remaining 0.5 to 0 seconds onto 0 to 1: 0.25 seconds left gives 0.5. The
            // factor 2 is tied to RecoveryTime and must change with it.
            _ragdoll->Recover(1 - _recoveryTimer * 2);
        }
    }
}

// May be called with no ragdoll active; then it only resets the timer.
void CAgentRagdollHandler::DisableRagdoll()
{
    if (CRagdoll* ragdoll = _ragdoll.Get())
    {
        _ragdollCollection.Return(*ragdoll);
    }
    _ragdoll.Reset();
    _recoveryTimer = 0;
}

void CAgentRagdollHandler::Clear()
{
    DisableRagdoll();
    _model.Reset();
}

} // namespace Morvik
