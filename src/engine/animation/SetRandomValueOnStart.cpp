#include "engine/animation/SetRandomValueOnStart.h"

#include "platform/animation/Animator.h"
#include "platform/core/RandomSource.h"

namespace OrvaneEngine
{

void CSetRandomValueOnStart::OnStateEnter(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo&, int)
{
    Run(animator);
}

void CSetRandomValueOnStart::OnStateMachineEnter(Platform::CAnimator& animator, int)
{
    Run(animator);
}

int CSetRandomValueOnStart::GetNextRandomValue() const
{
    auto& random = Platform::CRandomSource::Global();
    if (_maxValue <= 0)
    {
        // No variant to draw: the parameter keeps what it has.
        return _initialValue;
    }
    bool excludeCurrent = _withoutRepetitions && _maxValue > 1 && _initialValue >= 0 && _initialValue < _maxValue;
    if (!excludeCurrent)
    {
        // With a single variant there is nothing else to pick, so it repeats.
        return random.Next(0, _maxValue);
    }
    // One draw among the others, uniform, instead of drawing again until the value differs.
    int draw = random.Next(0, _maxValue - 1);
    return draw >= _initialValue ? draw + 1 : draw;
}

void CSetRandomValueOnStart::Run(Platform::CAnimator& animator)
{
    _initialValue = animator.GetInteger(_property);
    animator.SetInteger(_property, GetNextRandomValue());
}

REGISTER_ANIMATOR_BEHAVIOUR(CSetRandomValueOnStart);

} // namespace OrvaneEngine
