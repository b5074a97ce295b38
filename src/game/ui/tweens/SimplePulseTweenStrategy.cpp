/*
 * Takes the endless paused pulse from MakeScalePulse, switches it to unscaled time and moves it to
 * the current phase.
 */
#include "game/ui/tweens/SimplePulseTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

CSequence CSimplePulseTweenStrategy::BuildTween(CObject& owner, CTransform& transform)
{
    CSequence sequence = OrvaneEngine::MakeScalePulse(owner, transform, _size, _startScale, _duration, _ease);
    sequence.SetUnscaled();
    // A cycle is one growth and one shrink, so the default 0.5 s duration gives a cycle of 1 s.
    sequence.Goto(OrvaneEngine::TweenPhaseNow(2 * _duration), false);
    return sequence;
}

REGISTER_COMPONENT(CSimplePulseTweenStrategy);

} // namespace Morvik
