/*
 * Builds one tween sequence from four authored moves and keeps it, so that a later call can
 * restart it or jump to its end.
 */
#include "game/ui/blacklist/BlacklistEventMenuAnimator.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CBlacklistEventMenuAnimator);

CRectTransform& SBlacklistMenuAnimationData::AnimatedTransform() const
{
    return *_animatedTransform;
}

void CBlacklistEventMenuAnimator::Play()
{
    // A run still under way is killed first, or two sequences would move the same elements.
    if (_sequence.IsActive())
    {
        _sequence.Kill();
    }
    _sequence = MakeSequence(*this);
    for (const auto* data : {&_headerAnimationData, &_timerAnimationData, &_progressAnimationData, &_contractsAnimationData})
    {
        auto& rect = data->AnimatedTransform();
        // Set at once, since a delayed move would otherwise leave its element at the old place
        // until the delay is over.
        rect.SetAnchoredPosition(data->StartPosition());
        // A delay of 0.2 with the default duration of 0.3 ends the move at 0.5.
        _sequence.Insert(data->Delay(), TweenValue<vec2>(rect, data->StartPosition(), data->EndPosition(), data->Duration(),
                                                         [&rect](vec2 at) { rect.SetAnchoredPosition(at); })
                                            .SetEase(data->EaseType()));
    }
    // The menu may open over a stopped clock.
    _sequence.SetUnscaled();
}

void CBlacklistEventMenuAnimator::FinishImmediately()
{
    if (_sequence.IsActive())
    {
        _sequence.Complete();
    }
}

} // namespace Morvik
