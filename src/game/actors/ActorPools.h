#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/pools/IActorPools.h"

namespace Morvik
{

class CCharacterModelPool;
class CMissionBundleConverter;
class CParachutePool;
class CRagdollPool;
class CVehicleCollection;
class CVehiclePool;

/// The actors' pools of the play-mode scene, as the mission's pool loader and cleaner see them. A scene without one
/// of them has nothing of it to warm or empty.
class CActorPools final : public IActorPools
{
public:
    explicit CActorPools(CMissionBundleConverter& bundleConverter) : _bundleConverter(bundleConverter) {}
    void Inject(CCharacterModelPool* characterModelPool, CRagdollPool* ragdollPool, CParachutePool* parachutePool,
                CVehicleCollection* vehicleCollection, CVehiclePool* vehiclePool)
    {
        _characterModelPool = characterModelPool;
        _ragdollPool = ragdollPool;
        _parachutePool = parachutePool;
        _vehicleCollection = vehicleCollection;
        _vehiclePool = vehiclePool;
    }

    void WarmUp(const CGamePlayMode& gamePlayMode, const SMissionEntities& entities) override;
    void Dispose() override;

private:
    CMissionBundleConverter& _bundleConverter;
    Platform::CServiceRef<CCharacterModelPool> _characterModelPool;
    Platform::CServiceRef<CRagdollPool> _ragdollPool;
    Platform::CServiceRef<CParachutePool> _parachutePool;
    Platform::CServiceRef<CVehicleCollection> _vehicleCollection;
    Platform::CServiceRef<CVehiclePool> _vehiclePool;
};

} // namespace Morvik
