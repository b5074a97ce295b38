/*
 * Simulates short-lived particles on the CPU and draws each as a rotated square. Play, Emit and
 * Update create them through Spawn; Update also ages, moves and removes them, and PopulateMesh
 * turns the survivors into quads. Changes mark the vertices dirty so that the mesh is built again.
 * Particles share one sprite, resolved in Awake.
 */
#include "platform/ui/graphics/UiParticleEmitter.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"

#include <numbers>

namespace Platform
{

CUiParticleEmitter::CUiParticleEmitter()
{
    // Particles decorate; touches go through them.
    SetRaycastTarget(false);
}

void CUiParticleEmitter::Play()
{
    // Restarts the clock and drops any fraction of a particle still owed, but living particles
    // stay and the burst adds to them.
    _playing = true;
    _elapsed = 0;
    _emitDebt = 0;
    Emit(_burst);
}

void CUiParticleEmitter::Stop()
{
    _playing = false;
}

void CUiParticleEmitter::Clear()
{
    _playing = false;
    _particles.clear();
    SetVerticesDirty();
}

void CUiParticleEmitter::Emit(int count)
{
    // With 95 particles alive and a maximum of 100, Emit(20) adds only 5.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i)
    {
        Spawn();
    }
    if (count > 0)
    {
        SetVerticesDirty();
    }
}

// Does not check _maxParticles or mark the vertices dirty; its callers do both.
void CUiParticleEmitter::Spawn()
{
    auto& random = CRandomSource::Global();
    SRect area = RectTransform().Rect();
    // The spread is centred on the direction: 90 with a spread of 30 gives 75 to 105 degrees.
    float angle = (_direction + random.Range(-_spread * 0.5f, _spread * 0.5f)) * std::numbers::pi_v<float> / 180.0f;
    float speed = random.Range(_speed.x, _speed.y);
    SParticle particle;
    particle.Position = area.Min + vec2(random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)) * area.Size;
    particle.Velocity = vec2(std::cos(angle), std::sin(angle)) * speed;
    particle.Age = 0;
    // The floor keeps PopulateMesh from dividing by a zero lifetime.
    particle.Lifetime = std::max(0.01f, random.Range(_lifetime.x, _lifetime.y));
    particle.Size = random.Range(_startSize.x, _startSize.y);
    particle.Rotation = random.Range(0.0f, 360.0f);
    particle.Spin = random.Range(_spin.x, _spin.y);
    _particles.push_back(particle);
}

void CUiParticleEmitter::Awake()
{
    CUiGraphic::Awake();
    if (auto* system = CUiSystem::TryCurrent())
    {
        _spriteRef = _sprite.empty() ? system->Sprites().White() : system->Sprites().Find(_sprite);
        if (!_spriteRef)
        {
            LogError("no sprite named \"{}\" for the particles on {}", _sprite, Object().Name());
        }
    }
}

void CUiParticleEmitter::OnEnable()
{
    CUiGraphic::OnEnable();
    // An emitter still playing when it is enabled again carries on without a restart; one that has
    // ended or was stopped starts over.
    if (_playOnAwake && !_playing)
    {
        Play();
    }
}

void CUiParticleEmitter::Update()
{
    CUiGraphic::Update();
    if (_particles.empty() && !_playing)
    {
        return;
    }
    auto& scheduler = CScheduler::Current();
    float delta = _unscaledTime ? scheduler.UnscaledDeltaTime() : scheduler.DeltaTime();
    if (delta <= 0)
    {
        return;
    }
    for (auto& particle : _particles)
    {
        particle.Age += delta;
        particle.Velocity += _gravity * delta;
        particle.Position += particle.Velocity * delta;
        particle.Rotation += particle.Spin * delta;
    }
    std::erase_if(_particles, [](const SParticle& particle) { return particle.Age >= particle.Lifetime; });
    if (_playing)
    {
        _elapsed += delta;
        // Fractions carry over between frames: a rate of 10 at 0.016 s adds 0.16 a frame, so the
        // seventh frame reaches 1.12, spawns one and keeps 0.12.
        _emitDebt += _rate * delta;
        int due = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(due);
        // Particles refused by the maximum are dropped, since their debt is already paid off
        // above.
        for (int i = 0; i < due && static_cast<int>(_particles.size()) < _maxParticles; ++i)
        {
            Spawn();
        }
        if (!_loop && _elapsed >= _duration)
        {
            _playing = false;
        }
        else if (_loop && _elapsed >= _duration)
        {
            // Subtracting instead of zeroing keeps the overshoot, so 1.02 s into a 1 s loop the
            // next round starts at 0.02.
            _elapsed -= _duration;
            Emit(_burst);
        }
    }
    SetVerticesDirty();
}

void CUiParticleEmitter::PopulateMesh(CUiMesh& mesh)
{
    if (_particles.empty())
    {
        return;
    }
    mesh.UseTexture(_spriteRef ? _spriteRef->Texture() : nullptr);
    vec4 uv = _spriteRef ? _spriteRef->Uv() : vec4(0, 0, 1, 1);
    for (const auto& particle : _particles)
    {
        // Stays below 1, because Update has removed every particle that reached its lifetime.
        float t = particle.Age / particle.Lifetime;
        // A size of 20 with an end scale of 0.5 is 15 at half its life.
        float size = particle.Size * (1.0f + (_endSizeScale - 1.0f) * t);
        SColor color = SColor(glm::mix(vec4(_startColor), vec4(_endColor), t));
        float radians = particle.Rotation * std::numbers::pi_v<float> / 180.0f;
        vec2 right = vec2(std::cos(radians), std::sin(radians)) * (size * 0.5f);
        // The right vector turned a quarter counterclockwise; both are half the size long, so the
        // offsets span a full square.
        vec2 up = vec2(-right.y, right.x);
        SUiVertex corners[4];
        vec2 offsets[4] = {-right - up, -right + up, right + up, right - up};
        vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
        for (int i = 0; i < 4; ++i)
        {
            corners[i].Position = particle.Position + offsets[i];
            corners[i].Uv = uvs[i];
            corners[i].Color = color;
        }
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
}

REGISTER_COMPONENT(CUiParticleEmitter);

} // namespace Platform
