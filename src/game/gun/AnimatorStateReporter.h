#pragma once

#include "platform/animation/AnimatorBehaviour.h"

namespace Morvik
{

class IAnimatorStateReader;

/// Attached to the rifle graph's states: tells the state reader on the animated object which state it entered or left.
class CAnimatorStateReporter final : public Platform::IAnimatorStateBehaviour
{
public:
    void OnStateEnter(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int layer) override;
    void OnStateExit(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int layer) override;

private:
    IAnimatorStateReader* Reader(Platform::CAnimator& animator);

    IAnimatorStateReader* _reader = nullptr;
    bool _searched = false;
};

} // namespace Morvik
