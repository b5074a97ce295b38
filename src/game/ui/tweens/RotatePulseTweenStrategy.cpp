#include "game/ui/tweens/RotatePulseTweenStrategy.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "game/ui/tweens/TweenPhase.h"

namespace Morvik
{

using namespace Platform;

std::optional<CSequence> CRotatePulseTweenStrategy::GetTween(const OrvaneEngine::STweenTarget& target)
{
    CTransform* transform = target.Transform();
    if (!transform)
    {
        return std::nullopt;
    }
    transform->SetLocalScale(_startScale);
    CSequence pulse = MakeSequence(*target.Object);
    pulse.Append(TweenScale(*transform, _size, _pulseDuration).SetEase(_ease))
        .Append(TweenScale(*transform, _startScale, _pulseDuration).SetEase(_ease))
        .SetLoops(LoopCount, ELoopType::Restart);
    CTween spin = TweenRotateEuler(*transform, vec3(0, 0, -360), _rotationDuration, ERotateMode::FastBeyond360)
                      .SetRelative()
                      .SetEase(EEase::Linear)
                      .SetLoops(LoopCount, ELoopType::Restart);
    CSequence sequence = MakeSequence(*target.Object);
    sequence.Insert(0, pulse).Insert(0, spin);
    sequence.SetUnscaled().Pause();
    sequence.Goto(TweenPhaseNow(2 * _pulseDuration), false);
    return sequence;
}

const std::type_info& CRotatePulseTweenStrategy::GetTargetType() const
{
    return typeid(CTransform);
}

REGISTER_COMPONENT(CRotatePulseTweenStrategy);

} // namespace Morvik
