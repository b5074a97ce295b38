#pragma once

#include "platform/ui/graphics/UiGraphic.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{

class CSprite;

/// Sparks, confetti and glows inside the UI: particles emitted from the emitter's rectangle and drawn where the
/// emitter stands among its siblings, so elements after it cover them and elements before it lie beneath.
/// Particles live in the emitter's own space and move with it.
class CUiParticleEmitter final : public CUiGraphic
{
public:
    CUiParticleEmitter();

    void Play();
    /// Stops emitting; living particles finish their lives.
    void Stop();
    /// Stops and removes every particle at once.
    void Clear();
    /// Emits a number of particles now.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    /// Whether the particles live on the unscaled clock, which runs on while the game is frozen.
    void SetUnscaled(bool unscaled) { _unscaledTime = unscaled; }
    bool IsRunning() const { return _playing || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void PopulateMesh(CUiMesh& mesh) override;

private:
    struct SParticle
    {
        vec2 Position;
        vec2 Velocity;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float Spin;
    };
    void Spawn();

    std::string _sprite;
    bool _playOnAwake = true;
    bool _loop = true;
    float _duration = 1;
    float _rate = 10;
    int _burst = 0;
    int _maxParticles = 100;
    vec2 _lifetime{0.8f, 1.2f};
    vec2 _speed{100, 200};
    /// Degrees; 90 is straight up.
    float _direction = 90;
    float _spread = 30;
    vec2 _gravity{0};
    vec2 _startSize{16, 24};
    float _endSizeScale = 0.5f;
    SColor _startColor;
    SColor _endColor{1, 1, 1, 0};
    vec2 _spin{0};
    bool _unscaledTime = true;

    std::shared_ptr<const CSprite> _spriteRef;
    std::vector<SParticle> _particles;
    bool _playing = false;
    float _elapsed = 0;
    float _emitDebt = 0;

    AUTHORED_FIELDS_EXTEND(CUiParticleEmitter, CUiGraphic, _sprite, _playOnAwake, _loop, _duration, _rate, _burst, _maxParticles, _lifetime,
                           _speed, _direction, _spread, _gravity, _startSize, _endSizeScale, _startColor, _endColor, _spin, _unscaledTime)
};

} // namespace Platform
