/*
 * Applies the effects of a hit to an agent and tracks those that deal damage over time, at most
 * one per type. A new one replaces the running one of its type; an effect that ends by itself is
 * removed through its OnEffectEnded event. Death and Clear cancel whatever is still running.
 */
#include "game/actors/health/AgentEffects.h"

#include "game/actors/health/AgentHealth.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/hits/DamageOverTimeEffect.h"

namespace Morvik
{

CAgentEffects::CAgentEffects(CCharacterState& state, CAgentHealth& health, CCharacterModel& model)
    : _state(state), _health(health), _model(&model)
{
    _state.OnStateChanged.Subscribe(this, &CAgentEffects::OnStateChanged);
}

CAgentEffects::~CAgentEffects() = default;

void CAgentEffects::ApplyEffects(const SBodyPartHitInfo& hitInfo, bool isLethalHit)
{
    // A copy: applying an effect may end another and so change the map, never the hit's own list.
    const auto effects = hitInfo.Effects;
    for (const auto& effect : effects)
    {
        // After a lethal hit only effects that also apply to a dead target go on.
        if (!effect || (isLethalHit && !effect->IsApplicableToDeadTarget()))
        {
            continue;
        }
        if (auto overTime = std::dynamic_pointer_cast<CDamageOverTimeEffect>(effect))
        {
            if (auto running = _effects.find(overTime->Type()); running != _effects.end())
            {
                auto previous = running->second;
                // Erased before Cancel: if cancelling reports the end, TryRemoveEffect finds no
                // entry and returns. The local copy keeps the effect alive meanwhile.
                _effects.erase(running);
                previous->Cancel();
            }
            // Stored before Apply, so that an effect which ends while being applied can already be
            // found and removed.
            _effects[overTime->Type()] = overTime;
            overTime->OnEffectEnded.Subscribe(*this,
                                              [this](const IEffect* ended)
                                              {
                                                  if (auto* own = dynamic_cast<const CDamageOverTimeEffect*>(ended))
                                                  {
                                                      TryRemoveEffect(*own);
                                                  }
                                              });
        }
        SAgentEffectContext context;
        context.State = &_state;
        context.Damageable = &_health;
        // After Clear the model is gone, and the effect receives null for both visual parts.
        context.FocusTransform = _model ? &_model->BodyPartsCollection().CameraFocusTransform() : nullptr;
        context.CharacterVisual = _model ? &_model->CharacterVisual() : nullptr;
        context.HitInfo = hitInfo;
        effect->Apply(context);
    }
}

void CAgentEffects::TryRemoveEffect(const CDamageOverTimeEffect& effect)
{
    auto found = _effects.find(effect.Type());
    // Compares the object, not just the type: a late end from a replaced effect must not remove
    // its successor.
    if (found == _effects.end() || found->second.get() != &effect)
    {
        return;
    }
    auto removed = found->second;
    _effects.erase(found);
    removed->Cancel();
}

void CAgentEffects::CancelAllEffects()
{
    // Moved out first, so that an end reported during Cancel looks in an empty map and cannot
    // disturb this loop.
    auto effects = std::move(_effects);
    // A moved-from map has no guaranteed content, hence the explicit clear.
    _effects.clear();
    for (auto& [type, effect] : effects)
    {
        effect->Cancel();
    }
}

void CAgentEffects::OnStateChanged()
{
    if (_state.State() == EAgentState::Dead)
    {
        CancelAllEffects();
        _state.OnStateChanged.Unsubscribe(this, &CAgentEffects::OnStateChanged);
    }
}

void CAgentEffects::Clear()
{
    // Cancelled while the model is still held, and only then is the reference dropped.
    CancelAllEffects();
    _model.Reset();
}

} // namespace Morvik
