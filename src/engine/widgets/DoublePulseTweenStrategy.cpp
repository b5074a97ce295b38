#include "engine/widgets/DoublePulseTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

namespace OrvaneEngine
{

std::optional<Platform::CSequence> CDoublePulseTweenStrategy::GetTween(const STweenTarget& target)
{
    Platform::CTransform* transform = target.Transform();
    if (!transform)
    {
        return std::nullopt;
    }
    const Platform::vec3 rest = transform->LocalScale();
    Platform::CSequence sequence = Platform::MakeSequence(*target.Object);
    sequence.AppendInterval(_delayBetweenScales);
    for (int pulse = 0; pulse < 2; ++pulse)
    {
        sequence.Append(Platform::TweenScale(*transform, _targetScale, _scaleDuration).SetEase(_easeType))
            .Append(Platform::TweenScale(*transform, rest, _scaleDuration).SetEase(_easeType));
    }
    sequence.SetLoops(-1, Platform::ELoopType::Restart).Pause();
    return sequence;
}

const std::type_info& CDoublePulseTweenStrategy::GetTargetType() const
{
    return typeid(Platform::CTransform);
}

REGISTER_COMPONENT(CDoublePulseTweenStrategy);

} // namespace OrvaneEngine
