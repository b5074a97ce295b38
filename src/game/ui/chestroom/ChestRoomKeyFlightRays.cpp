/*
 * Scales and spins its own transform: tweens drive the scale and the speed, while Update turns the
 * current speed into an angle each frame. Reveal, idle pulse and hide share one pair of tween
 * handles, so the running tweens are killed before new ones take over the scale.
 */
#include "game/ui/chestroom/ChestRoomKeyFlightRays.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

#include <vector>

namespace Morvik
{

using namespace Platform;

namespace KeyFlightRaysDetail
{

// Wraps a tween in a task so that WhenAll can wait for two of them together.
CTask<> AwaitTween(CTween tween)
{
    co_await tween;
}

} // namespace KeyFlightRaysDetail

// SetHidden and PlayRevealAsync call this too, before they zero the scale. The flag lets only the
// first call capture, since a later one could record 0 as full size.
void CChestRoomKeyFlightRays::Awake()
{
    if (!_isInitialScaleCaptured)
    {
        _initialScale = Transform().LocalScale();
        _isInitialScaleCaptured = true;
    }
}

void CChestRoomKeyFlightRays::Update()
{
    if (!_isRotating || !CScheduler::HasCurrent())
    {
        return;
    }
    // Clockwise on screen, about the canvas's normal.
    const float degrees = _currentRotationSpeed * CScheduler::Current().DeltaTime();
    // At a speed of 45 and a frame of 0.02 s this turns the rays by 0.9 degrees.
    Transform().SetLocalRotation(Transform().LocalRotation() * glm::angleAxis(glm::radians(-degrees), vec3(0, 0, 1)));
}

void CChestRoomKeyFlightRays::KillTweens()
{
    _scaleTween.Kill();
    _speedTween.Kill();
    _scaleTween = {};
    _speedTween = {};
}

void CChestRoomKeyFlightRays::SetHidden()
{
    Awake();
    KillTweens();
    _isRotating = false;
    Transform().SetLocalScale(vec3(0));
}

CTask<> CChestRoomKeyFlightRays::TweenScaleAndSpeedAsync(vec3 scale, float speed, float duration, EEase ease)
{
    _scaleTween = TweenScale(Transform(), scale, duration).SetEase(ease);
    _speedTween =
        TweenFloat(*this, _currentRotationSpeed, speed, duration, [this](float value) { _currentRotationSpeed = value; }).SetEase(ease);
    std::vector<CTask<>> both;
    both.push_back(KeyFlightRaysDetail::AwaitTween(_scaleTween));
    both.push_back(KeyFlightRaysDetail::AwaitTween(_speedTween));
    co_await WhenAll(std::move(both));
}

CTask<> CChestRoomKeyFlightRays::PlayRevealAsync(CCancellationToken token)
{
    Awake();
    KillTweens();
    Transform().SetLocalScale(vec3(0));
    _currentRotationSpeed = _revealStartRotationSpeed;
    _isRotating = true;
    co_await TweenScaleAndSpeedAsync(_initialScale, _idleRotationSpeed, _revealDuration, _revealEase).CancelledBy(token);
    // Endless, swinging between 1 and 1.08 times full size by default. Keeping it in _scaleTween
    // is what lets KillTweens end it.
    _scaleTween = TweenScale(Transform(), _initialScale * (1 + _idlePulseScaleAmount), _idlePulseDuration)
                      .SetEase(_idlePulseEase)
                      .SetLoops(-1, ELoopType::Yoyo);
}

CTask<> CChestRoomKeyFlightRays::PlayHideAsync(CCancellationToken token)
{
    co_await Delay(_stayDuration);
    // The delay takes no token, so a cancellation during the stay is noticed here, before the idle
    // pulse is touched.
    token.ThrowIfCancellationRequested();
    KillTweens();
    co_await TweenScaleAndSpeedAsync(vec3(0), _hideEndRotationSpeed, _hideDuration, _hideEase).CancelledBy(token);
    _isRotating = false;
}

REGISTER_COMPONENT(CChestRoomKeyFlightRays);

} // namespace Morvik
