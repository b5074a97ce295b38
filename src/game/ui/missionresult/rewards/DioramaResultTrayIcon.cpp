/*
 * Slides an icon between a hidden and a shown position and makes it the temporary target of the
 * currency particles while it is shown. Initialize hides it, which also records the authored
 * position and scale that later moves are measured from. Show registers the target and starts the
 * slide, and each finished particle then triggers a hit effect and a punch. HideInstant and
 * OnDestroy both stop the tweens and give the target up again.
 */
#include "game/ui/missionresult/rewards/DioramaResultTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "game/ui/particles/UiParticlesManager.h"
#include "game/ui/particles/hits/HitCurrencyParticlesManager.h"

namespace Morvik
{

using namespace Platform;

void CDioramaResultTrayIcon::Inject(CUiParticlesManager* particlesManager)
{
    if (particlesManager)
    {
        _particlesManager = CRef<CUiParticlesManager>(*particlesManager);
    }
}

CRectTransform& CDioramaResultTrayIcon::Rect() const
{
    return CRectTransform::Of(Object());
}

// Without an authored target, particles fly to the icon's own rect, which is then also what the
// punch scales.
CRef<CRectTransform> CDioramaResultTrayIcon::TargetTransform() const
{
    return _targetTransform ? CRef<CRectTransform>(_targetTransform) : CRef<CRectTransform>(Rect());
}

// Records the layout only once, since later calls may find the icon hidden or in mid-slide and
// would take that for its proper place.
void CDioramaResultTrayIcon::RememberBaseTransform()
{
    if (_shownPosition)
    {
        return;
    }
    _shownPosition = Rect().AnchoredPosition();
    _baseScale = TargetTransform()->Transform().LocalScale();
}

// Does nothing when already shown, so a repeated call neither registers the target again nor
// restarts the slide. The slide begins wherever the icon stands.
void CDioramaResultTrayIcon::Show()
{
    if (_isShown)
    {
        return;
    }
    _isShown = true;
    if (_particlesManager)
    {
        _particlesManager->SetTemporaryTarget(*this);
    }
    RememberBaseTransform();
    _slideTween.Kill();
    auto& rect = Rect();
    _slideTween = TweenValue<vec2>(
                      rect, [&rect]() { return rect.AnchoredPosition(); }, [&rect](vec2 position) { rect.SetAnchoredPosition(position); },
                      *_shownPosition, _slideDuration)
                      .SetEase(_slideEase)
                      .SetUnscaled();
}

// Has no early return for a hidden icon, because the first call comes while it is not shown and
// must still move it away.
void CDioramaResultTrayIcon::HideInstant()
{
    _isShown = false;
    _slideTween.Kill();
    _punchTween.Kill();
    if (_particlesManager)
    {
        _particlesManager->ClearTemporaryTarget(*this);
    }
    RememberBaseTransform();
    // The offset is added to the shown position: with (100, 0) and an offset of (-300, 0) the icon
    // waits at (-200, 0).
    Rect().SetAnchoredPosition(*_shownPosition + _hiddenOffset);
    // A punch killed halfway leaves the target enlarged, so the scale is restored by hand.
    TargetTransform()->Transform().SetLocalScale(_baseScale);
}

void CDioramaResultTrayIcon::OnParticleFinished(const OrvaneEngine::SParticleModuleData&)
{
    if (_hitParticlesManager)
    {
        _hitParticlesManager->TryShowParticle();
    }
    TryPunch();
}

// Particles that land during a punch add none of their own, so punches never stack and each one
// starts from the resting scale.
void CDioramaResultTrayIcon::TryPunch()
{
    if (!Object().ActiveInHierarchy() || _punchTween.IsActive())
    {
        return;
    }
    _punchTween =
        TweenPunchScale(TargetTransform()->Transform(), vec3(1) * _hitPunchScale, _hitPunchDuration, {.Vibrato = 0, .Elasticity = 0})
            .SetUnscaled();
}

// The slide's callbacks hold the rect by reference, so the tween must not outlive this component.
void CDioramaResultTrayIcon::OnDestroy()
{
    _slideTween.Kill();
    _punchTween.Kill();
    if (_particlesManager)
    {
        _particlesManager->ClearTemporaryTarget(*this);
    }
}

REGISTER_COMPONENT(CDioramaResultTrayIcon);

} // namespace Morvik
