#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/widgets/TweenStrategy.h"

namespace OrvaneEngine
{

/// A pulse locked to the game clock, so that every marker with the same duration pulses in step whenever it started.
class CMarkerPulseTweenStrategy final : public CTransformTweenStrategy
{
protected:
    Platform::CSequence BuildTween(Platform::CObject& owner, Platform::CTransform& transform) override;

private:
    Platform::vec3 _size{1.1f};
    float _duration = 0.5f;
    Platform::EEase _ease = Platform::DefaultEase;

    AUTHORED_FIELDS(CMarkerPulseTweenStrategy, _size, _duration, _ease)
};

} // namespace OrvaneEngine
