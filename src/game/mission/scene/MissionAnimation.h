#pragma once

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "data/missions/MissionScriptIds.h"

namespace Morvik
{

/// A scene animation that a level script plays by its id: its animator jumps to the state "Play".
class CMissionAnimation final : public Platform::CComponent
{
public:
    ServerData::EMissionAnimationId AnimationId() const { return _animationId; }
    void Play();

private:
    ServerData::EMissionAnimationId _animationId{};
    Platform::CRef<Platform::CAnimator> _animator;

    AUTHORED_FIELDS(CMissionAnimation, _animationId, _animator)
};

} // namespace Morvik
