#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/widgets/TweenStrategy.h"

namespace Morvik
{

/// Pulses a transform from its current scale to a size and back to the start scale, each pulse from its own beginning.
class CSimplePulseFromStartTweenStrategy final : public OrvaneEngine::CTransformTweenStrategy
{
protected:
    Platform::CSequence BuildTween(Platform::CObject& owner, Platform::CTransform& transform) override;

private:
    Platform::vec3 _startScale = Platform::vec3(1);
    float _duration = 0.5f;
    Platform::vec3 _size = Platform::vec3(1.1f);
    Platform::EEase _ease = Platform::EEase::InOutSine;

    AUTHORED_FIELDS(CSimplePulseFromStartTweenStrategy, _startScale, _duration, _size, _ease)
};

} // namespace Morvik
