/*
 * Turns hit signals into placed effects and keeps track of those on show. GetImpact takes an
 * effect from the pool, links it to this collection on first use and records it in _inUse; Return
 * removes the record and gives the effect back. When a game mode is deactivated, Clear returns
 * whatever is still out.
 */
#include "game/impacts/ImpactCollection.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/pools/PooledObject.h"
#include "game/impacts/BloodImpactParticle.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CImpactPool);

CImpactCollection::CImpactCollection(CImpactPool& pool, CVfxCollection& vfxCollection, OrvaneEngine::IEventBus& eventBus)
    : _pool(pool), _vfxCollection(vfxCollection)
{
    eventBus.Subscribe(this, &CImpactCollection::ShowImpact);
    eventBus.Subscribe(this, &CImpactCollection::OnGameModeDeactivated);
}

CImpact& CImpactCollection::GetImpact(EImpactId id)
{
    CImpact& impact = _pool.Get(id);
    // An effect keeps its link to the collection between uses, so only the first handout has to
    // set it; ReturnToPool needs it to get back here.
    if (!impact.IsInitialized())
    {
        impact.Initialize(*this);
    }
    _inUse.emplace_back(&impact);
    return impact;
}

void CImpactCollection::ShowImpact(const CHitImpactSignal& signal)
{
    Platform::CTransform* parent = signal.ParentHitTransform ? &signal.ParentHitTransform->Transform() : nullptr;
    if (signal.ImpactId != EImpactId::Flesh)
    {
        CImpact& impact = GetImpact(signal.ImpactId);
        impact.ShowBulletHole(signal.HitPoint, signal.HitNormal, parent);
        // Written after ShowBulletHole, which may change the parent, so the signal's scale is the
        // local scale that stands.
        impact.Transform().SetLocalScale(Platform::vec3(signal.ImpactScale));
        return;
    }
    if (_disableBloodAndGore)
    {
        return;
    }
    auto& blood = Get<CBloodImpactParticle>(EImpactId::Flesh);
    blood.Setup(_vfxCollection, false);
    blood.ShowBulletHole(signal.HitPoint, signal.HitNormal, parent);
}

CImpact& CImpactCollection::ShowHeadShotImpact(Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::CTransform& parentHitTransform)
{
    auto& blood = Get<CBloodImpactParticle>(EImpactId::Headshot);
    blood.Object().SetParent(&parentHitTransform.Object(), true);
    blood.Setup(_vfxCollection, false);
    blood.ShowBulletHole(hitPoint, hitNormal, &parentHitTransform);
    return blood;
}

void CImpactCollection::Return(CImpact& impact)
{
    auto found = std::find_if(_inUse.begin(), _inUse.end(), [&impact](const auto& used) { return used.Get() == &impact; });
    // An effect may reach its own ending after Clear has already taken it back. It is no longer
    // listed then, so it is not pooled a second time.
    if (found == _inUse.end())
    {
        return;
    }
    _inUse.erase(found);
    if (const auto& parent = _pool.PoolParent())
    {
        // Detaches the effect from whatever was struck, so it no longer follows that object while
        // it waits.
        impact.Object().SetParent(parent.Get(), true);
    }
    if (auto* pooled = impact.Object().GetComponent<OrvaneEngine::CPooledObject>(); pooled && pooled->HasPool())
    {
        pooled->ReturnToPool();
    }
}

void CImpactCollection::Clear()
{
    // Return erases from _inUse, which would invalidate a loop running over it, so the walk uses a
    // copy.
    const std::vector<Platform::CRef<CImpact>> inUse = _inUse;
    for (const auto& impact : inUse)
    {
        if (impact)
        {
            Return(*impact);
        }
    }
    // Drops the entries the loop skipped because their reference was empty.
    _inUse.clear();
}

void CImpactCollection::OnGameModeDeactivated(const CGameModeDeactivatedSignal& /*signal*/)
{
    Clear();
}

} // namespace Morvik
