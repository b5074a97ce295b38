#pragma once

#include "platform/core/tasks/Task.h"

namespace Morvik
{

class CGamePlayMode;
class CImpactPool;
class CMissionBundleConverter;
class CVfxPool;
class IActorPools;

/// Fills and warms every pool a mission needs before it starts, with the sound muted, so that the first waves and
/// the first shots are served from the pools instead of loading in the middle of play.
class CSnipePooledCollectionsLoader final : public Platform::CLifetimeOwner
{
public:
    /// How many of each are taken and given back.
    static constexpr int InitialPoolsSize = 5;

    CSnipePooledCollectionsLoader(CMissionBundleConverter& bundleConverter, IActorPools& actorPools, CImpactPool& impactPool,
                                  CVfxPool& vfxPool);

    /// Ends when every pool is warm; a failure fails it, after the volume is back.
    Platform::CTask<> TryLoad(const CGamePlayMode& gamePlayMode);

private:
    Platform::CTask<> WarmUp(const CGamePlayMode& gamePlayMode);

    CMissionBundleConverter& _bundleConverter;
    IActorPools& _actorPools;
    CImpactPool& _impactPool;
    CVfxPool& _vfxPool;
};

} // namespace Morvik
