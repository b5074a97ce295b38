/*
 * Drives a menu's alpha and its root's scale from the same progress, so both end together.
 */
#include "engine/menus/strategies/ScaleBlendMenuStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace OrvaneEngine
{

using namespace Platform;

void CScaleBlendMenuStrategy::Initialize(CObject& rootTransform, CObject& menuTransform)
{
    CBaseMenuStrategy::Initialize(rootTransform, menuTransform);
    _canvasGroup = CRef<CCanvasGroup>(menuTransform.GetComponent<CCanvasGroup>());
}

// The callback refers to anim, which lives in this coroutine until the awaited run ends.
CTask<> CScaleBlendMenuStrategy::ApplyAnim(CCancellationToken token, CMenuAnim anim)
{
    // On real time, as the fade: a menu over a paused game must finish its animation.
    co_await RunProgress(anim.Duration(), true, [this, &anim](float progress) { Apply(anim, progress); }, token);
    // Needed for a duration of 0, where RunProgress makes no pass.
    Apply(anim, 1);
}

// Halfway through the default close, the scale is 0.975 and the alpha 0.25.
void CScaleBlendMenuStrategy::Apply(const CMenuAnim& anim, float progress)
{
    _canvasGroup->SetAlpha(anim.AlphaAnimCurve().Evaluate(progress));
    RootTransform->Transform().SetLocalScale(vec3(1) * anim.ScaleAnimCurve().Evaluate(progress));
}

REGISTER_COMPONENT(CScaleBlendMenuStrategy);

} // namespace OrvaneEngine
