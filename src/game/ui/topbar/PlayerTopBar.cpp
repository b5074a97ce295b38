#include "game/ui/topbar/PlayerTopBar.h"
#include "platform/content/Template.h"

#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

void CPlayerTopBar::SetVisibleAnimated(bool visible, float delay, float duration)
{
    if (_locked)
    {
        return;
    }
    _visible = visible;
    float target = visible ? 1.0f : 0.0f;
    _canvasGroup->SetBlocksRaycasts(visible);
    if (duration <= 0 && delay <= 0)
    {
        _canvasGroup->SetAlpha(target);
        return;
    }
    TweenFloat(*this, _canvasGroup->Alpha(), target, duration, [this](float alpha) { _canvasGroup->SetAlpha(alpha); })
        .SetDelay(delay)
        .SetUnscaled();
}

REGISTER_COMPONENT(CPlayerTopBar);

} // namespace Morvik
