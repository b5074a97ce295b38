#include "game/ui/tweens/SimplePulseTweenStrategy.h"

#include "game/ui/tweens/TweenPhase.h"
#include "platform/content/Template.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

std::optional<CSequence> CSimplePulseTweenStrategy::GetTween(const OrvaneEngine::STweenTarget& target)
{
    CTransform* transform = target.Transform();
    if (!transform)
    {
        return std::nullopt;
    }
    CSequence sequence = MakeSequence(*target.Object);
    sequence.Append(TweenScale(*transform, _size, _duration).SetEase(_ease))
        .Append(TweenScale(*transform, _startScale, _duration).SetEase(_ease));
    sequence.SetLoops(-1, ELoopType::Restart).SetUnscaled().Pause();
    sequence.Goto(TweenPhaseNow(2 * _duration), false);
    return sequence;
}

const std::type_info& CSimplePulseTweenStrategy::GetTargetType() const
{
    return typeid(CTransform);
}

REGISTER_COMPONENT(CSimplePulseTweenStrategy);

} // namespace Morvik
