#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHandle.h"
#include "game/hits/EImpactId.h"

namespace Morvik
{

class CImpactCollection;

/// The sound of an impact, played from where it struck.
class CImpactAudio final : public Platform::CComponent
{
public:
    void PlaySound();

private:
    Platform::COptionalRef<OrvaneEngine::CAudioHandle> _audioHandle;
    OrvaneEngine::CAudioClip _impactAudio;

    AUTHORED_FIELDS(CImpactAudio, _audioHandle, _impactAudio)
};

/// The mark a bullet leaves where it strikes: a hole, a puff, sparks, splinters or blood, with a sound.
class CImpact : public Platform::CComponent
{
public:
    void Initialize(CImpactCollection& collection);
    bool IsInitialized() const { return _isInitialized; }

    /// Stands at the point with its up axis along the surface's normal, plays its sound and particles.
    virtual void ShowBulletHole(Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::CTransform* parentTransform);
    /// Scale back to 1, then back to the collection.
    void ReturnToPool();

    Platform::CParticleSystem* Particles() const { return _particles.Get(); }

protected:
    Platform::COptionalRef<Platform::CParticleSystem> _particles;
    Platform::COptionalRef<CImpactAudio> _audioObject;
    Platform::CServiceRef<CImpactCollection> _collection;
    bool _isInitialized = false;

    AUTHORED_FIELDS(CImpact, _particles, _audioObject)
};

/// An impact made of particles; it goes back to its pool once they have stopped.
class CImpactParticle : public CImpact
{
public:
    void ShowBulletHole(Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::CTransform* parentTransform) override;
};

/// A mark that sticks to what was struck for a while (a bullet hole) and moves with it.
class CImpactRender final : public CImpact
{
public:
    void ShowBulletHole(Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::CTransform* parentTransform) override;
    bool IsShowing() const { return _timeLeft > 0.0f; }
    /// One frame of its stay; the frame calls it.
    void Step(float deltaTime);

protected:
    void Update() override;

private:
    float _timeToDespawn = 5.0f;
    float _timeLeft = 0.0f;

    AUTHORED_FIELDS_EXTEND(CImpactRender, CImpact, _timeToDespawn)
};

} // namespace Morvik
