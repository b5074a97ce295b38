/*
 * Builds an endless, paused scale pulse from a single tween.
 */
#include "engine/widgets/PulseTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"

namespace OrvaneEngine
{

Platform::CSequence CPulseTweenStrategy::BuildTween(Platform::CObject& owner, Platform::CTransform& transform)
{
    Platform::CSequence sequence = Platform::MakeSequence(owner);
    sequence.Append(Platform::TweenScale(transform, _size, _duration).SetEase(_ease));
    // Yoyo loops play the tween backwards every second time, which brings the starting scale back
    // without a second tween.
    sequence.SetLoops(-1, Platform::ELoopType::Yoyo).SetUnscaled(_ignoreTimeScale).Pause();
    return sequence;
}

REGISTER_COMPONENT(CPulseTweenStrategy);

} // namespace OrvaneEngine
