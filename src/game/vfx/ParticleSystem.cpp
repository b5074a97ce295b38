/*
 * Simulates short-lived particles on the CPU, from emission to removal. Play starts a run with a
 * burst, and Update then calls Simulate, which emits what the rate owes, moves and ages the
 * particles, removes the expired ones and reports the end of the run. Emitting and being alive are
 * separate: a run ends only when emission is over and the list is empty.
 */
#include "game/vfx/ParticleSystem.h"

#include "engine/random/RandomItemProvider.h"
#include "engine/random/StandardRandom.h"
#include "game/world/Layer.h"
#include "platform/content/Template.h"
#include "platform/core/Scheduler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CParticleSystem);

void CParticleSystem::Play()
{
    _playing = true;
    // Arms the stopped action for this run. Particles left from an earlier run stay in the list
    // and delay it.
    _awaitingStop = true;
    _time = 0.0f;
    _emitDebt = 0.0f;
    Emit(_burstCount);
}

void CParticleSystem::Stop()
{
    // The stopped action still comes later, from the Simulate call that finds the list empty.
    _playing = false;
}

void CParticleSystem::Clear()
{
    _particles.clear();
}

void CParticleSystem::Emit(int count)
{
    Platform::CRandomSource& random = OrvaneEngine::CRandomItemProviderExtension::StandardRandom().Random();
    const Platform::CTransform& transform = Transform();
    const Platform::vec3 origin = transform.Position();
    for (int i = 0; i < count; ++i)
    {
        const float yaw = random.Range(0.0f, 360.0f);
        const float tilt = random.Range(0.0f, _spreadAngle);
        const Platform::vec3 local = Platform::EulerToQuat({tilt, yaw, 0.0f}) * Platform::vec3(0, 0, 1);
        // The cone opens about the object's up axis.
        const Platform::vec3 up = transform.Rotation() * Platform::EulerToQuat({-90.0f, 0.0f, 0.0f}) * local;
        _particles.push_back({origin, up * _speed, random.Range(_startSize.Min, _startSize.Max), 0.0f});
    }
}

void CParticleSystem::Simulate(float deltaTime)
{
    if (_playing)
    {
        _time += deltaTime;
        _emitDebt += _rate * deltaTime;
        const int due = static_cast<int>(_emitDebt);
        // The fraction is carried over, so low rates still emit. At rate 10 and frames of 0.25,
        // the first owes 2.5 and emits 2, the next owes 3 and emits 3.
        _emitDebt -= static_cast<float>(due);
        Emit(due);
        if (_time >= _duration)
        {
            _playing = false;
        }
    }
    const Platform::vec3 gravity(0.0f, -9.81f * _gravity, 0.0f);
    const bool collides = _collides && Platform::CPhysicsWorld::HasCurrent();
    for (SParticle& particle : _particles)
    {
        particle.Age += deltaTime;
        particle.Velocity += gravity * deltaTime;
        const Platform::vec3 step = particle.Velocity * deltaTime;
        const float length = glm::length(step);
        // The length limit keeps the ray's direction from being divided by almost zero.
        if (collides && length > 1e-5f)
        {
            if (auto hit = Platform::CPhysicsWorld::Current().Raycast(particle.Position, step / length, length, CLayerMask::Environment()))
            {
                particle.Position = hit->Point;
                // Expiring the particle leaves its removal to the pass after the loop, as erasing
                // here would break the iteration.
                particle.Age = _lifetime;
                if (_onCollision)
                {
                    // This runs while the list is being walked, so the action must not emit into
                    // or clear this same system.
                    _onCollision(hit->Point, hit->Normal);
                }
                continue;
            }
        }
        particle.Position += step;
    }
    std::erase_if(_particles, [this](const SParticle& particle) { return particle.Age >= _lifetime; });
    if (_awaitingStop && !IsAlive())
    {
        // Disarmed before the call, so the action may call Play and arm the next run.
        _awaitingStop = false;
        if (_onStopped)
        {
            _onStopped();
        }
    }
}

void CParticleSystem::Update()
{
    // A finished run leaves the time above zero, which prevents a restart each frame. OnDisable
    // zeroes it, so enabling the object again plays once more.
    if (_playOnAwake && !_awaitingStop && _particles.empty() && _time == 0.0f)
    {
        Play();
    }
    Simulate(Platform::CScheduler::Current().DeltaTime());
}

void CParticleSystem::OnDisable()
{
    _playing = false;
    // A run cut short by disabling doesn't report that it stopped.
    _awaitingStop = false;
    _particles.clear();
    _time = 0.0f;
}

} // namespace Morvik
