/*
 * Deals damage in steps over a set time, as bleeding or as fire. Apply starts a detached coroutine
 * that waits one interval, deals a share of the target's maximum health and repeats until the
 * duration is used up, then raises OnEffectEnded. The bleeding and fire classes show their visuals
 * first and leave the ticking to the base, while the factories build a new effect with stored
 * settings on each call.
 */
#include "game/hits/DamageOverTimeEffect.h"

#include "platform/core/tasks/Scheduler.h"
#include "engine/cancellation/CtsProvider.h"

namespace Morvik
{

CDamageOverTimeEffect::CDamageOverTimeEffect(EEffectType type, OrvaneEngine::ICtsProvider& ctsProvider, float duration,
                                             float damagePercentOfMaxHealth, float tickInterval)
    : _type(type),
      _ctsProvider(ctsProvider),
      _duration(duration),
      _damagePercentOfMaxHealth(damagePercentOfMaxHealth),
      _tickInterval(tickInterval)
{
}

CDamageOverTimeEffect::~CDamageOverTimeEffect() = default;

void CDamageOverTimeEffect::Apply(SAgentEffectContext& context)
{
    // Applying the effect again restarts it: the earlier run is cancelled before its source is
    // replaced, so two runs of one effect don't stack their damage.
    if (_damageCts)
    {
        _damageCts->Cancel();
    }
    _damageCts = _ctsProvider.GetNewLinkedCts();
    auto task = TickDamage(context.Damageable, _damageCts->Token());
    // The coroutine doesn't look at its token itself; this ties the task to it. The task is then
    // let go, so the source kept in _damageCts is the handle for stopping it.
    task.CancelledBy(_damageCts->Token());
    task.Forget();
}

Platform::CTask<> CDamageOverTimeEffect::TickDamage(IDamageableOverTime* damageable, Platform::CCancellationToken /*token*/)
{
    // A tick interval of 0 would never count down; such an effect does nothing.
    if (!damageable || _tickInterval <= 0)
    {
        co_return;
    }
    float remaining = _duration;
    // The wait comes first, so nothing is dealt at the moment of the hit. A part interval left at
    // the end still costs a full tick: a duration of 2.5 with an interval of 1 ticks three times,
    // at 1, 2 and 3.
    while (remaining > 0)
    {
        // Scaled time: a frozen game stops the ticks, and they resume with it.
        co_await Platform::Delay(_tickInterval);
        // The percent is used as a fraction: 0.05 of a maximum health of 200 deals 10 a tick,
        // however much health is left.
        damageable->DamageTick(damageable->MaxHealth() * _damagePercentOfMaxHealth, _type);
        remaining -= _tickInterval;
    }
    OnEffectEnded.Invoke(this);
}

void CDamageOverTimeEffect::Cancel()
{
    // Before the first Apply there is no source, and the call does nothing.
    if (_damageCts)
    {
        _damageCts->Cancel();
    }
}

CBleedingEffect::CBleedingEffect(OrvaneEngine::ICtsProvider& ctsProvider, float damagePercentOfMaxHealth, float duration,
                                 float tickInterval)
    : CDamageOverTimeEffect(EEffectType::Bleeding, ctsProvider, duration, damagePercentOfMaxHealth, tickInterval)
{
}

void CBleedingEffect::Apply(SAgentEffectContext& context)
{
    // Without a focus transform or a visual only the wound is left out; the damage still runs.
    if (context.FocusTransform && context.CharacterVisual)
    {
        context.CharacterVisual->ShowBleedingAtHitPoint(context.HitInfo.BodyPart, context.HitInfo.HitPoint, context.HitInfo.HitDirection,
                                                        Duration());
    }
    CDamageOverTimeEffect::Apply(context);
}

std::shared_ptr<IEffect> CBleedingEffectFactory::Create()
{
    return std::make_shared<CBleedingEffect>(_ctsProvider, _damagePercentOfMaxHealth, _duration, _tickInterval);
}

CFireEffect::CFireEffect(OrvaneEngine::ICtsProvider& ctsProvider, float damagePercentOfMaxHealth, float duration, float tickInterval,
                         bool isWholeBodyBurn)
    : CDamageOverTimeEffect(EEffectType::Fire, ctsProvider, duration, damagePercentOfMaxHealth, tickInterval),
      _isWholeBodyBurn(isWholeBodyBurn)
{
}

void CFireEffect::Apply(SAgentEffectContext& context)
{
    if (context.CharacterVisual)
    {
        if (_isWholeBodyBurn)
        {
            context.CharacterVisual->ShowWholeBodyBurn(Duration());
        }
        else
        {
            context.CharacterVisual->ShowBurnAtHitPoint(context.HitInfo.BodyPart, context.HitInfo.HitPoint, Duration());
        }
    }
    CDamageOverTimeEffect::Apply(context);
}

std::shared_ptr<IEffect> CFireEffectFactory::Create()
{
    return std::make_shared<CFireEffect>(_ctsProvider, _damagePercentOfMaxHealth, _duration, _tickInterval, _isWholeBodyBurn);
}

} // namespace Morvik
