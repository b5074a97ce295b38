#include "game/pools/SnipePooledCollectionsLoader.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Lifetime.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "game/characters/CharacterModelPool.h"
#include "game/impacts/ImpactCollection.h"
#include "game/messages/GameModeData.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "game/mounts/ParachutePool.h"
#include "game/ragdolls/Ragdoll.h"
#include "game/vehicles/spawning/VehiclePool.h"
#include "game/vfx/VfxPool.h"

#include <set>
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
        particles->Object().SetActive(true);
        particles->Emit(1);
    }
}

template <class TPool, class TItem>
void TakeAndGiveBack(TPool& pool)
{
    std::vector<TItem*> taken;
    for (int i = 0; i < CSnipePooledCollectionsLoader::InitialPoolsSize; ++i)
    {
        taken.push_back(&pool.Get());
    }
    for (TItem* item : taken)
    {
        pool.Return(*item);
    }
}

} // namespace Detail

CSnipePooledCollectionsLoader::CSnipePooledCollectionsLoader(CMissionBundleConverter& bundleConverter,
                                                             CCharacterModelPool& characterModelPool, CRagdollPool& ragdollPool,
                                                             CImpactPool& impactPool, CVfxPool& vfxPool)
    : _bundleConverter(bundleConverter),
      _characterModelPool(characterModelPool),
      _ragdollPool(ragdollPool),
      _impactPool(impactPool),
      _vfxPool(vfxPool)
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
    Platform::CScopeGuard restore(
        [audio, volume]
        {
            if (audio)
            {
                audio->SetListenerVolume(volume);
            }
        });
    co_await WarmUp(gamePlayMode);
}

Platform::CTask<> CSnipePooledCollectionsLoader::WarmUp(const CGamePlayMode& gamePlayMode)
{
    const SMissionEntities entities =
        _bundleConverter.GetMissionEntities(gamePlayMode.MissionId().Id(), gamePlayMode.MissionId().VariantId());
    _characterModelPool.Prepare(std::set<ServerData::ECharacterModelId>(entities.CharacterModels.begin(), entities.CharacterModels.end()));

    for (ServerData::ECharacterModelId id : entities.CharacterModels)
    {
        if (!_characterModelPool.HasPool(id))
        {
            continue;
        }
        std::vector<CCharacterModel*> taken;
        for (int i = 0; i < InitialPoolsSize; ++i)
        {
            taken.push_back(&_characterModelPool.Get(id));
        }
        for (CCharacterModel* model : taken)
        {
            _characterModelPool.Return(*model);
        }
    }

    Detail::TakeAndGiveBack<CRagdollPool, CRagdoll>(_ragdollPool);
    if (_parachutePool)
    {
        _parachutePool->Prepare(_bundleConverter.GetParachuteCount(gamePlayMode.MissionId().Id(), gamePlayMode.MissionId().VariantId()));
    }

    if (_vehiclePool)
    {
        _vehiclePool->Prepare(std::set<ServerData::EVehicleId>(entities.Vehicles.begin(), entities.Vehicles.end()));
        // A wave brings a vehicle or two of a kind; one warm copy is enough, and a vehicle model is heavy.
        for (ServerData::EVehicleId id : entities.Vehicles)
        {
            if (_vehiclePool->HasPool(id))
            {
                _vehiclePool->Return(_vehiclePool->Get(id));
            }
        }
    }

    for (EImpactId id : _impactPool.GetAllImpacts())
    {
        std::vector<CImpact*> taken;
        for (int i = 0; i < InitialPoolsSize; ++i)
        {
            taken.push_back(&_impactPool.Get(id));
            Detail::PrepareParticles(*taken.back());
        }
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
