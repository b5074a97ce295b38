/*
 * Opens, moves and closes a bubble by fading its canvas group, with the current fade held in
 * _fadeTween. ShowAt reaches ShowUp at once when the bubble is invisible, or else from the
 * completion of a fade-out; ShowUp places the content before it fades in. Hide fades out and ends
 * in Disable. Construct has to run first, since the fades work on the canvas group it finds.
 */
#include "engine/infoviews/BubbleWindow.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "engine/widgets/UiComponentTweenExtensions.h"

#include <algorithm>

namespace OrvaneEngine
{

using namespace Platform;

void CBubbleWindow::Construct()
{
    _canvasGroup = &Object().RequireComponent<CUiComponentCanvasGroup>();
}

void CBubbleWindow::Initialize()
{
    // With alpha at 0 the first ShowAt skips the fade-out and opens directly.
    _canvasGroup->SetAlpha(0);
    SetEnabled(false);
    Disable();
}

void CBubbleWindow::OnPointerDown(SPointerEventData&)
{
    Hide();
}

CTween CBubbleWindow::Fade(float to, float duration)
{
    // The completion of the running fade is dropped with it, so a Hide cut short by ShowAt no
    // longer disables the bubble.
    KillTween();
    // Real time: bubbles open over a paused game too.
    _fadeTween = CUiComponentTweenExtensions::DOFade(*_canvasGroup, to, duration).SetUnscaled();
    return *_fadeTween;
}

void CBubbleWindow::ShowAt(vec3 pPos, float pOffset)
{
    _canvasGroup->SetInteractable(true);
    if (_canvasGroup->Alpha() > 0)
    {
        // The time shrinks with the alpha left, which keeps the fade's speed even: from alpha 0.5
        // it takes 0.1 s instead of 0.2 s.
        Fade(0, _fadeDuration * _canvasGroup->Alpha()).OnComplete([this, pPos, pOffset] { ShowUp(pPos, pOffset); });
        return;
    }
    ShowUp(pPos, pOffset);
}

void CBubbleWindow::ShowUp(vec3 pPos, float pOffset)
{
    SetEnabled(true);
    // ClampToWindow reads the point back from the holder, so the position has to be set before the
    // call.
    _childContentHolder->Object().Transform().SetPosition(pPos);
    ClampToWindow(pOffset);
    Fade(1, _fadeDuration).OnComplete([this] { _fadeTween.reset(); });
}

void CBubbleWindow::Hide()
{
    if (!IsEnabled())
    {
        return;
    }
    Fade(0, _fadeDuration * _canvasGroup->Alpha()).OnComplete([this] { Disable(); });
}

void CBubbleWindow::Disable()
{
    _canvasGroup->SetInteractable(false);
    _fadeTween.reset();
    SetEnabled(false);
}

void CBubbleWindow::KillTween()
{
    if (_fadeTween)
    {
        // Forgotten first: killing runs no completion, but a handle kept would outlive its tween.
        auto tween = *_fadeTween;
        _fadeTween.reset();
        tween.Kill();
    }
}

void CBubbleWindow::ClampToWindow(float pOffset)
{
    auto* canvas = _childContentHolder->Canvas();
    vec2 screen = canvas ? canvas->CanvasSize() : vec2(1080, 1920);
    SRect safe = canvas ? canvas->SafeArea() : SRect{vec2(0), screen};
    auto& holder = _childContentHolder->Object().Transform();
    vec3 point = holder.Position();
    bool upperHalf = point.y > screen.y / 2;

    auto& arrow = _pinArrow->Object().Transform();
    arrow.SetLocalScale(upperHalf ? vec3(1, -1, 1) : vec3(1));
    float arrowX = std::min(std::max(point.x, 70.0f), safe.Size.x - 65);
    arrow.SetPosition(vec3(arrowX, upperHalf ? point.y - pOffset : point.y + pOffset, point.z));

    float half = _childContentHolder->Rect().Height() * 0.5f * holder.LossyScale().y;
    vec3 placed = point;
    // The holder's y is treated as its middle. With a half height of 200 and an offset of 30, a
    // point at y 500 on a 1920 high canvas puts the middle at 730, and a point at 1500 puts it at
    // 1270.
    placed.y += upperHalf ? -(half + pOffset) : half + pOffset;
    // A middle at 1430 with a half height of 500 would reach 1930 on a 1920 high canvas, so it
    // comes down to 1420.
    if (placed.y + half > screen.y)
    {
        placed.y = screen.y - half;
    }
    else if (placed.y - half < 0)
    {
        placed.y = half;
    }
    float halfWidth = _childContentHolder->Rect().Width() * holder.LossyScale().x * 0.5f;
    placed.x = std::max(placed.x, safe.Min.x + halfWidth);
    // The right edge is applied last, so it wins over the left one when the bubble is wider than
    // the safe area.
    placed.x = std::min(placed.x, safe.Size.x + safe.Min.x - halfWidth);
    holder.SetPosition(placed);
}

REGISTER_COMPONENT(CBubbleWindow);

} // namespace OrvaneEngine
