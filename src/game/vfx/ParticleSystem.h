#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace Morvik
{

/// A start size drawn between two values for each particle.
struct SParticleSizeRange
{
    float Min = 0.1f;
    float Max = 0.1f;

    friend bool operator==(const SParticleSizeRange&, const SParticleSizeRange&) = default;
};

/// A burst of particles shot out of its object for a while: effects play it, stop it and hear when its last particle
/// is gone. Particles fly from the object's position along its up axis within a cone, fall with gravity and fade.
// PENDING: particles are simulated, not drawn; a renderer for them is to come with the effects' look.
class CParticleSystem final : public Platform::CComponent
{
public:
    struct SParticle
    {
        Platform::vec3 Position{0.0f};
        Platform::vec3 Velocity{0.0f};
        float Size = 0.1f;
        float Age = 0.0f;
    };

    void Play();
    /// Stops emitting; the particles already out live on.
    void Stop();
    /// Emits this many particles at once, playing or not.
    void Emit(int count);
    void Clear();

    bool IsPlaying() const { return _playing; }
    /// Emitting, or with particles still out.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<SParticle>& Particles() const { return _particles; }

    SParticleSizeRange StartSize() const { return _startSize; }
    void SetStartSize(SParticleSizeRange size) { _startSize = size; }
    int BurstCount() const { return _burstCount; }
    void SetBurstCount(int count) { _burstCount = count; }

    /// Where a colliding particle met the level, and the surface's normal there.
    using CCollisionAction = std::function<void(Platform::vec3 point, Platform::vec3 normal)>;
    /// Particles that meet the level on the environment layers end there and report it (blood splashes).
    void SetCollisionAction(CCollisionAction onCollision) { _onCollision = std::move(onCollision); }

    /// Runs once when the system has stopped and its last particle is gone.
    void SetStoppedAction(std::function<void()> onStopped) { _onStopped = std::move(onStopped); }

    /// Moves the particles on; the frame does it with scaled time.
    void Simulate(float deltaTime);

protected:
    void Update() override;
    void OnDisable() override;

private:
    float _duration = 0.3f;
    float _lifetime = 0.6f;
    float _speed = 3.0f;
    float _spreadAngle = 35.0f;
    float _gravity = 1.0f;
    int _burstCount = 10;
    float _rate = 0.0f;
    SParticleSizeRange _startSize;
    Platform::vec4 _color{1, 1, 1, 1};
    bool _playOnAwake = false;
    bool _collides = false;

    std::vector<SParticle> _particles;
    std::function<void()> _onStopped;
    CCollisionAction _onCollision;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    bool _playing = false;
    bool _awaitingStop = false;

    AUTHORED_FIELDS(CParticleSystem, _duration, _lifetime, _speed, _spreadAngle, _gravity, _burstCount, _rate, _color, _playOnAwake,
                    _collides)
};

} // namespace Morvik
