/*
 * Shows pooled bursts through a gate that limits how often they start. TryShowParticle closes the
 * gate and starts ShowAsync, which borrows a burst, plays it and returns it, while Update counts
 * down and opens the gate again.
 */
#include "game/ui/particles/hits/HitCurrencyParticlesManager.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/ui/particles/hits/HitCurrencyParticle.h"

namespace Morvik
{

using namespace Platform;

void CHitCurrencyParticlesManager::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                          OrvaneEngine::ICtsProvider& ctsProvider)
{
    _instantiator = &instantiator;
    _ctsProvider = &ctsProvider;
}

void CHitCurrencyParticlesManager::Initialize()
{
    _particlePool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _template.Get(), CRef<CObject>(_holder->Object()));
    _template->Object().SetActive(false);
    _canShowParticle = true;
    _currentTime = _showTimeInterval;
}

void CHitCurrencyParticlesManager::TryShowParticle()
{
    if (!_canShowParticle || !_particlePool)
    {
        return;
    }
    // Closed before the task starts, so a second hit in the same frame is turned away.
    _canShowParticle = false;
    ShowAsync().OwnedBy(*this).Forget();
}

CTask<> CHitCurrencyParticlesManager::ShowAsync()
{
    auto& particle = _particlePool->Get<CHitCurrencyParticle>();
    co_await particle.PlayAsync(_ctsProvider->Token());
    _particlePool->Return(particle);
}

void CHitCurrencyParticlesManager::Update()
{
    if (_canShowParticle)
    {
        return;
    }
    // Scaled time: while the game stands still no further burst is allowed.
    _currentTime -= CScheduler::Current().DeltaTime();
    // The countdown restarts in full and overshoot is not carried over: at 0.2 with frames of 0.15
    // it goes to 0.05, then -0.1, opens, and is set back to 0.2.
    if (_currentTime <= 0)
    {
        _canShowParticle = true;
        _currentTime = _showTimeInterval;
    }
}

REGISTER_COMPONENT(CHitCurrencyParticlesManager);

} // namespace Morvik
