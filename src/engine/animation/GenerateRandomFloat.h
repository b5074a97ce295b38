#pragma once

#include "platform/animation/AnimatorBehaviour.h"
#include "engine/random/RangeValues.h"

#include <string>

namespace OrvaneEngine
{

/// Sets a float parameter of the animator to a random value when its state is entered (and, if asked, when it is
/// left), so that idle and ambient animations of many characters do not run in step.
class CGenerateRandomFloat final : public Platform::IAnimatorStateBehaviour
{
public:
    void OnStateEnter(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int layer) override;
    void OnStateExit(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int layer) override;

    /// Draws only when this entry has not drawn yet.
    void TryTrigger(Platform::CAnimator& animator);

private:
    void Trigger(Platform::CAnimator& animator);

    bool _triggerOnStart = true;
    bool _triggerOnEnd = false;
    std::string _property;
    RangedFloat _Value{1, 2};
    bool _triggered = false;

    AUTHORED_FIELDS(CGenerateRandomFloat, _triggerOnStart, _triggerOnEnd, _property, _Value, _triggered)
};

} // namespace OrvaneEngine
