#pragma once

#include "platform/animation/AnimatorBehaviour.h"

#include <string>

namespace OrvaneEngine
{

/// Picks a random variant for an integer parameter each time its state (or its layer) starts, never the same one
/// twice running unless repetitions are allowed.
class CSetRandomValueOnStart final : public Platform::IAnimatorStateBehaviour
{
public:
    void OnStateEnter(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int layer) override;
    void OnStateMachineEnter(Platform::CAnimator& animator, int layer) override;

    /// The variant the next run would set, from 0 up to the maximum (excluded).
    int GetNextRandomValue() const;

private:
    void Run(Platform::CAnimator& animator);

    std::string _property;
    int _maxValue = 0;
    bool _withoutRepetitions = true;
    int _initialValue = 0;

    AUTHORED_FIELDS(CSetRandomValueOnStart, _property, _maxValue, _withoutRepetitions, _initialValue)
};

} // namespace OrvaneEngine
