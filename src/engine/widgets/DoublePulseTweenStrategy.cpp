/*
 * Builds an endless paused sequence of a wait and two scale pulses.
 */
#include "engine/widgets/DoublePulseTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace OrvaneEngine
{

Platform::CSequence CDoublePulseTweenStrategy::BuildTween(Platform::CObject& owner, Platform::CTransform& transform)
{
    // Read before any tween runs, so both pulses return to the scale found at build time.
    const Platform::vec3 rest = transform.LocalScale();
    Platform::CSequence sequence = Platform::MakeSequence(owner);
    sequence.AppendInterval(_delayBetweenScales);
    for (int pulse = 0; pulse < 2; ++pulse)
    {
        sequence.Append(Platform::TweenScale(transform, _targetScale, _scaleDuration).SetEase(_easeType))
            .Append(Platform::TweenScale(transform, rest, _scaleDuration).SetEase(_easeType));
    }
    // The wait is part of the sequence, so it comes back before each pair: by default a loop lasts
    // 1 + 4 * 0.15 = 1.6 seconds.
    sequence.SetLoops(-1, Platform::ELoopType::Restart).Pause();
    return sequence;
}

REGISTER_COMPONENT(CDoublePulseTweenStrategy);

} // namespace OrvaneEngine
