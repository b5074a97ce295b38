/*
 * Joins a scale pulse and a steady spin in one paused sequence that runs on unscaled time, with
 * both parts inserted at time 0 so that they play side by side.
 */
#include "game/ui/tweens/RotatePulseTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

CSequence CRotatePulseTweenStrategy::BuildTween(CObject& owner, CTransform& transform)
{
    // The first scale tween names only its end value, so the starting scale is set beforehand.
    transform.SetLocalScale(_startScale);
    CSequence pulse = MakeSequence(owner);
    // The loop count is large but finite: a million pulses of 2 * 0.6 s last almost 14 days.
    pulse.Append(TweenScale(transform, _size, _pulseDuration).SetEase(_ease))
        .Append(TweenScale(transform, _startScale, _pulseDuration).SetEase(_ease))
        .SetLoops(LoopCount, ELoopType::Restart);
    CTween spin = TweenRotateEuler(transform, vec3(0, 0, -360), _rotationDuration, ERotateMode::FastBeyond360)
                      .SetRelative()
                      .SetEase(EEase::Linear)
                      .SetLoops(LoopCount, ELoopType::Restart);
    CSequence sequence = MakeSequence(owner);
    sequence.Insert(0, pulse).Insert(0, spin);
    sequence.SetUnscaled().Pause();
    sequence.Goto(OrvaneEngine::TweenPhaseNow(2 * _pulseDuration), false);
    return sequence;
}

REGISTER_COMPONENT(CRotatePulseTweenStrategy);

} // namespace Morvik
