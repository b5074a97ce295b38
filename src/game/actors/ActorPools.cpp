/*
 * Fills the actors' pools before a mission and empties them afterwards. WarmUp takes instances out
 * of a pool and gives them back, so that they exist before play asks for them, and Dispose
 * releases what the pools hold. Each pool is optional and is checked before use, so a scene that
 * lacks one skips that step.
 */
#include "game/actors/ActorPools.h"

#include "game/characters/CharacterModelPool.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "game/mounts/ParachutePool.h"
#include "game/pools/SnipePooledCollectionsLoader.h"
#include "game/ragdolls/Ragdoll.h"
#include "game/vehicles/spawning/VehicleCollection.h"
#include "game/vehicles/spawning/VehiclePool.h"

#include <set>
#include <vector>

namespace Morvik
{

void CActorPools::WarmUp(const CGamePlayMode& gamePlayMode, const SMissionEntities& entities)
{
    constexpr int count = CSnipePooledCollectionsLoader::InitialPoolsSize;
    if (_characterModelPool)
    {
        // The set drops repeated ids for Prepare. HasPool is still asked below, since an id may
        // have no pool even after that.
        _characterModelPool->Prepare(
            std::set<ServerData::ECharacterModelId>(entities.CharacterModels.begin(), entities.CharacterModels.end()));
        for (ServerData::ECharacterModelId id : entities.CharacterModels)
        {
            if (!_characterModelPool->HasPool(id))
            {
                continue;
            }
            // All instances are taken before the first goes back. Returning each at once could let
            // the next Get hand out the same model, leaving one warm instance instead of count.
            std::vector<CCharacterModel*> taken;
            for (int i = 0; i < count; ++i)
            {
                taken.push_back(&_characterModelPool->Get(id));
            }
            for (CCharacterModel* model : taken)
            {
                _characterModelPool->Return(*model);
            }
        }
    }

    if (_ragdollPool)
    {
        // Same take-all-then-return order as for the character models, but there is a single
        // ragdoll pool, so no ids are involved.
        std::vector<CRagdoll*> taken;
        for (int i = 0; i < count; ++i)
        {
            taken.push_back(&_ragdollPool->Get());
        }
        for (CRagdoll* ragdoll : taken)
        {
            _ragdollPool->Return(*ragdoll);
        }
    }
    if (_parachutePool)
    {
        // Parachutes are sized by the mission and its variant, not by the fixed count used above.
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
}

// The vehicle collection is cleared first, while the pool that supplies vehicles still exists;
// that pool is disposed last.
void CActorPools::Dispose()
{
    if (_vehicleCollection)
    {
        _vehicleCollection->Clear();
    }
    if (_parachutePool)
    {
        _parachutePool->Dispose();
    }
    if (_characterModelPool)
    {
        _characterModelPool->Dispose();
    }
    if (_ragdollPool)
    {
        _ragdollPool->Dispose();
    }
    if (_vehiclePool)
    {
        _vehiclePool->Dispose();
    }
}

} // namespace Morvik
