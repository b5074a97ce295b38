/*
 * Turns camera shake signals from the event bus into a position tween. The power of the running
 * shake is kept as state and decides whether a new signal replaces it or is dropped.
 */
#include "game/camera/CameraShake.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

void CCameraShake::Initialize()
{
    _eventBus->Subscribe(this, &CCameraShake::OnCameraShake);
}

void CCameraShake::OnCameraShake(const CCameraShakeSignal& signal)
{
    // A weaker blast does not cut a stronger one's shake short; an equal or stronger one starts it again.
    if (_currentPowerShake > signal.ModificatorPowerShake)
    {
        return;
    }
    _shake.Kill();
    _currentPowerShake = signal.ModificatorPowerShake;
    // With the default 0.3, a signal of 0.5 gives 0.3 * 1.5 = 0.45 on each axis; a signal of 0
    // still gives 0.3.
    const float strength = _defaultPowerShake * (1.0f + signal.ModificatorPowerShake);
    Platform::CTransform& shaken = _virtualCamera ? _virtualCamera->Transform() : Transform();
    _shake = Platform::TweenShakePosition(
                 shaken, signal.Duration, Platform::vec3(strength),
                 {.Vibrato = _vibrato, .Randomness = 90, .Snapping = false, .FadeOut = true, .Mode = Platform::EShakeRandomness::Harmonic})
                 .OnComplete(
                     [this, &shaken]
                     {
                         // Without this reset, weaker signals would stay shut out after the shake
                         // has ended.
                         _currentPowerShake = 0;
                         shaken.SetLocalPosition(Platform::vec3(0));
                     });
}

REGISTER_COMPONENT(CCameraShake);

} // namespace Morvik
