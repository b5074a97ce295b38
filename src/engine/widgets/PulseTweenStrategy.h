#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/widgets/TweenStrategy.h"

namespace OrvaneEngine
{

/// Scales the object to a size and back, endlessly.
class CPulseTweenStrategy final : public CTweenStrategy
{
public:
    std::optional<Platform::CSequence> GetTween(const STweenTarget& target) override;
    const std::type_info& GetTargetType() const override;

private:
    Platform::vec3 _size{1.1f};
    float _duration = 0.5f;
    Platform::EEase _ease = Platform::DefaultEase;
    bool _ignoreTimeScale = false;

    AUTHORED_FIELDS(CPulseTweenStrategy, _size, _duration, _ease, _ignoreTimeScale)
};

} // namespace OrvaneEngine
