#pragma once

#include "platform/core/Task.h"

namespace Morvik
{

class CCharacterModelPool;
class CGamePlayMode;
class CImpactPool;
class CMissionBundleConverter;
class CParachutePool;
class CRagdollPool;
class CVehiclePool;
class CVfxPool;

/// Fills and warms every pool a mission needs before it starts, with the sound muted, so that the first waves and
/// the first shots are served from the pools instead of loading in the middle of play.
class CSnipePooledCollectionsLoader final : public Platform::CLifetimeOwner
{
public:
    /// How many of each are taken and given back.
    static constexpr int InitialPoolsSize = 5;

    CSnipePooledCollectionsLoader(CMissionBundleConverter& bundleConverter, CCharacterModelPool& characterModelPool,
                                  CRagdollPool& ragdollPool, CImpactPool& impactPool, CVfxPool& vfxPool);
    /// The parachute and vehicle pools are optional: a scene without one plays its missions without canopies or
    /// vehicles. A constructor can only take what must be bound, so they come here.
    void Inject(CParachutePool* parachutePool, CVehiclePool* vehiclePool)
    {
        _parachutePool = parachutePool;
        _vehiclePool = vehiclePool;
    }

    /// Ends when every pool is warm; a failure fails it, after the volume is back.
    Platform::CTask<> TryLoad(const CGamePlayMode& gamePlayMode);

private:
    Platform::CTask<> WarmUp(const CGamePlayMode& gamePlayMode);

    CMissionBundleConverter& _bundleConverter;
    CCharacterModelPool& _characterModelPool;
    CRagdollPool& _ragdollPool;
    CImpactPool& _impactPool;
    CVfxPool& _vfxPool;
    CParachutePool* _parachutePool = nullptr;
    CVehiclePool* _vehiclePool = nullptr;
};

} // namespace Morvik
