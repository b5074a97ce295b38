/*
 * Passes hits and damage queries on to the body part set as hit target, and gives fixed answers
 * once that reference is empty. Landing and interruption both start the same countdown, which
 * Update runs down; at zero the canopy hands itself back to the pool given in Inject.
 * OnGetFromPool clears target and fade, so a target has to be set after the canopy is taken from
 * the pool.
 */
#include "game/mounts/Parachute.h"

#include "platform/animation/Animator.h"
#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/visuals/CharacterRenderers.h"
#include "game/hits/HitInfo.h"
#include "game/mounts/ParachutePool.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CParachute);

const int CParachute::EndTriggerHash = Platform::CAnimator::StringToHash("End");

void CParachute::Inject(CParachutePool& pool)
{
    _pool = pool;
}

void CParachute::OnGetFromPool()
{
    _hitTarget.Reset();
    _isFading = false;
    _fadeTime = 0.0f;
    if (_renderers)
    {
        _renderers->SetAlpha(1.0f);
    }
}

void CParachute::Hit(const CHitInfo& hitInfo)
{
    IImpactDamageable* target = _hitTarget.Get();
    // A body part is tried first because it has a Hit with a second argument; other targets get
    // the plain one, and with no target the hit is dropped.
    if (auto* bodyPart = dynamic_cast<CCharacterBodyPart*>(target))
    {
        bodyPart->Hit(hitInfo, true);
    }
    else if (target)
    {
        target->Hit(hitInfo);
    }
}

void CParachute::End()
{
    if (_animator)
    {
        _animator->SetTrigger(EndTriggerHash);
    }
    Object().SetParent(nullptr, true);
    StartFading();
}

void CParachute::Interrupt()
{
    StartFading();
}

void CParachute::StartFading()
{
    _isFading = true;
    _fadeTime = _fadeDuration;
}

void CParachute::Update()
{
    Fade(Platform::CScheduler::Current().DeltaTime());
}

float CParachute::Alpha() const
{
    if (!_isFading)
    {
        return 1.0f;
    }
    // With a duration of 2 and 0.5 left this gives 0.25. The clamp holds 0 when the last frame
    // overshoots, and a duration of 0 gives 0 instead of a division by zero.
    return std::clamp(_fadeDuration > 0 ? _fadeTime / _fadeDuration : 0.0f, 0.0f, 1.0f);
}

void CParachute::Fade(float deltaTime)
{
    if (!_isFading)
    {
        return;
    }
    _fadeTime -= deltaTime;
    if (_renderers)
    {
        _renderers->SetAlpha(Alpha());
    }
    if (_fadeTime <= 0)
    {
        // Cleared before the return, so later calls stop at the guard above.
        _isFading = false;
        if (_pool)
        {
            _pool->Return(*this);
        }
    }
}

Platform::CTransform& CParachute::Transform() const
{
    return _hitTarget ? _hitTarget->Transform() : CComponent::Transform();
}

bool CParachute::IsReduceDamage() const
{
    return _hitTarget && _hitTarget->IsReduceDamage();
}

bool CParachute::TriggerShoot() const
{
    return _hitTarget && _hitTarget->TriggerShoot();
}

bool CParachute::IsShootThrough() const
{
    // An empty target answers true here, unlike the two queries above, which answer false.
    return !_hitTarget || _hitTarget->IsShootThrough();
}

float CParachute::ImpactScale() const
{
    return _hitTarget ? _hitTarget->ImpactScale() : 1.0f;
}

Platform::SUniqueId CParachute::HitId() const
{
    return _hitTarget ? _hitTarget->HitId() : _ownHitId;
}

} // namespace Morvik
