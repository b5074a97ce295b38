/*
 * Builds an endless, paused blink for an image: alpha runs from the start value to the end value
 * and back, and the sequence is then moved to the phase given by TweenPhaseNow.
 */
#include "game/ui/tweens/FadeTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/UiImage.h"

namespace Morvik
{

using namespace Platform;

std::optional<CSequence> CFadeTweenStrategy::GetTween(const OrvaneEngine::STweenTarget& target)
{
    // A null component fails the cast just as one of another type does, and both give no tween.
    auto* image = dynamic_cast<CUiImage*>(target.Component.Get());
    if (!image)
    {
        return std::nullopt;
    }
    CRef<CUiImage> ref(image);
    auto setAlpha = [ref](float alpha)
    {
        // Tested on each step, so a step after the image has gone does nothing.
        if (ref)
        {
            // The colour is read afresh each time, so a tint changed during the blink is kept.
            SColor color = ref->Color();
            color.a = alpha;
            ref->SetColor(color);
        }
    };
    CSequence sequence = MakeSequence(*target.Object);
    sequence.Append(TweenFloat(*target.Object, _startAlpha, _endAlpha, _duration, setAlpha).SetEase(_ease))
        .Append(TweenFloat(*target.Object, _endAlpha, _startAlpha, _duration, setAlpha).SetEase(_ease));
    sequence.SetLoops(-1, ELoopType::Restart).Pause();
    sequence.Goto(OrvaneEngine::TweenPhaseNow(2 * _duration), false);
    return sequence;
}

const std::type_info& CFadeTweenStrategy::GetTargetType() const
{
    return typeid(CUiImage);
}

REGISTER_COMPONENT(CFadeTweenStrategy);

} // namespace Morvik
