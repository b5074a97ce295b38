#include "game/ui/widgets/ViewContent.h"

#include "platform/tween/TweenRunner.h"

namespace Morvik
{

void SViewContent::KillTweens(bool complete) const
{
    auto& runner = Platform::CTweenRunner::Current();
    runner.KillTweensOf(_canvasGroup.Get(), complete);
    runner.KillTweensOf(&_rectTransform->Transform(), complete);
    runner.KillTweensOf(_rectTransform.Get(), complete);
}

} // namespace Morvik
