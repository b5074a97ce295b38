#pragma once

#include "platform/animation/AnimatorBehaviour.h"
#include "engine/random/RangeValues.h"

#include <string>

namespace OrvaneEngine
{

/// Fires a trigger of the animator once, a random while of game time after its state is entered.
class CTriggerAfterTime final : public Platform::IAnimatorStateBehaviour
{
public:
    void OnStateEnter(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int layer) override;

private:
    std::string _property;
    RangedFloat _delayRange{1, 2};
    float _startTime = 0;
    bool _triggered = false;
    float _delay = 0;

    AUTHORED_FIELDS(CTriggerAfterTime, _property, _delayRange, _startTime, _triggered, _delay)
};

} // namespace OrvaneEngine
