#pragma once

#include "platform/content/Fields.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Morvik
{

/// The rays behind a key that a downed drone dropped: they burst out spinning fast, settle into a slow turn with a
/// gentle pulse, and spin up again as they shrink away. Their transform is the rays' image; game time moves them.
class CChestRoomKeyFlightRays final : public Platform::CComponent
{
public:
    /// No rays: tweens ended, no turning, scale 0.
    void SetHidden();
    /// From nothing to full size while the spin slows to its idle speed; the idle pulse then runs on by itself.
    Platform::CTask<> PlayRevealAsync(Platform::CCancellationToken token);
    /// After a short stay, shrinks to nothing while the spin speeds up, then stops turning.
    Platform::CTask<> PlayHideAsync(Platform::CCancellationToken token);

    bool IsRotating() const { return _isRotating; }
    float RotationSpeed() const { return _currentRotationSpeed; }

protected:
    void Awake() override;
    void Update() override;

private:
    void KillTweens();
    Platform::CTask<> TweenScaleAndSpeedAsync(Platform::vec3 scale, float speed, float duration, Platform::EEase ease);

    Platform::EEase _idlePulseEase = Platform::EEase::InOutSine;
    float _idlePulseScaleAmount = 0.08f;
    float _idlePulseDuration = 0.8f;
    float _idleRotationSpeed = 45;
    float _revealStartRotationSpeed = 1500;
    Platform::EEase _revealEase = Platform::EEase::OutSine;
    float _revealDuration = 0.4f;
    float _hideEndRotationSpeed = 1500;
    Platform::EEase _hideEase = Platform::EEase::InSine;
    float _hideDuration = 0.3f;
    float _stayDuration = 0.3f;

    float _currentRotationSpeed = 0;
    Platform::CTween _scaleTween;
    Platform::CTween _speedTween;
    Platform::vec3 _initialScale{1};
    bool _isInitialScaleCaptured = false;
    bool _isRotating = false;

    AUTHORED_FIELDS(CChestRoomKeyFlightRays, _idlePulseEase, _idlePulseScaleAmount, _idlePulseDuration, _idleRotationSpeed,
                    _revealStartRotationSpeed, _revealEase, _revealDuration, _hideEndRotationSpeed, _hideEase, _hideDuration, _stayDuration)
};

} // namespace Morvik
