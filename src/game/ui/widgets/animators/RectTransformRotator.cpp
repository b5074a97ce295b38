/*
 * Spins a rectangle with one endless tween that StartRotate replaces and StopRotate kills;
 * Construct has to run first, since it finds the rectangle the tween turns.
 */
#include "game/ui/widgets/animators/RectTransformRotator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CRectTransformRotator);

void CRectTransformRotator::Construct()
{
    _rectTransform = &CRectTransform::Of(Object());
}

void CRectTransformRotator::StartRotate(float duration)
{
    if (duration <= 0)
    {
        duration = _duration;
    }
    // Without this a second start would leave two tweens turning the same rectangle.
    _rotateTween.Kill();
    _rotateTween = TweenRotateEuler(_rectTransform->Transform(), vec3(0, 0, -360), duration, ERotateMode::FastBeyond360)
                       .SetEase(EEase::Linear)
                       .SetUnscaled()
                       .SetLoops(-1, ELoopType::Restart);
}

void CRectTransformRotator::StopRotate()
{
    _rotateTween.Kill(false);
}

} // namespace Morvik
