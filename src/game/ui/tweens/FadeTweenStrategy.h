#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/widgets/TweenStrategy.h"

namespace Morvik
{

/// Blinks an image: its alpha to the end value and back, endlessly, in step with every image blinking alike.
class CFadeTweenStrategy final : public OrvaneEngine::CTweenStrategy
{
public:
    std::optional<Platform::CSequence> GetTween(const OrvaneEngine::STweenTarget& target) override;
    const std::type_info& GetTargetType() const override;

private:
    float _startAlpha = 1;
    float _endAlpha = 0.3f;
    float _duration = 0.5f;
    Platform::EEase _ease = Platform::EEase::InOutSine;

    AUTHORED_FIELDS(CFadeTweenStrategy, _startAlpha, _endAlpha, _duration, _ease)
};

} // namespace Morvik
