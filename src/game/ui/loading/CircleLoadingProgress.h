#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiImage.h"

#include <vector>

namespace Morvik
{

/// A ring of dots that light up one after another, endlessly, while something loads. Runs on scaled time, so it
/// stands still when the game is frozen.
class CCircleLoadingProgress final : public Platform::CComponent
{
public:
    void PlayAnimation();
    /// The dots keep their alpha; a fade already started runs to its end.
    void StopAnimation();
    bool IsAnimating() const { return _isAnimating; }
    const std::vector<Platform::CRef<Platform::CUiImage>>& Images() const { return _images; }

protected:
    void Awake() override;

private:
    Platform::CTask<> AnimateDots();
    static void SetAlpha(Platform::CUiImage& image, float alpha);

    float _fadeDuration = 0.5f;
    float _delayBetweenDots = 0.1f;
    std::vector<Platform::CRef<Platform::CUiImage>> _images;
    Platform::CTask<> _dotsRoutine;
    bool _isAnimating = false;

    AUTHORED_FIELDS(CCircleLoadingProgress, _fadeDuration, _delayBetweenDots, _images)
};

} // namespace Morvik
