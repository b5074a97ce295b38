#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

/// Something on screen that plays a motion and can be stopped.
class IUiAnimator
{
public:
    virtual ~IUiAnimator() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

/// A squash-and-stretch hop of an icon, a few bounces long, repeated after a pause when looping.
class CJumpBounceAnimator final : public Platform::CComponent, public IUiAnimator
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }
    void Play() override;
    /// Ends the hop and puts the icon back as it stood.
    void Stop() override;
    bool IsPlaying() const { return _runningSequence.IsActive(); }

private:
    Platform::CRectTransform& Rect() const;

    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    float _jumpHeight = 50;
    int _bounceCount = 3;
    float _bounceDuration = 0.3f;
    bool _isLoop = false;
    float _loopInterval = 0;

    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CSequence _runningSequence;
    Platform::CCancellationRegistration _cancelRegistration;
    Platform::vec3 _startOriginalScale{1};
    Platform::vec3 _startOriginalPosition{0};

    AUTHORED_FIELDS(CJumpBounceAnimator, _rectTransform, _jumpHeight, _bounceCount, _bounceDuration, _isLoop, _loopInterval)
};

} // namespace Morvik
