/*
 * Moves one cell between hidden (transparent and shrunk) and lit (opaque at full scale). ResetView
 * and InterruptAnimation jump to either end after killing running tweens, and Show animates from
 * the current state to the lit one.
 */
#include "game/ui/missionresult/table/MissionCircleProgressCellItem.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

void CMissionCircleProgressCellItem::ResetView()
{
    // Killed first, as a tween still running would overwrite the scale and alpha set below.
    _viewContent.KillTweens(false);
    _viewContent.RectTransform().Object().Transform().SetLocalScale(vec3(StartAnimationScale));
    _viewContent.CanvasGroup().SetAlpha(0);
}

void CMissionCircleProgressCellItem::InterruptAnimation()
{
    _viewContent.KillTweens(false);
    _viewContent.RectTransform().Object().Transform().SetLocalScale(vec3(1));
    _viewContent.CanvasGroup().SetAlpha(1);
}

// Recolouring hides the cell too, so the colour has to be set before Show.
void CMissionCircleProgressCellItem::SetColor(const SColor& color)
{
    _image->SetColor(color);
    ResetView();
}

CTask<> CMissionCircleProgressCellItem::Show(float delay, float duration, CCancellationToken token)
{
    if (delay > 0)
    {
        co_await DelayUnscaled(delay);
    }
    // An interruption during the delay ends here, before a tween can start on a cell already put
    // in its final state.
    token.ThrowIfCancellationRequested();
    auto& group = _viewContent.CanvasGroup();
    auto fade = TweenFade(group, group.Alpha(), 1.0f, 0.12f).SetUnscaled();
    auto scale = TweenScale(_viewContent.RectTransform().Object().Transform(), 1.0f, duration).SetEase(EEase::OutBounce).SetUnscaled();
    // Done as soon as the first of the two is; the other runs on to its end unless the token stops it.
    auto wait = [](CTween tween) -> CTask<> { co_await tween; };
    wait(fade).CancelledBy(token).OwnedBy(*this).Forget();
    wait(scale).CancelledBy(token).OwnedBy(*this).Forget();
    // With a duration of 0.08 s this returns after 0.08 s while the 0.12 s fade is still running;
    // from 0.12 s up, the fade sets the wait.
    co_await DelayUnscaled(std::min(0.12f, duration));
    token.ThrowIfCancellationRequested();
}

REGISTER_COMPONENT(CMissionCircleProgressCellItem);

} // namespace Morvik
