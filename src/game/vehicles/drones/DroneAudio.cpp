/*
 * Plays the drone's loop and turns speed into a pitch between two authored limits.
 */
#include "game/vehicles/drones/DroneAudio.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"

#include <algorithm>

namespace Morvik
{

void CDroneAudio::Setup(float maxSpeed)
{
    _maxSpeed = maxSpeed;
    PlaySound(_droneLoop, true);
    SetPitch(_minPitch, 0.0f);
}

float CDroneAudio::PitchFor(float speed) const
{
    // At top speed 10 and the default pitches, speed 5 gives 0.85 + 0.5 * 0.5 = 1.10; a top speed
    // of zero keeps the minimum.
    const float share = _maxSpeed > 0 ? std::clamp(speed / _maxSpeed, 0.0f, 1.0f) : 0.0f;
    return _minPitch + (_maxPitch - _minPitch) * share;
}

void CDroneAudio::UpdateSpeed(float speed)
{
    SetPitch(PitchFor(speed), _pitchChangeSpeed);
}

void CDroneAudio::DroneExplosiveSound()
{
    StopCurrentSound();
    PlaySound(_explosionSound, false);
}

REGISTER_COMPONENT(CDroneAudio);

} // namespace Morvik
