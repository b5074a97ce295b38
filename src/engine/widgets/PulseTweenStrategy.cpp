#include "engine/widgets/PulseTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

namespace OrvaneEngine
{

std::optional<Platform::CSequence> CPulseTweenStrategy::GetTween(const STweenTarget& target)
{
    Platform::CTransform* transform = target.Transform();
    if (!transform)
    {
        return std::nullopt;
    }
    Platform::CSequence sequence = Platform::MakeSequence(*target.Object);
    sequence.Append(Platform::TweenScale(*transform, _size, _duration).SetEase(_ease));
    sequence.SetLoops(-1, Platform::ELoopType::Yoyo).SetUnscaled(_ignoreTimeScale).Pause();
    return sequence;
}

const std::type_info& CPulseTweenStrategy::GetTargetType() const
{
    return typeid(Platform::CTransform);
}

REGISTER_COMPONENT(CPulseTweenStrategy);

} // namespace OrvaneEngine
