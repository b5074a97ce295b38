/*
 * Lends out splash effects and queues them again when they come back, making a new one from the
 * template only when no live one is waiting. A lent splash is not in the queue, and it is handed
 * over switched off, so the borrower activates it.
 */
#include "game/ui/particles/hits/SplashHitParticlesManager.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

namespace Morvik
{

using namespace Platform;

void CSplashHitParticlesManager::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, CContainer& diContainer)
{
    _instantiator = &instantiator;
    _diContainer = &diContainer;
}

CParticleSystem& CSplashHitParticlesManager::GetPooledParticle()
{
    // A splash destroyed with what it was lent to is skipped.
    while (!_pool.empty() && !_pool.front())
    {
        _pool.pop_front();
    }
    if (_pool.empty())
    {
        auto& splash = _instantiator->Instantiate(*_splashTemplate, &*_splashParticlesParent, _diContainer.Get());
        splash.Object().SetActive(false);
        return splash;
    }
    CParticleSystem& splash = *_pool.front();
    _pool.pop_front();
    splash.Object().SetActive(false);
    return splash;
}

// Return each loan once, or the splash is queued twice. Reparenting detaches it from whatever it
// was lent to.
void CSplashHitParticlesManager::ReturnParticleToPool(CParticleSystem& particle)
{
    particle.Object().SetActive(false);
    particle.Object().SetParent(&*_splashParticlesParent);
    _pool.emplace_back(particle);
}

REGISTER_COMPONENT(CSplashHitParticlesManager);

} // namespace Morvik
