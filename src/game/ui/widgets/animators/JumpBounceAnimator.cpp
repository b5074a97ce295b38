/*
 * Builds a squash-and-stretch hop as one tween sequence, repeated for the bounce count and, if
 * asked, looped. Play records the scale and position it starts from, and Stop puts the rectangle
 * back to them, so Stop relies on an earlier Play.
 */
#include "game/ui/widgets/animators/JumpBounceAnimator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CJumpBounceAnimator);

CRectTransform& CJumpBounceAnimator::Rect() const
{
    if (auto* own = _rectTransform.Get())
    {
        return *own;
    }
    return CRectTransform::Of(Object());
}

void CJumpBounceAnimator::Play()
{
    auto& rect = Rect();
    auto& transform = rect.Transform();
    _startOriginalScale = transform.LocalScale();
    const vec2 start = rect.AnchoredPosition();
    _startOriginalPosition = vec3(start, 0);
    _runningSequence.Kill();
    _runningSequence = MakeSequence(*this);
    const float d = _bounceDuration;
    const float y0 = start.y;
    const auto anchoredY = [this, &rect](float from, float to, float duration)
    {
        return TweenFloat(*this, from, to, duration,
                          [&rect](float y)
                          {
                              // The position is read again at each step and only y replaced, so a
                              // sideways move made meanwhile is kept.
                              vec2 position = rect.AnchoredPosition();
                              position.y = y;
                              rect.SetAnchoredPosition(position);
                          });
    };
    for (int bounce = 0; bounce < _bounceCount; ++bounce)
    {
        _runningSequence.Append(TweenScale(transform, vec3(1.2f, 0.8f, 1), 0.3f * d).SetEase(EEase::OutQuad));
        _runningSequence.Append(TweenScale(transform, vec3(0.8f, 1.2f, 1), 0.3f * d).SetEase(EEase::InOutQuad));
        // Joined, so the rise runs along with the stretch above: from a start of 10 with a jump
        // height of 40, y goes to 50.
        _runningSequence.Join(anchoredY(y0, y0 + _jumpHeight, 0.3f * d).SetEase(EEase::OutQuad));
        _runningSequence.Append(TweenScale(transform, vec3(1.3f, 0.7f, 1), 0.2f * d).SetEase(EEase::OutSine));
        // Falls back to the recorded height, so repeated bounces do not drift. The fall lasts 0.3
        // of the duration and the squash beside it 0.2, so the squash is complete before the
        // landing.
        _runningSequence.Join(anchoredY(y0 + _jumpHeight, y0, 0.3f * d).SetEase(EEase::InSine));
        _runningSequence.Append(TweenScale(transform, _startOriginalScale, 0.2f * d).SetEase(EEase::InSine));
    }
    if (_isLoop)
    {
        _runningSequence.AppendInterval(_loopInterval);
        // A count of -1 repeats without end, with the interval above as the pause between rounds.
        _runningSequence.SetLoops(-1);
    }
    // A game reset ends the hop with everything else.
    if (_ctsProvider)
    {
        // The callback holds its own copy of the handle, so it ends this run's sequence and not
        // whatever the member refers to later.
        auto sequence = _runningSequence;
        _cancelRegistration = _ctsProvider->Token().Register([sequence]() mutable { sequence.Kill(); });
    }
}

void CJumpBounceAnimator::Stop()
{
    // Killed first, so that no tween writes over the scale and position restored below.
    _runningSequence.Kill(true);
    auto& rect = Rect();
    rect.Transform().SetLocalScale(_startOriginalScale);
    rect.SetAnchoredPosition(vec2(_startOriginalPosition));
}

} // namespace Morvik
