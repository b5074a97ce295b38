#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/widgets/TweenStrategy.h"

#include <vector>

namespace Morvik
{

/// The in-step pulse, advanced in fixed steps of real time rather than once a frame.
class CSimplePulseTweenStrategyFixed final : public OrvaneEngine::CTransformTweenStrategy
{
protected:
    Platform::CSequence BuildTween(Platform::CObject& owner, Platform::CTransform& transform) override;
    void Update() override;

private:
    Platform::vec3 _size = Platform::vec3(1.1f);
    Platform::vec3 _startScale = Platform::vec3(1);
    float _duration = 0.5f;
    Platform::EEase _ease = Platform::EEase::InOutSine;
    std::vector<Platform::CSequence> _sequences;
    float _accumulated = 0;

    AUTHORED_FIELDS(CSimplePulseTweenStrategyFixed, _size, _startScale, _duration, _ease)
};

} // namespace Morvik
