#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/widgets/TweenStrategy.h"

namespace Morvik
{

/// Spins a transform and pulses its scale at once, in step with every transform doing the same, also while the game stands still.
class CRotatePulseTweenStrategy final : public OrvaneEngine::CTransformTweenStrategy
{
public:
    static constexpr int LoopCount = 1'000'000;

protected:
    Platform::CSequence BuildTween(Platform::CObject& owner, Platform::CTransform& transform) override;

private:
    float _rotationDuration = 4;
    float _pulseDuration = 0.6f;
    Platform::vec3 _startScale = Platform::vec3(1);
    Platform::vec3 _size = Platform::vec3(1.1f);
    Platform::EEase _ease = Platform::EEase::InOutSine;

    AUTHORED_FIELDS(CRotatePulseTweenStrategy, _rotationDuration, _pulseDuration, _startScale, _size, _ease)
};

} // namespace Morvik
