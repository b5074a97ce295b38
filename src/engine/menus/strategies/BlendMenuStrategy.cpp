/*
 * Runs a menu's fade, with or without scaling, by feeding each frame's progress to the chosen
 * animation. Alpha goes to the canvas group on the menu's own object, scale to the root, so
 * Initialize must run before Open or Close.
 */
#include "engine/menus/strategies/BlendMenuStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/menus/strategies/ScaleBlendMenuStrategy.h"

namespace OrvaneEngine
{

using namespace Platform;

void CFadeMenuAnim::Apply(float progress, CCanvasGroup& canvasGroup, CObject& /*root*/) const
{
    canvasGroup.SetAlpha(_alphaAnimCurve.Evaluate(progress));
}

// Hides the base Apply rather than overriding it; the template calls it through the concrete
// TAnim, so no virtual call is needed.
void CScaleFadeMenuAnim::Apply(float progress, CCanvasGroup& canvasGroup, CObject& root) const
{
    CFadeMenuAnim::Apply(progress, canvasGroup, root);
    root.Transform().SetLocalScale(vec3(1) * _scaleAnimCurve.Evaluate(progress));
}

template <class TAnim>
void TFadingMenuStrategy<TAnim>::Initialize(CObject& rootTransform, CObject& menuTransform)
{
    CBaseMenuStrategy::Initialize(rootTransform, menuTransform);
    _canvasGroup = CRef<CCanvasGroup>(menuTransform.GetComponent<CCanvasGroup>());
}

template <class TAnim>
CTask<> TFadingMenuStrategy<TAnim>::ApplyAnim(CCancellationToken token, TAnim anim)
{
    // On real time: a menu opened over a paused game (time scale 0) must still finish, or its input lock would
    // hold the whole UI.
    co_await RunProgress(anim.Duration(), true, [this, &anim](float progress) { Apply(anim, progress); }, token);
    // RunProgress applies nothing when the duration is 0, so this sets the end state.
    Apply(anim, 1);
}

template <class TAnim>
void TFadingMenuStrategy<TAnim>::Apply(const TAnim& anim, float progress)
{
    anim.Apply(progress, *_canvasGroup, *RootTransform);
}

// The template's members are defined in this file, so another TAnim needs its own instantiation
// here.
template class TFadingMenuStrategy<CFadeMenuAnim>;
template class TFadingMenuStrategy<CScaleFadeMenuAnim>;

REGISTER_COMPONENT(CBlendMenuStrategy);
REGISTER_COMPONENT(CScaleBlendMenuStrategy);

} // namespace OrvaneEngine
