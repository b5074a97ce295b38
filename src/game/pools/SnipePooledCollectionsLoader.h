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
class CVfxPool;

/// Fills and warms every pool a mission needs before it starts, with the sound muted, so that the first waves and
/// the first shots are served from the pools instead of loading in the middle of play.
// PENDING: the vehicle pool joins the warm-up once it exists.
class CSnipePooledCollectionsLoader final : public Platform::CLifetimeOwner
{
public:
    /// How many of each are taken and given back.
    static constexpr int InitialPoolsSize = 5;

    CSnipePooledCollectionsLoader(CMissionBundleConverter& bundleConverter, CCharacterModelPool& characterModelPool,
                                  CRagdollPool& ragdollPool, CImpactPool& impactPool, CVfxPool& vfxPool);
    /// The parachute pool is optional: a scene without one plays its missions without canopies. A constructor can
    /// only take what must be bound, so it comes here.
    void Inject(CParachutePool* parachutePool) { _parachutePool = parachutePool; }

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
};

} // namespace Morvik
