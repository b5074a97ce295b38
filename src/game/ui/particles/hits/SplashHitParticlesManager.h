#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "game/ui/particles/hits/ISplashHitParticlesManager.h"

#include <deque>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// The splashes of hits, made from one template as they are needed and reused first in, first out.
class CSplashHitParticlesManager final : public Platform::CComponent, public ISplashHitParticlesManager
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, Platform::CContainer& diContainer);

    Platform::CParticleSystem& GetPooledParticle() override;
    void ReturnParticleToPool(Platform::CParticleSystem& particle) override;

    std::size_t FreeCount() const { return _pool.size(); }

private:
    Platform::CRef<Platform::CParticleSystem> _splashTemplate;
    Platform::CRef<Platform::CObject> _splashParticlesParent;

    // Weak: a pooled splash goes with its scene.
    std::deque<Platform::CRef<Platform::CParticleSystem>> _pool;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<Platform::CContainer> _diContainer;

    AUTHORED_FIELDS(CSplashHitParticlesManager, _splashTemplate, _splashParticlesParent)
};

} // namespace Morvik
