/*
 * Holds what the pulse tweens share: a phase derived from the scheduler's time alone, so equal
 * cycles agree without knowing of each other, and a builder for the pulse.
 */
#include "game/ui/tweens/TweenPhase.h"

#include "platform/core/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Morvik
{

float TweenPhaseNow(float cycle)
{
    // A zero cycle would make fmod return NaN.
    if (cycle <= 0)
    {
        return 0;
    }
    // At time 7.3 with a cycle of 1 this gives 0.3.
    return std::fmod(static_cast<float>(Platform::CScheduler::Current().Time()), cycle);
}

Platform::CSequence MakeScalePulse(Platform::CObject& owner, Platform::CTransform& transform, Platform::vec3 size,
                                   Platform::vec3 startScale, float duration, Platform::EEase ease)
{
    Platform::CSequence sequence = Platform::MakeSequence(owner);
    sequence.Append(Platform::TweenScale(transform, size, duration).SetEase(ease))
        .Append(Platform::TweenScale(transform, startScale, duration).SetEase(ease));
    sequence.SetLoops(-1, Platform::ELoopType::Restart).Pause();
    return sequence;
}

} // namespace Morvik
