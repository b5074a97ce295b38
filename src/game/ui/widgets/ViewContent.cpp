/*
 * Gives access to a view part's canvas group and rectangle, and stops the tweens that target them.
 */
#include "game/ui/widgets/ViewContent.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

Platform::CCanvasGroup& SViewContent::CanvasGroup() const
{
    return *_canvasGroup;
}

Platform::CRectTransform& SViewContent::RectTransform() const
{
    return *_rectTransform;
}

void SViewContent::KillTweens(bool complete) const
{
    auto& runner = Platform::CTweenRunner::Current();
    runner.KillTweensOf(_canvasGroup.Get(), complete);
    // Tweens are found by their target, and scale tweens target the transform, not the rectangle.
    runner.KillTweensOf(&_rectTransform->Transform(), complete);
    runner.KillTweensOf(_rectTransform.Get(), complete);
}

} // namespace Morvik
