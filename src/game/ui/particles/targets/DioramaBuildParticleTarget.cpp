/*
 * Registers a landing point with the particles manager at the end of the frame it is initialized
 * in, then answers each landing with an optional hit particle and a scale punch. It keeps no
 * totals, so landings are independent of each other.
 */
#include "game/ui/particles/targets/DioramaBuildParticleTarget.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "game/ui/particles/UiParticlesManager.h"
#include "game/ui/particles/hits/HitCurrencyParticlesManager.h"

namespace Morvik
{

using namespace Platform;

void CDioramaBuildParticleTarget::Initialize()
{
    RegisterNextFrame().OwnedBy(*this).Forget();
}

CTask<> CDioramaBuildParticleTarget::RegisterNextFrame()
{
    co_await EndOfFrame();
    _particlesManager->RegisterTarget(*this);
}

CRef<CRectTransform> CDioramaBuildParticleTarget::TargetTransform() const
{
    // Without an authored target, the component's own rectangle is looked up on each call.
    return _targetTransform ? CRef<CRectTransform>(_targetTransform) : CRef<CRectTransform>(CRectTransform::Of(Object()));
}

void CDioramaBuildParticleTarget::OnParticleFinished(const OrvaneEngine::SParticleModuleData&)
{
    if (_hitCurrencyParticlesManager)
    {
        _hitCurrencyParticlesManager->TryShowParticle();
    }
    // A second punch over a running one would start from an already changed scale, so it is
    // skipped.
    if (IsActiveAndEnabled() && !_punchTween.IsActive())
    {
        _punchTween = TweenPunchScale(TargetTransform()->Transform(), vec3(0.3f, 0.3f, 0), 0.1f, {.Vibrato = 0, .Elasticity = 0});
    }
}

REGISTER_COMPONENT(CDioramaBuildParticleTarget);

} // namespace Morvik
