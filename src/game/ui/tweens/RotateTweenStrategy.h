#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/widgets/TweenStrategy.h"

namespace Morvik
{

/// Spins a transform about its z axis, endlessly, also while the game stands still.
class CRotateTweenStrategy final : public OrvaneEngine::CTransformTweenStrategy
{
protected:
    Platform::CSequence BuildTween(Platform::CObject& owner, Platform::CTransform& transform) override;

private:
    float _duration = 4;

    AUTHORED_FIELDS(CRotateTweenStrategy, _duration)
};

} // namespace Morvik
