/*
 * Declares effects that wear down a target's health over time, and the factories that produce
 * them. The base class keeps the effect type, the timing values, the damage share and the
 * cancellation source, while bleeding and fire supply their own Apply and their own answer about
 * dead targets. A factory holds one set of tuning values; a blast asks it for new effects for each
 * target it strikes and carries them in the hit description.
 */
#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/events/Event.h"
#include "game/hits/Effect.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

/// Damage dealt in ticks of scaled time as a share of the target's maximum health: bleeding and fire. The first tick
/// comes one interval after the hit; a cancellation ends it silently, running out raises OnEffectEnded.
class CDamageOverTimeEffect : public IEffect, public Platform::CLifetimeOwner
{
public:
    // The duration comes before the damage share here, while the bleeding and fire constructors
    // take the share first. All three values are floats, so a swapped pair compiles without
    // complaint.
    CDamageOverTimeEffect(EEffectType type, OrvaneEngine::ICtsProvider& ctsProvider, float duration, float damagePercentOfMaxHealth,
                          float tickInterval);
    ~CDamageOverTimeEffect() override;

    EEffectType Type() const override { return _type; }
    // A subclass that does not override this is refused for a target killed by the same hit;
    // bleeding and fire both override it.
    bool IsApplicableToDeadTarget() const override { return false; }
    void Apply(SAgentEffectContext& context) override;
    void Cancel() override;

    float Duration() const { return _duration; }

    // Passes the effect itself as a plain pointer, so a listener can tell which one ended but
    // gains no ownership of it.
    OrvaneEngine::CEvent<const IEffect*> OnEffectEnded{"damage_over_time_effect_ended"};

private:
    // The plain pointer does not keep the target alive.
    Platform::CTask<> TickDamage(IDamageableOverTime* damageable, Platform::CCancellationToken token);

    EEffectType _type;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    float _duration;
    float _damagePercentOfMaxHealth;
    float _tickInterval;
    // Owned by this effect alone, so cancelling one effect's source leaves the other effects on
    // the target to their own.
    std::unique_ptr<Platform::CCancellationSource> _damageCts;
};

/// Bleeding from the hit point.
class CBleedingEffect final : public CDamageOverTimeEffect
{
public:
    CBleedingEffect(OrvaneEngine::ICtsProvider& ctsProvider, float damagePercentOfMaxHealth, float duration, float tickInterval);

    bool IsApplicableToDeadTarget() const override { return true; }
    void Apply(SAgentEffectContext& context) override;
};

class CBleedingEffectFactory final : public IEffectFactory
{
public:
    // The provider is held by reference and must outlive the factory.
    CBleedingEffectFactory(OrvaneEngine::ICtsProvider& ctsProvider, float damagePercentOfMaxHealth, float duration, float tickInterval)
        : _ctsProvider(ctsProvider), _damagePercentOfMaxHealth(damagePercentOfMaxHealth), _duration(duration), _tickInterval(tickInterval)
    {
    }

    std::shared_ptr<IEffect> Create() override;

private:
    OrvaneEngine::ICtsProvider& _ctsProvider;
    float _damagePercentOfMaxHealth;
    float _duration;
    float _tickInterval;
};

/// Burning at the hit point, or over the whole body when the fire came with explosive ammunition.
class CFireEffect final : public CDamageOverTimeEffect
{
public:
    CFireEffect(OrvaneEngine::ICtsProvider& ctsProvider, float damagePercentOfMaxHealth, float duration, float tickInterval,
                bool isWholeBodyBurn);

    bool IsApplicableToDeadTarget() const override { return true; }
    void Apply(SAgentEffectContext& context) override;

private:
    bool _isWholeBodyBurn;
};

class CFireEffectFactory final : public IEffectFactory
{
public:
    CFireEffectFactory(OrvaneEngine::ICtsProvider& ctsProvider, float damagePercentOfMaxHealth, float duration, float tickInterval,
                       bool isWholeBodyBurn)
        : _ctsProvider(ctsProvider),
          _damagePercentOfMaxHealth(damagePercentOfMaxHealth),
          _duration(duration),
          _tickInterval(tickInterval),
          _isWholeBodyBurn(isWholeBodyBurn)
    {
    }

    std::shared_ptr<IEffect> Create() override;

private:
    OrvaneEngine::ICtsProvider& _ctsProvider;
    float _damagePercentOfMaxHealth;
    float _duration;
    float _tickInterval;
    // Fixed at construction, so whole-body and hit-point burns need separate factories.
    bool _isWholeBodyBurn;
};

} // namespace Morvik
