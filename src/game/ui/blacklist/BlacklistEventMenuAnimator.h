#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

/// One element of the blacklist menu's entrance: where it starts, where it comes to rest, and how it gets there.
struct SBlacklistMenuAnimationData
{
    Platform::CRectTransform& AnimatedTransform() const;
    Platform::vec2 StartPosition() const { return _startPosition; }
    Platform::vec2 EndPosition() const { return _endPosition; }
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    Platform::EEase EaseType() const { return _easeType; }

    Platform::CRef<Platform::CRectTransform> _animatedTransform;
    Platform::vec2 _startPosition{0};
    Platform::vec2 _endPosition{0};
    float _duration = 0.3f;
    float _delay = 0;
    Platform::EEase _easeType = Platform::EEase::OutQuad;

    AUTHORED_FIELDS(SBlacklistMenuAnimationData, _animatedTransform, _startPosition, _endPosition, _duration, _delay, _easeType)
};

/// The blacklist menu's entrance: header, timer, reward track and contracts slide in from their start places, each
/// after its own delay, so the moves overlap. A menu closed halfway leaves everything where it belongs.
class CBlacklistEventMenuAnimator final : public Platform::CComponent
{
public:
    void Play();
    /// Puts every element at its end at once, when the entrance still runs.
    void FinishImmediately();
    bool IsPlaying() const { return _sequence.IsActive(); }

private:
    SBlacklistMenuAnimationData _headerAnimationData;
    SBlacklistMenuAnimationData _timerAnimationData;
    SBlacklistMenuAnimationData _progressAnimationData;
    SBlacklistMenuAnimationData _contractsAnimationData;

    Platform::CSequence _sequence;

    AUTHORED_FIELDS(CBlacklistEventMenuAnimator, _headerAnimationData, _timerAnimationData, _progressAnimationData, _contractsAnimationData)
};

} // namespace Morvik
