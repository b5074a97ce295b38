/*
 * Brings the authored elements in as a wave, by giving each a slide and a fade whose shared delay
 * grows with its index. PlayAnimation resets the elements, waits the common delay, starts the
 * tweens and finishes when the last of them has.
 */
#include "game/ui/widgets/animators/ElementsWaveAnimator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CElementsWaveAnimator);

void CElementsWaveAnimator::PrepareAnimation()
{
    for (const auto& element : _elements)
    {
        auto& rect = element.RectTransform();
        rect.SetAnchoredPosition(vec2(rect.AnchoredPosition().x, _startAnimationPosY));
        element.CanvasGroup().SetAlpha(0);
    }
}

void CElementsWaveAnimator::AddNewElement(CCanvasGroup& canvasGroup, CRectTransform& rectTransform)
{
    SViewContent element;
    element._canvasGroup = &canvasGroup;
    element._rectTransform = &rectTransform;
    _currentElements.push_back(element);
}

CTask<> CElementsWaveAnimator::PlayAnimation(CCancellationToken token)
{
    // Comes before the wait, so the elements are already hidden while the delay runs.
    PrepareAnimation();
    co_await DelayUnscaled(_animateDelay);
    // The delay is not given the token, so a cancellation during it takes effect here, before a
    // tween exists.
    token.ThrowIfCancellationRequested();
    std::vector<CTween> tweens;
    for (std::size_t i = 0; i < _elements.size(); ++i)
    {
        auto& rect = _elements[i].RectTransform();
        auto& group = _elements[i].CanvasGroup();
        // With the default timings the third element (i = 2) starts after 0.16 s and ends at 0.51
        // s.
        const float delay = static_cast<float>(i) * _intervalBetweenElements;
        // Read once and written back at each step, so the slide changes the height alone.
        const float x = rect.AnchoredPosition().x;
        tweens.push_back(TweenFloat(*this, _startAnimationPosY, _endAnimationPosY, _animateDuration,
                                    [&rect, x](float y) { rect.SetAnchoredPosition(vec2(x, y)); })
                             .SetDelay(delay)
                             .SetEase(EEase::InOutSine)
                             .SetUnscaled());
        tweens.push_back(TweenFade(group, 0.0f, 1.0f, _animateDuration).SetDelay(delay).SetEase(EEase::InOutSine).SetUnscaled());
    }
    // Kept in a named local so that it lasts until the tweens below have been awaited.
    auto registration = KillTweensOnCancel(token, tweens);
    // The tweens run side by side, so awaiting them in turn takes only as long as the slowest.
    for (const auto& tween : tweens)
    {
        co_await tween;
    }
}

} // namespace Morvik
