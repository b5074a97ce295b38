/*
 * Declares an authored pulse of the transform's scale, whose settings are read each time a
 * sequence is built.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/widgets/TweenStrategy.h"

namespace OrvaneEngine
{

/// Scales the object to a size and back, endlessly.
class CPulseTweenStrategy final : public CTransformTweenStrategy
{
protected:
    Platform::CSequence BuildTween(Platform::CObject& owner, Platform::CTransform& transform) override;

private:
    Platform::vec3 _size{1.1f};
    // Seconds for one way only; out and back takes twice this, 1 second by default.
    float _duration = 0.5f;
    Platform::EEase _ease = Platform::DefaultEase;
    bool _ignoreTimeScale = false;

    AUTHORED_FIELDS(CPulseTweenStrategy, _size, _duration, _ease, _ignoreTimeScale)
};

} // namespace OrvaneEngine
