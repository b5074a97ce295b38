#include "game/ui/widgets/ProgressBar.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

void CProgressBar::Awake()
{
    SetValue(_value);
}

void CProgressBar::SetValue(float value)
{
    _value = std::clamp(value, 0.0f, 1.0f);
    vec2 anchorMax = _progressBar->AnchorMax();
    // An empty bar keeps a sliver, so its fill's rounded ends still draw.
    anchorMax.x = std::max(_value, 0.001f);
    _progressBar->SetAnchorMax(anchorMax);
}

CTween CProgressBar::DoValue(float newValue, float duration)
{
    return TweenFloat(*this, _value, newValue, duration, [this](float value) { SetValue(value); }).SetUnscaled();
}

REGISTER_COMPONENT(CProgressBar);

} // namespace Morvik
