#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <optional>
#include <typeinfo>

namespace Platform
{
class CObject;
class CTransform;
} // namespace Platform

namespace OrvaneEngine
{

/// What a tween strategy animates on a tweener's object: the object's transform, or one of its components.
struct STweenTarget
{
    Platform::CRef<Platform::CObject> Object;
    Platform::CRef<Platform::CComponent> Component;

    bool IsSet() const { return static_cast<bool>(Object); }
    /// The object's transform when the target is a transform; null otherwise or once the object is gone.
    Platform::CTransform* Transform() const;
};

/// An authored recipe for an endless animation that a tweener plays on a component of its own object (a pulse,
/// a spin, a blink). Each call of GetTween builds a new paused, looping sequence; the strategy keeps no state.
class CTweenStrategy : public Platform::CComponent, public virtual OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    /// A new paused, looping sequence for the target, or none when the target is not what the strategy animates.
    virtual std::optional<Platform::CSequence> GetTween(const STweenTarget& target) = 0;
    /// The kind of thing the strategy animates: typeid(CTransform) for the object's transform, else a component class.
    virtual const std::type_info& GetTargetType() const = 0;

    /// The target of this strategy on an object: its transform, or its first component of exactly the target class.
    STweenTarget FindTarget(Platform::CObject& object) const;
};

/// A strategy that animates its object's transform; any other target gets no tween.
class CTransformTweenStrategy : public CTweenStrategy
{
public:
    std::optional<Platform::CSequence> GetTween(const STweenTarget& target) final;
    const std::type_info& GetTargetType() const final;

protected:
    /// A new paused, looping sequence that moves the transform, owned by the target's object.
    virtual Platform::CSequence BuildTween(Platform::CObject& owner, Platform::CTransform& transform) = 0;
};

/// Where a loop of the given cycle stands at the game's scaled time now: a sequence moved there (paused) is in step
/// with every other loop alike, whenever each started.
float TweenPhaseNow(float cycle);

/// A pulse: the transform grows to the size and shrinks back to the rest scale, each way over the duration with the
/// ease, in endless restart loops; made paused.
Platform::CSequence MakeScalePulse(Platform::CObject& owner, Platform::CTransform& transform, Platform::vec3 size, Platform::vec3 rest,
                                   float duration, Platform::EEase ease);

} // namespace OrvaneEngine
