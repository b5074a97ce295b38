#include "game/actors/health/AgentRagdollHandler.h"

#include "data/missions/EBodyPart.h"
#include "engine/logging/OrvaneException.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/CharacterModel.h"
#include "platform/physics/RagdollRig.h"
#include "platform/scene/Object.h"

namespace Morvik
{

CAgentRagdollHandler::CAgentRagdollHandler(CCharacterState& state, CAgentHealth& health) : _state(state), _health(health) {}

void CAgentRagdollHandler::Setup(CCharacterModel& model)
{
    _model = &model;
    _rig = model.Ragdoll();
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
        if (_active)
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
    _recoveryTimer = 0;
    if (!_rig)
    {
        return;
    }
    if (!_active)
    {
        _active = true;
        _rig->SetSimulated(true);
        _fallStartHeight = BodyHeight();
        if (Platform::CObject* seat = _parentTransform.Get())
        {
            _model->Object().SetParent(seat, true);
        }
    }
    if (glm::dot(hit.HitForce, hit.HitForce) > 0)
    {
        _rig->AddImpulseAt(hit.HitPoint, hit.HitForce);
    }
}

Platform::CTransform* CAgentRagdollHandler::Hips() const
{
    auto& parts = _model->BodyPartsCollection();
    return parts.HasBodyPart(ServerData::EBodyPart::LowerBody) ? &parts.GetBodyPart(ServerData::EBodyPart::LowerBody).BoneTransform()
                                                               : nullptr;
}

float CAgentRagdollHandler::BodyHeight() const
{
    // The model's root stays where the agent was knocked down; the falling body is its hips.
    Platform::CTransform* hips = Hips();
    return hips ? hips->Position().y : _model->Transform().Position().y;
}

void CAgentRagdollHandler::StartRecovery()
{
    _recoveryTimer = RecoveryTime;
    PlaceModelOnRagdoll();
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
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    // The body goes back to the animation first, so that moving the model carries the bones along with it.
    _rig->SetSimulated(false);
    _model->Transform().SetPositionAndRotation(hipsPosition - Platform::vec3(0, 0.1f, 0), Platform::EulerToQuat(Platform::vec3(0, yaw, 0)));
}

void CAgentRagdollHandler::OnUpdate(float deltaTime)
{
    if (!_active || !_model)
    {
        return;
    }
    if (!_health.IsDead() && _recoveryTimer <= 0 && BodyHeight() < _fallStartHeight - DeadlyFallHeight)
    {
        _health.Kill();
    }
    if (_recoveryTimer > 0)
    {
        _recoveryTimer -= deltaTime;
        if (_recoveryTimer <= 0)
        {
            DisableRagdoll();
        }
    }
}

void CAgentRagdollHandler::DisableRagdoll()
{
    if (_active && _rig)
    {
        _rig->SetSimulated(false);
    }
    _active = false;
    _recoveryTimer = 0;
}

void CAgentRagdollHandler::Clear()
{
    DisableRagdoll();
    _model = nullptr;
    _rig = nullptr;
}

} // namespace Morvik
