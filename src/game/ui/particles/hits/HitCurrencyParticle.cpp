/*
 * Restarts its emitter from empty, then waits out the authored lifetime under the caller's token,
 * so the caller knows when the burst is over.
 */
#include "game/ui/particles/hits/HitCurrencyParticle.h"

#include "platform/content/Template.h"

namespace Morvik
{

namespace HitParticleDetail
{

Platform::CTask<> Wait(double seconds)
{
    co_await Platform::Delay(seconds);
}

} // namespace HitParticleDetail

Platform::CTask<> CHitCurrencyParticle::PlayAsync(Platform::CCancellationToken token)
{
    _particle->Clear();
    _particle->Play();
    co_await HitParticleDetail::Wait(_lifetime).CancelledBy(token);
}

REGISTER_COMPONENT(CHitCurrencyParticle);

} // namespace Morvik
