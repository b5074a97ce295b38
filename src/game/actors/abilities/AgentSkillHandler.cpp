/*
 * Runs an agent's skill from two sides: the per-step tick counts the cooldown down and starts the
 * shooting skills, while a nearby pointer starts the jump. Either way a use restarts the cooldown
 * and puts the shared character state into Special. Without a skill nothing here touches that
 * state.
 */
#include "game/actors/abilities/AgentSkillHandler.h"

#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"

namespace Morvik
{

void CAgentSkillHandler::Setup(const ServerData::CCharacterConfig& /*characterConfig*/, CCharacterModel& model)
{
    // The characters table gives no character a skill, so none is set here.
    _model = model;
}

void CAgentSkillHandler::Tick(float deltaTime)
{
    if (_locked || !_skill || _state.State() == EAgentState::Dead)
    {
        return;
    }
    if (_skill->Cooldown > 0)
    {
        // The cooldown may end below zero: 0.1 left and a step of 0.2 give -0.1, which counts as
        // ready in this same tick.
        _skill->Cooldown -= deltaTime;
    }
    if (!_skill->Ready())
    {
        return;
    }
    if (_skill->SkillId == ESkillId::BikeShoot)
    {
        _skill->Cooldown = _skill->UseCooldown;
        _state.SetState(EAgentState::Special);
    }
    else if (_skill->SkillId == ESkillId::MachineGunShoot)
    {
        // Without a move state nothing is spent, so the skill stays ready for a later tick.
        if (const CMoveAgentState* move = _state.MoveState())
        {
            const Platform::vec3 target = move->TargetWaypoint;
            _skill->Cooldown = _skill->UseCooldown;
            _state.SetState(EAgentState::Special, target, 1.0f);
        }
    }
}

void CAgentSkillHandler::DelaySkill()
{
    if (_skill)
    {
        // Overwrites what is left instead of adding to it: 2 seconds left become 5.
        _skill->Cooldown = MachineGunDelayCooldown;
    }
}

void CAgentSkillHandler::OnPointerNearby()
{
    if (!_model || !IsJump())
    {
        return;
    }
    _skill->Cooldown = _skill->UseCooldown;
    const Platform::CTransform& transform = _model->Transform();
    _state.SetState(EAgentState::Special, transform.Position() + transform.Forward() * 4.0f, 1.0f);
}

} // namespace Morvik
