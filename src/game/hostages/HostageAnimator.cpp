/*
 * Passes the rescue state and the bullet time scale on to the animator's parameters. Both are
 * stored first, so the getters answer correctly even when no animator is assigned.
 */
#include "game/hostages/HostageAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CHostageAnimator);

void CHostageAnimator::Initialize()
{
    // Inject has to come before Initialize: without a bus no subscription is made, and the speed
    // stays at 1.
    if (_eventBus)
    {
        _eventBus->Subscribe(this, &CHostageAnimator::OnBulletTimeScaleChange);
    }
}

void CHostageAnimator::SetWaitingResque(bool isWaitingResque)
{
    _isWaitingResque = isWaitingResque;
    if (_animator)
    {
        _animator->SetBool(WaitingRescueParameter, isWaitingResque);
    }
}

void CHostageAnimator::OnBulletTimeScaleChange(const CBulletTimeScaleChangeSignal& signal)
{
    _speed = signal.NewTimeScale;
    if (_animator)
    {
        _animator->SetFloat(SpeedParameter, signal.NewTimeScale);
    }
}

} // namespace Morvik
