/*
 * A coroutine walks the ring and starts one fade per dot, waiting only the delay between dots, so
 * fades can overlap. Each fade is two tweens, up and then down, tied to its image so that a later
 * lap or a restart can kill them. PlayAnimation resets the ring and starts the walk; StopAnimation
 * ends it.
 */
#include "game/ui/loading/CircleLoadingProgress.h"

#include "platform/content/Template.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

void CCircleLoadingProgress::Awake()
{
    // Without dots the ring would loop without ever waiting.
    if (_images.empty())
    {
        throw std::invalid_argument("a loading ring needs at least one dot image");
    }
}

void CCircleLoadingProgress::PlayAnimation()
{
    _isAnimating = true;
    for (auto& image : _images)
    {
        CTweenRunner::Current().KillTweensOf(image.Get());
        SetAlpha(*image, 0);
    }
    // The previous walk must end before the new one starts, or two would light the dots at once.
    _dotsRoutine.Cancel();
    _dotsRoutine = AnimateDots();
}

void CCircleLoadingProgress::StopAnimation()
{
    _isAnimating = false;
    _dotsRoutine.Cancel();
}

CTask<> CCircleLoadingProgress::AnimateDots()
{
    float half = _fadeDuration / 2;
    while (_isAnimating)
    {
        for (auto& dot : _images)
        {
            CUiImage& image = *dot;
            CTweenRunner::Current().KillTweensOf(&image);
            CUiImage* target = &image;
            // Starting from the present alpha keeps a dot met mid-fade from jumping. With four
            // dots at the default timings a lap takes 0.4 seconds, so a dot is met 0.15 into its
            // 0.25-second fall, near alpha 0.4.
            TweenFloat(image, image.Color().a, 1, half, [target](float alpha) { SetAlpha(*target, alpha); })
                .SetEase(EEase::Linear)
                .SetTarget(target)
                .OnComplete(
                    [target, half]
                    {
                        TweenFloat(*target, target->Color().a, 0, half, [target](float alpha) { SetAlpha(*target, alpha); })
                            .SetEase(EEase::Linear)
                            .SetTarget(target);
                    });
            co_await Delay(_delayBetweenDots);
        }
    }
}

void CCircleLoadingProgress::SetAlpha(CUiImage& image, float alpha)
{
    image.SetColor(image.Color().WithAlpha(alpha));
}

REGISTER_COMPONENT(CCircleLoadingProgress);

} // namespace Morvik
