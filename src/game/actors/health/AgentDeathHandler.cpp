/*
 * Times what happens to a body after death. The change to Dead starts two timers, which Tick runs
 * one after the other: the ragdoll time, then the fade. When both are spent it calls the clear
 * action once.
 */
#include "game/actors/health/AgentDeathHandler.h"

#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/visuals/CharacterRenderers.h"

namespace Morvik
{

void CAgentDeathHandler::Setup(CCharacterModel& model)
{
    _model = model;
}

CAgentDeathHandler::CAgentDeathHandler(CCharacterState& state, std::function<void()> clearAction)
    : _state(state), _clearAction(std::move(clearAction))
{
    _state.OnStateChanged.Subscribe(this, &CAgentDeathHandler::OnStateChanged);
}

void CAgentDeathHandler::OnStateChanged()
{
    // The _dying check keeps a repeated Dead notification from restarting the timers.
    if (_state.State() == EAgentState::Dead && !_dying)
    {
        _dying = true;
        _ragdollTimer = RagdollTime;
        _fadeTimer = FadeTime;
    }
}

void CAgentDeathHandler::Tick(float deltaTime)
{
    if (!_dying || _state.State() != EAgentState::Dead)
    {
        return;
    }
    if (_ragdollTimer > 0)
    {
        _ragdollTimer -= deltaTime;
        return;
    }
    _fadeTimer -= deltaTime;
    if (_fadeTimer > 0)
    {
        if (_model)
        {
            // The remaining share of the fade is the opacity: 0.25 of 1 second left gives 0.25.
            _model->CharacterRenderers().SetAlpha(_fadeTimer / FadeTime);
        }
        return;
    }
    // Once: the action releases the agent, and with it this handler's model.
    if (auto clear = std::exchange(_clearAction, nullptr))
    {
        _dying = false;
        clear();
    }
}

void CAgentDeathHandler::Clear()
{
    // Emptied so that no later tick can release the agent again.
    _clearAction = nullptr;
    _model.Reset();
    _dying = false;
}

} // namespace Morvik
