#include "engine/widgets/MarkerPulseTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace OrvaneEngine
{

std::optional<Platform::CSequence> CMarkerPulseTweenStrategy::GetTween(const STweenTarget& target)
{
    Platform::CTransform* transform = target.Transform();
    if (!transform)
    {
        return std::nullopt;
    }
    const float cycle = 2.0f * _duration;
    const float phase = cycle > 0 ? std::fmod(static_cast<float>(Platform::CScheduler::Current().Time()), cycle) : 0.0f;
    Platform::CSequence sequence = Platform::MakeSequence(*target.Object);
    sequence.Append(Platform::TweenScale(*transform, _size, _duration).SetEase(_ease))
        .Append(Platform::TweenScale(*transform, Platform::vec3(1), _duration).SetEase(_ease));
    sequence.SetLoops(-1, Platform::ELoopType::Restart).Goto(phase, false);
    return sequence;
}

const std::type_info& CMarkerPulseTweenStrategy::GetTargetType() const
{
    return typeid(Platform::CTransform);
}

REGISTER_COMPONENT(CMarkerPulseTweenStrategy);

} // namespace OrvaneEngine
