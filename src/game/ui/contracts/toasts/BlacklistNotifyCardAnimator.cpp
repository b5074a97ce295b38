/*
 * Drives the stamp on the toast: a reset, a short wait, then scale and fade side by side, with a
 * particle burst on its own timer. With the default delay and duration the show takes about 0.6
 * seconds.
 */
#include "game/ui/contracts/toasts/BlacklistNotifyCardAnimator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/UiParticleEmitter.h"

namespace Morvik
{

using namespace Platform;

void CBlacklistNotifyCardAnimator::ResetToInitialState()
{
    _marker->Object().Transform().SetLocalScale(vec3(_markerStartScale));
    _marker->SetAlpha(_markerStartAlpha);
    _markerParticle->Stop();
}

CTask<> CBlacklistNotifyCardAnimator::PlayShowAnimation(CCancellationToken token)
{
    // A replayed stamp may still stand at its end scale and alpha, so it goes back to the start
    // first.
    ResetToInitialState();
    if (_initialDelay > 0)
    {
        co_await DelayUnscaled(_initialDelay);
    }
    // The burst fires part way into the pop, unless the card is put away first.
    PlayParticleLater(_markerDuration * _particleTriggerTimeNormalized).CancelledBy(token).OwnedBy(*this).Forget();
    auto* marker = _marker.Get();
    const auto fade =
        TweenFloat(*this, _markerStartAlpha, _markerEndAlpha, _markerDuration, [marker](float alpha) { marker->SetAlpha(alpha); })
            .SetEase(_markerEase)
            .SetUnscaled();
    co_await TweenScale(marker->Object().Transform(), _markerEndScale, _markerDuration).SetEase(_markerEase).SetUnscaled();
    // Both tweens last equally long, so the fade may have ended already and is awaited just when
    // it still runs.
    if (fade.IsActive())
    {
        co_await fade;
    }
}

CTask<> CBlacklistNotifyCardAnimator::PlayParticleLater(float delay)
{
    if (delay > 0)
    {
        co_await DelayUnscaled(delay);
    }
    _markerParticle->Play();
}

CTask<> CBlacklistNotifyCardAnimator::PlayHideAnimation(CCancellationToken)
{
    co_return;
}

REGISTER_COMPONENT(CBlacklistNotifyCardAnimator);

} // namespace Morvik
