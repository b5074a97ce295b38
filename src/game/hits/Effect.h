#pragma once

#include "platform/core/text/EnumNames.h"
#include "platform/math/Math.h"
#include "game/messages/gameplay/EAgentState.h"

#include <memory>
#include <vector>

namespace Platform
{
class CTransform;
}

namespace ServerData
{
enum class EBodyPart : int;
}

namespace Morvik
{

class IEffect;
enum class EDamageSourceType : int;

/// The kinds of ammo effects; a target runs at most one damage-over-time effect of each.
enum class EEffectType : int
{
    None = 0,
    Paralyzing = 1,
    Bleeding = 2,
    Fire = 3,
};
ENUM_NAMES(EEffectType, None, Paralyzing, Bleeding, Fire)

/// What takes damage over time: a character's health.
class IDamageableOverTime
{
public:
    virtual ~IDamageableOverTime() = default;
    virtual float MaxHealth() const = 0;
    virtual void DamageTick(float damage, EEffectType effectType) = 0;
};

/// The hit as a character's body part resolved it.
struct SBodyPartHitInfo
{
    ServerData::EBodyPart BodyPart{};
    Platform::vec3 HitPoint{0};
    Platform::vec3 HitDirection{0};
    /// The push for the ragdoll or the physics body, a world vector.
    Platform::vec3 HitForce{0};
    EDamageSourceType DamageSourceType{};
    std::vector<std::shared_ptr<IEffect>> Effects;
    bool IsParachuteHit = false;
};

/// The states of the character an effect is applied to: an effect may interrupt what it is doing.
class IInterruptibleState
{
public:
    virtual ~IInterruptibleState() = default;
    /// Announces the current state as interrupted, then enters the new one.
    virtual void SetInterruptedState(EAgentState state) = 0;
};

/// The looks an effect puts on the character it is applied to.
class IEffectVisual
{
public:
    virtual ~IEffectVisual() = default;
    virtual void ShowWholeBodyBurn(float duration) = 0;
    virtual void ShowBurnAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, float duration) = 0;
    virtual void ShowBleedingAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, Platform::vec3 hitDirection,
                                        float duration) = 0;
};

/// What an effect may touch of the character it is applied to; built by the character's effect manager.
struct SAgentEffectContext
{
    IInterruptibleState* State = nullptr;
    IDamageableOverTime* Damageable = nullptr;
    /// Where an effect's own visual attaches: the character's camera focus; null without a model.
    Platform::CTransform* FocusTransform = nullptr;
    /// Null without a model.
    IEffectVisual* CharacterVisual = nullptr;
    SBodyPartHitInfo HitInfo;
};

/// An effect that special ammunition puts on a character it hits: bleeding, fire, paralysis.
class IEffect
{
public:
    virtual ~IEffect() = default;
    virtual EEffectType Type() const = 0;
    /// Whether it still applies when the same hit killed the target.
    virtual bool IsApplicableToDeadTarget() const = 0;
    virtual void Apply(SAgentEffectContext& context) = 0;
    virtual void Cancel() = 0;
};

/// Makes a fresh effect for every hit.
class IEffectFactory
{
public:
    virtual ~IEffectFactory() = default;
    virtual std::shared_ptr<IEffect> Create() = 0;
};

} // namespace Morvik
