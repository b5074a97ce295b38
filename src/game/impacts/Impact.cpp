/*
 * Shows a single impact effect and ends it. The base ShowBulletHole stands the effect on the
 * surface and starts its sound and particles; the derived kinds add how it ends, by the particles'
 * stop callback or by a countdown. Both endings meet in ReturnToPool, which hands the effect to
 * the collection given in Initialize.
 */
#include "game/impacts/Impact.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "game/impacts/ImpactCollection.h"

#include <glm/gtx/quaternion.hpp>

namespace Morvik
{

REGISTER_COMPONENT(CImpactAudio);
REGISTER_COMPONENT(CImpactParticle);
REGISTER_COMPONENT(CImpactRender);

namespace Detail
{

/// The rotation that turns world up onto a surface normal.
Platform::quat UpToNormal(Platform::vec3 normal)
{
    const float length = glm::length(normal);
    // A near-zero normal has no usable direction, and dividing by its length could give infinities
    // or NaN, so the identity rotation is used instead.
    if (length < 1e-5f)
    {
        return Platform::quat(1, 0, 0, 0);
    }
    return glm::rotation(Platform::Up, normal / length);
}

} // namespace Detail

void CImpactAudio::PlaySound()
{
    if (_audioHandle)
    {
        _audioHandle->Play(_impactAudio, false);
    }
}

void CImpact::Initialize(CImpactCollection& collection)
{
    _collection = &collection;
    _isInitialized = true;
}

void CImpact::ShowBulletHole(Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::CTransform* /*parentTransform*/)
{
    Transform().SetPositionAndRotation(hitPoint, Detail::UpToNormal(hitNormal));
    if (_audioObject)
    {
        _audioObject->PlaySound();
    }
    if (_particles)
    {
        _particles->Object().SetActive(true);
        _particles->Play();
    }
}

void CImpact::ReturnToPool()
{
    // Undoes the scale the collection may have set for the last hit, so the next use starts at 1.
    Transform().SetLocalScale(Platform::vec3(1.0f));
    if (_collection)
    {
        _collection->Return(*this);
    }
}

void CImpactParticle::ShowBulletHole(Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::CTransform* parentTransform)
{
    if (_particles)
    {
        // Set before the base call plays the particles, so the callback is in place whenever they
        // stop.
        _particles->SetStoppedAction([this] { ReturnToPool(); });
    }
    CImpact::ShowBulletHole(hitPoint, hitNormal, parentTransform);
}

void CImpactRender::ShowBulletHole(Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::CTransform* parentTransform)
{
    // The mark moves with what was struck.
    if (parentTransform)
    {
        Object().SetParent(&parentTransform->Object(), true);
    }
    CImpact::ShowBulletHole(hitPoint, hitNormal, parentTransform);
    _timeLeft = _timeToDespawn;
}

void CImpactRender::Step(float deltaTime)
{
    // Zero or less means idle, so a showing ends once: with 5 seconds and frames of 0.5, the tenth
    // step reaches 0 and returns the effect, and later steps stop here.
    if (_timeLeft <= 0.0f)
    {
        return;
    }
    _timeLeft -= deltaTime;
    if (_timeLeft <= 0.0f)
    {
        ReturnToPool();
    }
}

void CImpactRender::Update()
{
    Step(Platform::CScheduler::Current().DeltaTime());
}

} // namespace Morvik
