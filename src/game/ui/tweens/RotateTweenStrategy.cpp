#include "game/ui/tweens/RotateTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

std::optional<CSequence> CRotateTweenStrategy::GetTween(const OrvaneEngine::STweenTarget& target)
{
    CTransform* transform = target.Transform();
    if (!transform)
    {
        return std::nullopt;
    }
    CSequence sequence = MakeSequence(*target.Object);
    sequence.Append(
        TweenRotateEuler(*transform, vec3(0, 0, -360), _duration, ERotateMode::FastBeyond360).SetRelative().SetEase(EEase::Linear));
    sequence.SetLoops(-1, ELoopType::Restart).SetUnscaled().Pause();
    return sequence;
}

const std::type_info& CRotateTweenStrategy::GetTargetType() const
{
    return typeid(CTransform);
}

REGISTER_COMPONENT(CRotateTweenStrategy);

} // namespace Morvik
