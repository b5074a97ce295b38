/*
 * Setup restarts the trail, and LateUpdate then records the object's position once per call while
 * emitting. Switching emission off leaves the recorded points to age out by themselves.
 */
#include "game/vfx/VisualTrail.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace Morvik
{

REGISTER_COMPONENT(CVisualTrail);

void CVisualTrail::Setup()
{
    _points.clear();
    for (Platform::CParticleSystem* particles : Object().GetComponentsInChildren<Platform::CParticleSystem>(true))
    {
        // Stopped first, so that SetEmitting starts the particles afresh on a reused trail.
        particles->Stop(true);
    }
    SetEmitting(true);
}

void CVisualTrail::SetEmitting(bool emitting)
{
    _emitting = emitting;
    for (Platform::CParticleSystem* particles : Object().GetComponentsInChildren<Platform::CParticleSystem>(true))
    {
        if (emitting)
        {
            particles->Play();
        }
        else
        {
            particles->Stop();
        }
    }
}

void CVisualTrail::LateUpdate()
{
    const float deltaTime = Platform::CScheduler::Current().DeltaTime();
    for (SPoint& point : _points)
    {
        point.Age += deltaTime;
    }
    // With _time at 0.2 and frames of 0.1 s, a point aged 0.2 stays and goes at 0.3.
    std::erase_if(_points, [this](const SPoint& point) { return point.Age > _time; });
    if (_emitting)
    {
        // Added after the ageing, so a new point starts at age 0.
        _points.push_back({Transform().Position(), 0.0f});
    }
}

} // namespace Morvik
