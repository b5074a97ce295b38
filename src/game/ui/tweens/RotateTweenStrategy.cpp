/*
 * Turns a transform a full 360 degrees about z per cycle, as an endless paused sequence on
 * unscaled time. Linear easing and a whole relative turn let each restart follow on without a
 * visible jump.
 */
#include "game/ui/tweens/RotateTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

CSequence CRotateTweenStrategy::BuildTween(CObject& owner, CTransform& transform)
{
    CSequence sequence = MakeSequence(owner);
    sequence.Append(
        TweenRotateEuler(transform, vec3(0, 0, -360), _duration, ERotateMode::FastBeyond360).SetRelative().SetEase(EEase::Linear));
    sequence.SetLoops(-1, ELoopType::Restart).SetUnscaled().Pause();
    return sequence;
}

REGISTER_COMPONENT(CRotateTweenStrategy);

} // namespace Morvik
