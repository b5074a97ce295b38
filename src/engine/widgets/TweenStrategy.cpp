/*
 * Connects tween strategies to what they animate and supplies shared helpers for pulses.
 * FindTarget turns a strategy's target type into a target on an object, and GetTween later takes
 * that target and has BuildTween make the sequence for a transform. A target that does not fit
 * yields no sequence instead of an error.
 */
#include "engine/widgets/TweenStrategy.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <typeindex>

namespace OrvaneEngine
{

Platform::CTransform* STweenTarget::Transform() const
{
    // A set Component marks a component target, which has no transform to offer.
    return Object && !Component.IsSet() ? &Object->Transform() : nullptr;
}

STweenTarget CTweenStrategy::FindTarget(Platform::CObject& object) const
{
    STweenTarget target;
    const std::type_info& type = GetTargetType();
    if (type == typeid(Platform::CTransform))
    {
        target.Object = &object;
        return target;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        Platform::CComponent& component = object.ComponentAt(i);
        // Compares the exact dynamic type, so a component of a derived class does not match.
        if (std::type_index(typeid(component)) == std::type_index(type))
        {
            target.Object = &object;
            target.Component = &component;
            return target;
        }
    }
    return target;
}

std::optional<Platform::CSequence> CTransformTweenStrategy::GetTween(const STweenTarget& target)
{
    Platform::CTransform* transform = target.Transform();
    if (!transform)
    {
        return std::nullopt;
    }
    return BuildTween(*target.Object, *transform);
}

const std::type_info& CTransformTweenStrategy::GetTargetType() const
{
    return typeid(Platform::CTransform);
}

float TweenPhaseNow(float cycle)
{
    // A zero cycle would make fmod return NaN.
    if (cycle <= 0)
    {
        return 0;
    }
    // At time 7.3 a cycle of 1 gives 0.3.
    return std::fmod(static_cast<float>(Platform::CScheduler::Current().Time()), cycle);
}

Platform::CSequence MakeScalePulse(Platform::CObject& owner, Platform::CTransform& transform, Platform::vec3 size, Platform::vec3 rest,
                                   float duration, Platform::EEase ease)
{
    Platform::CSequence sequence = Platform::MakeSequence(owner);
    sequence.Append(Platform::TweenScale(transform, size, duration).SetEase(ease))
        .Append(Platform::TweenScale(transform, rest, duration).SetEase(ease));
    // Both ways are in the sequence, so it restarts rather than yoyos; one loop lasts twice the
    // duration.
    sequence.SetLoops(-1, Platform::ELoopType::Restart).Pause();
    return sequence;
}

} // namespace OrvaneEngine
