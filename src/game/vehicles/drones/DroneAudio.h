#pragma once

#include "game/shell/audio/AudioEntities.h"

namespace Morvik
{

/// A drone's engine: a looped hum whose pitch climbs with the drone's speed, and the bang it goes out with.
class CDroneAudio final : public C3DAudioEntity
{
public:
    /// Starts the hum at rest pitch; speeds are judged against the drone's top speed.
    void Setup(float maxSpeed);
    void UpdateSpeed(float speed);
    /// Silences the hum and plays the explosion once.
    void DroneExplosiveSound();

    /// The pitch the engine glides to at that speed.
    float PitchFor(float speed) const;

private:
    OrvaneEngine::CAudioClip _droneLoop;
    OrvaneEngine::CAudioClip _explosionSound;
    float _minPitch = 0.85f;
    float _maxPitch = 1.35f;
    /// Seconds a change of pitch takes.
    float _pitchChangeSpeed = 0.3f;
    float _maxSpeed = 1.0f;

    AUTHORED_FIELDS_EXTEND(CDroneAudio, C3DAudioEntity, _droneLoop, _explosionSound, _minPitch, _maxPitch, _pitchChangeSpeed)
};

} // namespace Morvik
