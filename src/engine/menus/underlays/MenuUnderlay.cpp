/*
 * Fades one dimming layer in or out through its canvas group, and can instead take its alpha from
 * a layer fading above it. Both blends build their tween in Fade and wait for it in Await, handing
 * the group to the caller's callback on updates so that another layer can follow.
 */
#include "engine/menus/underlays/MenuUnderlay.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/widgets/UiComponentTweenExtensions.h"

namespace OrvaneEngine
{

using namespace Platform;

void CMenuUnderlay::Construct()
{
    _canvasGroup = Object().RequireComponent<CCanvasGroup>();
    _canvasGroup->SetAlpha(0);
}

float CMenuUnderlay::Alpha() const
{
    return _canvasGroup->Alpha();
}

CTask<> CMenuUnderlay::BlendIn(std::function<void(CCanvasGroup&)> onUpdate, CCancellationToken token)
{
    co_await Await(Fade(0, _targetAlpha, std::move(onUpdate)), token);
}

CTask<> CMenuUnderlay::StandardBlendOut(std::function<void(CCanvasGroup&)> onUpdate, CCancellationToken token)
{
    CRef<CCanvasGroup> group = _canvasGroup;
    CTween fade = Fade(_targetAlpha, 0, std::move(onUpdate));
    // Leaves the layer see-through when the fade is cut short. It holds the group, not this layer,
    // and checks it first.
    fade.OnKill(
        [group]
        {
            if (group)
            {
                group->SetAlpha(0);
            }
        });
    co_await Await(fade, token);
}

// Solves f + (1 - f) * b = target for b, so two stacked layers dim like one. With target 0.8 and
// foreground 0.5, b is 0.3 / 0.5 = 0.6.
void CMenuUnderlay::UpdateBackgroundLayerAlpha(float foregroundAlpha)
{
    float covered = _targetAlpha - foregroundAlpha;
    float left = 1.0f - foregroundAlpha;
    _canvasGroup->SetAlpha(covered / left);
}

CTween CMenuUnderlay::Fade(float from, float to, std::function<void(CCanvasGroup&)> onUpdate)
{
    CCanvasGroup& group = *_canvasGroup;
    // Stops an earlier fade before the start alpha is set, so two tweens don't drive the same
    // group.
    CTweenRunner::Current().KillTweensOf(CUiComponentTweenExtensions::TargetKey(&group));
    group.SetAlpha(from);
    CRef<CCanvasGroup> target = group;
    return CUiComponentTweenExtensions::DOFade(group, to, _blendDuration)
        .SetUnscaled(_ignoreTimeScale)
        .OnUpdate(
            [target, onUpdate = std::move(onUpdate)]
            {
                if (target && onUpdate)
                {
                    onUpdate(*target);
                }
            });
}

CTask<> CMenuUnderlay::Await(CTween tween, CCancellationToken token)
{
    // A cancelled token kills the fade, which ends the wait with cancellation.
    auto stop = token.Register([tween]() mutable { tween.Kill(); });
    co_await tween;
}

REGISTER_COMPONENT(CMenuUnderlay);

} // namespace OrvaneEngine
