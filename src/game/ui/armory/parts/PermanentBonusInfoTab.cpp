/*
 * Slides a tab between its laid-out x and an off-screen x while fading it, or shows and hides it
 * at once. SetVisibleImmediate, SlideInAsync and SlideOutAsync share one tween handle, and each
 * kills the running slide before it sets its own state, so two slides do not write position and
 * alpha together. Awake has to run before the tab is shown, since it records the x that showing
 * returns to.
 */
#include "game/ui/armory/parts/PermanentBonusInfoTab.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPermanentBonusInfoTab);

namespace
{

// Wraps the tween in a task so that CancelledBy can be applied to it; the by-value parameter keeps
// the handle in the coroutine frame.
CTask<> AwaitSlide(CTween slide)
{
    co_await slide;
}

} // namespace

void CPermanentBonusInfoTab::Awake()
{
    // Where the scene lays the tab out is where it stands in view.
    _onscreenX = _target->AnchoredPosition().x;
}

void CPermanentBonusInfoTab::OnDestroy()
{
    _activeTween.Kill();
}

void CPermanentBonusInfoTab::SetX(float x)
{
    _target->SetAnchoredPosition({x, _target->AnchoredPosition().y});
}

void CPermanentBonusInfoTab::SetVisibleImmediate(bool visible)
{
    _activeTween.Kill();
    // The slides also set this before moving, so IsVisible tells where the tab is heading, not
    // whether it has arrived.
    _isVisible = visible;
    Object().SetActive(visible);
    if (visible)
    {
        SetX(_onscreenX);
    }
    _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

CTween CPermanentBonusInfoTab::StartSlide(float x, float alpha, float duration, EEase moveEase, EEase fadeEase)
{
    auto& target = *_target;
    auto& group = *_canvasGroup;
    CSequence slide = MakeSequence(*this);
    // Move and fade run side by side from the present values: a tab stopped at x 250 and alpha 0.5
    // slides out from there to _offscreenX and 0. The setter rereads y at each step, so a vertical
    // change made meanwhile survives.
    slide
        .Append(TweenFloat(*this, target.AnchoredPosition().x, x, duration,
                           [&target](float value) { target.SetAnchoredPosition({value, target.AnchoredPosition().y}); })
                    .SetEase(moveEase))
        .Join(TweenFloat(*this, group.Alpha(), alpha, duration, [&group](float value) { group.SetAlpha(value); }).SetEase(fadeEase));
    _activeTween = slide;
    return slide;
}

CTask<> CPermanentBonusInfoTab::SlideInAsync(float duration, EEase moveEase, EEase fadeEase, CCancellationToken token)
{
    _activeTween.Kill();
    _isVisible = true;
    Object().SetActive(true);
    SetX(_offscreenX);
    _canvasGroup->SetAlpha(0.0f);
    co_await AwaitSlide(StartSlide(_onscreenX, 1.0f, duration, moveEase, fadeEase)).CancelledBy(token);
}

CTask<> CPermanentBonusInfoTab::SlideOutAsync(float duration, EEase moveEase, EEase fadeEase, CCancellationToken token)
{
    _activeTween.Kill();
    _isVisible = false;
    co_await AwaitSlide(StartSlide(_offscreenX, 0.0f, duration, moveEase, fadeEase)).CancelledBy(token);
    // Reached only once the slide has run; a cancelled one leaves the object active.
    Object().SetActive(false);
}

} // namespace Morvik
