/*
 * Warms the pools for a mission while the listener volume is held at zero. TryLoad wraps the work
 * in a guard that restores the volume, and WarmUp does it in order: the actors first, then each
 * impact id, then each effect id. Every id costs one frame, so ten impacts and six effects spread
 * over sixteen frames.
 */
#include "game/pools/SnipePooledCollectionsLoader.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "game/impacts/ImpactCollection.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "game/pools/IActorPools.h"
#include "game/vfx/VfxPool.h"

#include <vector>

namespace Morvik
{

namespace Detail
{

/// Every particle system below an effect, switched on, with one particle out, so its first real use costs nothing new.
void PrepareParticles(Platform::CComponent& effect)
{
    for (Platform::CParticleSystem* particles : effect.Object().GetComponentsInChildren<Platform::CParticleSystem>(true))
    {
        // Switched on before Emit, so that the particle goes out from an active system.
        particles->Object().SetActive(true);
        particles->Emit(1);
    }
}

} // namespace Detail

CSnipePooledCollectionsLoader::CSnipePooledCollectionsLoader(CMissionBundleConverter& bundleConverter, IActorPools& actorPools,
                                                             CImpactPool& impactPool, CVfxPool& vfxPool)
    : _bundleConverter(bundleConverter), _actorPools(actorPools), _impactPool(impactPool), _vfxPool(vfxPool)
{
}

Platform::CTask<> CSnipePooledCollectionsLoader::TryLoad(const CGamePlayMode& gamePlayMode)
{
    Platform::CAudioSystem* audio = Platform::CAudioSystem::Find();
    const float volume = audio ? audio->ListenerVolume() : 1.0f;
    if (audio)
    {
        audio->SetListenerVolume(0.0f);
    }
    // Runs when the coroutine's frame unwinds, so the volume comes back after a failure as well.
    Platform::CScopeGuard restore(
        [audio, volume]
        {
            if (audio)
            {
                audio->SetListenerVolume(volume);
            }
        });
    // Awaited here so that the guard stays alive until the warm-up has ended.
    co_await WarmUp(gamePlayMode);
}

Platform::CTask<> CSnipePooledCollectionsLoader::WarmUp(const CGamePlayMode& gamePlayMode)
{
    const SMissionEntities entities =
        _bundleConverter.GetMissionEntities(gamePlayMode.MissionId().Id(), gamePlayMode.MissionId().VariantId());
    _actorPools.WarmUp(gamePlayMode, entities);

    for (EImpactId id : _impactPool.GetAllImpacts())
    {
        std::vector<CImpact*> taken;
        // All five are held at once; giving each back before the next Get could hand out the same
        // instance five times.
        for (int i = 0; i < InitialPoolsSize; ++i)
        {
            taken.push_back(&_impactPool.Get(id));
            Detail::PrepareParticles(*taken.back());
        }
        // The instances stay out over a frame boundary before they go back, so their particles
        // exist for a frame.
        co_await Platform::NextFrame();
        for (CImpact* impact : taken)
        {
            _impactPool.Return(*impact);
        }
    }

    for (EVfxId id : _vfxPool.GetAllEffects())
    {
        std::vector<CVisual*> taken;
        for (int i = 0; i < InitialPoolsSize; ++i)
        {
            taken.push_back(&_vfxPool.Get(id));
            Detail::PrepareParticles(*taken.back());
        }
        co_await Platform::NextFrame();
        for (CVisual* vfx : taken)
        {
            _vfxPool.Return(*vfx);
        }
    }
}

} // namespace Morvik
