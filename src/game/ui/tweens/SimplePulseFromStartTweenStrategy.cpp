#include "game/ui/tweens/SimplePulseFromStartTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "game/ui/tweens/TweenPhase.h"

namespace Morvik
{

using namespace Platform;

std::optional<CSequence> CSimplePulseFromStartTweenStrategy::GetTween(const OrvaneEngine::STweenTarget& target)
{
    CTransform* transform = target.Transform();
    if (!transform)
    {
        return std::nullopt;
    }
    CSequence sequence = MakeScalePulse(*target.Object, *transform, _size, _startScale, _duration, _ease);
    sequence.SetUnscaled();
    return sequence;
}

const std::type_info& CSimplePulseFromStartTweenStrategy::GetTargetType() const
{
    return typeid(CTransform);
}

REGISTER_COMPONENT(CSimplePulseFromStartTweenStrategy);

} // namespace Morvik
