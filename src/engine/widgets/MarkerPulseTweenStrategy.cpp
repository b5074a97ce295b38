/*
 * Builds a scale pulse around scale 1 and moves it to the clock's phase.
 */
#include "engine/widgets/MarkerPulseTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/tween/Sequence.h"

namespace OrvaneEngine
{

Platform::CSequence CMarkerPulseTweenStrategy::BuildTween(Platform::CObject& owner, Platform::CTransform& transform)
{
    Platform::CSequence sequence = MakeScalePulse(owner, transform, _size, Platform::vec3(1), _duration, _ease);
    // A loop goes out and back, hence twice the duration.
    sequence.Goto(TweenPhaseNow(2 * _duration), false);
    return sequence;
}

REGISTER_COMPONENT(CMarkerPulseTweenStrategy);

} // namespace OrvaneEngine
