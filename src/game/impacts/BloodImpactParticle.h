#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "game/impacts/Impact.h"
#include "game/vfx/TimedVisual.h"

namespace Morvik
{

class CVfxCollection;

/// Where blood lands, it leaves a splash: each particle of the spread that meets the level starts one.
class CBloodSplashCollision final : public Platform::CComponent
{
public:
    void Setup(CVfxCollection& vfxCollection, int particlesCount, float multiplierSize, SParticleSizeRange bloodSplashSize);
    /// A drop met the level here; the particle system reports it.
    void OnParticleCollision(Platform::vec3 point, Platform::vec3 normal);

private:
    Platform::CRef<Platform::CParticleSystem> _bloodSpread;
    Platform::CServiceRef<CVfxCollection> _vfxCollection;
    SParticleSizeRange _bloodSplashSize;

    AUTHORED_FIELDS(CBloodSplashCollision, _bloodSpread)
};

/// A spray of blood from a hit; a bloody bullet makes more and larger drops.
class CBloodImpactParticle final : public CImpactParticle
{
public:
    void Setup(CVfxCollection& vfxCollection, bool bloodyBullet);

private:
    Platform::CRef<CBloodSplashCollision> _bloodSplashCollision;
    int _particlesBaseCount = 20;
    int _particlesBonusCount = 50;
    float _multiplierSize = 2.0f;
    SParticleSizeRange _baseBloodSplashSize{0.01f, 0.4f};
    SParticleSizeRange _bonusBloodSplashSize{0.04f, 0.8f};

    AUTHORED_FIELDS_EXTEND(CBloodImpactParticle, CImpact, _bloodSplashCollision, _particlesBaseCount, _particlesBonusCount, _multiplierSize)
};

} // namespace Morvik
