/*
 * Hides and shrinks the table at once when the menu starts to open, then fades and scales it in
 * from a task kept in _running. Reopening drops the earlier run before starting a new one.
 */
#include "game/ui/menus/animation/MenuTableViewAnimator.h"

#include "platform/content/Template.h"
#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"

namespace Morvik
{

using namespace Platform;

void CMenuTableViewAnimator::OnMenuOpenStart()
{
    PrepareVisualForAnimation();
    _running.Cancel();
    _running = PlayTableAnimation();
}

void CMenuTableViewAnimator::PrepareVisualForAnimation()
{
    // Old tweens are killed without being completed, and before the values are reset, or a running
    // one would write over the starting alpha and scale.
    _tableContent.KillTweens(false);
    _tableContent.CanvasGroup().SetAlpha(0);
    _tableContent.RectTransform().Transform().SetLocalScale(vec3(_startScale));
}

CTask<> CMenuTableViewAnimator::PlayTableAnimation()
{
    // One frame first, so the menu's layout is built before the tweens read it.
    co_await NextFrame();
    CCanvasGroup* group = &_tableContent.CanvasGroup();
    CTween fade = TweenFade(*group, 1, _fadeDuration).SetEase(EEase::InOutSine).SetTarget(group).SetUnscaled();
    CTween scale = TweenScale(_tableContent.RectTransform().Transform(), 1.0f, _scaleDuration).SetEase(EEase::OutBack).SetUnscaled();
    // The game's token stops both where they stand.
    CCancellationToken token = CtsProvider->Token();
    auto registration = KillTweensOnCancel(token, {fade, scale});
    // Both tweens already run side by side, so the waits do not add up: with the default 0.32 and
    // 0.3 seconds the task ends after about 0.32, not 0.62. The registration stays alive in this
    // frame through both waits.
    co_await fade;
    co_await scale;
}

REGISTER_COMPONENT(CMenuTableViewAnimator);

} // namespace Morvik
