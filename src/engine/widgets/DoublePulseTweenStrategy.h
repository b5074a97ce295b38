#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/widgets/TweenStrategy.h"

namespace OrvaneEngine
{

/// A pause, then two quick pulses to a scale and back to the scale the object had when the animation started.
class CDoublePulseTweenStrategy final : public CTransformTweenStrategy
{
protected:
    Platform::CSequence BuildTween(Platform::CObject& owner, Platform::CTransform& transform) override;

private:
    Platform::vec3 _targetScale{1.15f};
    float _scaleDuration = 0.15f;
    float _delayBetweenScales = 1.0f;
    Platform::EEase _easeType = Platform::DefaultEase;

    AUTHORED_FIELDS(CDoublePulseTweenStrategy, _targetScale, _scaleDuration, _delayBetweenScales, _easeType)
};

} // namespace OrvaneEngine
