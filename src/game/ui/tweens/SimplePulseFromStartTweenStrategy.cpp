/*
 * Takes the endless paused pulse from MakeScalePulse and switches it to unscaled time. No phase is
 * set, so transforms started at different moments pulse out of step.
 */
#include "game/ui/tweens/SimplePulseFromStartTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

CSequence CSimplePulseFromStartTweenStrategy::BuildTween(CObject& owner, CTransform& transform)
{
    CSequence sequence = OrvaneEngine::MakeScalePulse(owner, transform, _size, _startScale, _duration, _ease);
    sequence.SetUnscaled();
    return sequence;
}

REGISTER_COMPONENT(CSimplePulseFromStartTweenStrategy);

} // namespace Morvik
