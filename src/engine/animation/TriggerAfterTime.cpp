#include "engine/animation/TriggerAfterTime.h"

#include "platform/animation/Animator.h"
#include "platform/core/tasks/Scheduler.h"

namespace OrvaneEngine
{

namespace
{

/// Scaled game time: it stands still at time scale 0, which postpones the trigger.
float GameTimeNow()
{
    return static_cast<float>(Platform::CScheduler::Current().Time());
}

} // namespace

void CTriggerAfterTime::OnStateEnter(Platform::CAnimator&, const Platform::SAnimatorStateInfo&, int)
{
    _delay = _delayRange.RandomValue();
    _triggered = false;
    _startTime = GameTimeNow();
}

void CTriggerAfterTime::OnStateUpdate(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo&, int)
{
    if (!_triggered && GameTimeNow() >= _startTime + _delay)
    {
        animator.SetTrigger(_property);
        _triggered = true;
    }
}

REGISTER_ANIMATOR_BEHAVIOUR(CTriggerAfterTime);

} // namespace OrvaneEngine
