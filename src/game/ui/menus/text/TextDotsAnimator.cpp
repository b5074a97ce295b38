#include "game/ui/menus/text/TextDotsAnimator.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

void CTextDotsAnimator::StartAnimation(const std::string& targetText)
{
    _targetText = targetText;
    _sourceText->SetAlignment(EAlignment::Center);
    _sourceText->SetText(targetText);
    _dots = 0;
    _dotsTween.Kill();
    // An empty tween that only keeps time: each loop is one tick.
    _dotsTween = TweenFloat(*this, 0, 1, TickSeconds, [](float) {})
                     .SetEase(EEase::Linear)
                     .SetLoops(-1)
                     .SetUnscaled()
                     .OnStepComplete(
                         [this]
                         {
                             _dots = (_dots + 1) % 4;
                             ShowDots(_dots);
                         });
}

void CTextDotsAnimator::StopAnimation()
{
    _dotsTween.Kill();
}

void CTextDotsAnimator::ShowDots(int count)
{
    // The dots still to come are drawn invisible, so the centred text keeps its width.
    std::string text = _targetText + std::string(static_cast<std::size_t>(count), '.') + "<color=#00000000>" +
                       std::string(static_cast<std::size_t>(3 - count), '.') + "</color>";
    _sourceText->SetText(text);
}

REGISTER_COMPONENT(CTextDotsAnimator);

} // namespace Morvik
