#pragma once

namespace Platform
{
class CParticleSystem;
}

namespace Morvik
{

/// A pool of splash effects that callers borrow and give back.
class ISplashHitParticlesManager
{
public:
    virtual ~ISplashHitParticlesManager() = default;

    /// A splash that is switched off and free to use.
    virtual Platform::CParticleSystem& GetPooledParticle() = 0;
    /// Takes a borrowed splash back.
    virtual void ReturnParticleToPool(Platform::CParticleSystem& particle) = 0;
};

} // namespace Morvik
