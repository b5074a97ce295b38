/*
 * Keeps a list of the ragdolls taken from the pool, so that a return reaches the pool just for
 * those still on it. The signal subscribed to in the constructor sends all of them back.
 */
#include "game/ragdolls/RagdollCollection.h"

#include "engine/events/EventBus.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/ragdolls/Ragdoll.h"

#include <algorithm>

namespace Morvik
{

CRagdollCollection::CRagdollCollection(CRagdollPool& pool, OrvaneEngine::IEventBus& eventBus) : _pool(pool)
{
    eventBus.Subscribe(this, &CRagdollCollection::OnGameModeDeactivated);
}

CRagdoll& CRagdollCollection::Get()
{
    CRagdoll& ragdoll = _pool.Get();
    _inUse.emplace_back(&ragdoll);
    return ragdoll;
}

void CRagdollCollection::Return(CRagdoll& ragdoll)
{
    auto found = std::find_if(_inUse.begin(), _inUse.end(), [&ragdoll](const auto& used) { return used.Get() == &ragdoll; });
    if (found == _inUse.end())
    {
        return;
    }
    _inUse.erase(found);
    _pool.Return(ragdoll);
}

void CRagdollCollection::ReturnAll()
{
    // Return erases from _inUse, which would invalidate a loop running over it, so the loop walks
    // a copy.
    const std::vector<Platform::CRef<CRagdoll>> inUse = _inUse;
    for (const auto& ragdoll : inUse)
    {
        if (ragdoll)
        {
            Return(*ragdoll);
        }
    }
    // Drops the references skipped above because they no longer point at a ragdoll.
    _inUse.clear();
}

void CRagdollCollection::OnGameModeDeactivated(const CGameModeDeactivatedSignal& /*signal*/)
{
    ReturnAll();
}

} // namespace Morvik
