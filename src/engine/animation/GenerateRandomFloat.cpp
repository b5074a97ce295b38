/*
 * Writes a random value from _Value into the animator parameter _property; _triggered limits draws
 * on update and through TryTrigger.
 */
#include "engine/animation/GenerateRandomFloat.h"

#include "platform/animation/Animator.h"

namespace OrvaneEngine
{

void CGenerateRandomFloat::OnStateEnter(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo&, int)
{
    // Cleared before the draw, which sets it again; the other way round, OnStateUpdate would draw
    // a second time.
    _triggered = false;
    if (_triggerOnStart)
    {
        Trigger(animator);
    }
}

void CGenerateRandomFloat::OnStateUpdate(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo&, int)
{
    if (_triggerOnStart && !_triggered)
    {
        Trigger(animator);
    }
}

void CGenerateRandomFloat::OnStateExit(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo&, int)
{
    // Ignores _triggered, so one visit can draw both on entry and on exit.
    if (_triggerOnEnd)
    {
        Trigger(animator);
    }
}

void CGenerateRandomFloat::TryTrigger(Platform::CAnimator& animator)
{
    if (!_triggered)
    {
        Trigger(animator);
    }
}

void CGenerateRandomFloat::Trigger(Platform::CAnimator& animator)
{
    animator.SetFloat(_property, _Value.RandomValue());
    _triggered = true;
}

REGISTER_ANIMATOR_BEHAVIOUR(CGenerateRandomFloat);

} // namespace OrvaneEngine
