#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "game/hits/Effect.h"

#include <map>
#include <memory>

namespace Morvik
{

class CAgentHealth;
class CCharacterBodyPartCollection;
class CCharacterModel;
class CCharacterState;
class CCharacterVisual;
class CDamageOverTimeEffect;

/// Starts the effects of special ammunition on an agent and keeps its damage-over-time effects, one of each kind.
class CAgentEffects final : public Platform::CLifetimeOwner
{
public:
    CAgentEffects(CCharacterState& state, CAgentHealth& health, CCharacterModel& model);
    ~CAgentEffects();

    void ApplyEffects(const SBodyPartHitInfo& hitInfo, bool isLethalHit);
    void TryRemoveEffect(const CDamageOverTimeEffect& effect);
    void CancelAllEffects();
    /// Forgets the model once the agent lets it go.
    void Clear();

private:
    void OnStateChanged();

    CCharacterState& _state;
    CAgentHealth& _health;
    Platform::CRef<CCharacterModel> _model;
    std::map<EEffectType, std::shared_ptr<CDamageOverTimeEffect>> _effects;
};

} // namespace Morvik
