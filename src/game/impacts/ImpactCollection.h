#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/BundledPoolsCollection.h"
#include "game/hits/EImpactId.h"
#include "game/impacts/Impact.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CVfxCollection;
struct CGameModeDeactivatedSignal;
struct CHitImpactSignal;

/// The impact effects by surface, each pool made from its bundled template when first asked.
class CImpactPool final : public OrvaneEngine::CBundledPoolsCollection<EImpactId, CImpact>
{
public:
    /// The configured ids, in list order.
    std::vector<EImpactId> GetAllImpacts() const { return Ids(); }
    /// Where free effects wait.
    const Platform::CRef<Platform::CObject>& PoolParent() const { return DefaultParent(); }
};

/// Places an impact effect wherever a bullet strikes, and takes the effects back.
class CImpactCollection final : public Platform::CLifetimeOwner
{
public:
    CImpactCollection(CImpactPool& pool, CVfxCollection& vfxCollection, OrvaneEngine::IEventBus& eventBus);

    template <class T>
    T& Get(EImpactId id)
    {
        return Platform::Cast<T>(GetImpact(id));
    }
    CImpact& GetImpact(EImpactId id);
    void ShowImpact(const CHitImpactSignal& signal);
    /// The headshot's blood, on the head.
    CImpact& ShowHeadShotImpact(Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::CTransform& parentHitTransform);
    /// Only an effect in use goes back; a second return is ignored.
    void Return(CImpact& impact);
    void Clear();

    std::size_t InUseCount() const { return _inUse.size(); }

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    CImpactPool& _pool;
    CVfxCollection& _vfxCollection;
    bool _disableBloodAndGore = false;
    std::vector<Platform::CRef<CImpact>> _inUse;
};

} // namespace Morvik
