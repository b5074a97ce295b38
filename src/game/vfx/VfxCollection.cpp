/*
 * Visuals go out through Get, which records them in _inUse and tells them their collection, so
 * that CVisual::Return can find its way back here. ReturnAll collects what is left when a game
 * mode is deactivated, whichever mode it was.
 */
#include "game/vfx/VfxCollection.h"

#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/pools/PooledObject.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/vfx/VfxPool.h"

#include <algorithm>

namespace Morvik
{

void CVisual::Return()
{
    if (_vfxCollection)
    {
        _vfxCollection->Return(*this);
    }
}

CVfxCollection::CVfxCollection(OrvaneEngine::IEventBus& eventBus, CVfxPool& pool) : _eventBus(eventBus), _pool(pool)
{
    _eventBus.Subscribe(this, &CVfxCollection::OnGameModeDeactivated);
}

CVisual& CVfxCollection::Get(EVfxId id)
{
    CVisual& vfx = _pool.Get(id);
    _inUse.emplace_back(&vfx);
    vfx.SetCollection(*this);
    return vfx;
}

void CVfxCollection::Return(CVisual& vfx)
{
    auto found = std::find_if(_inUse.begin(), _inUse.end(), [&vfx](const auto& used) { return used.Get() == &vfx; });
    if (found == _inUse.end())
    {
        return;
    }
    // Erasing comes before the pool return, so a Return made again during the visual's clean-up
    // finds nothing and stops.
    _inUse.erase(found);
    // A visual without a pool is just dropped from the list.
    if (auto* pooled = vfx.Object().GetComponent<OrvaneEngine::CPooledObject>(); pooled && pooled->HasPool())
    {
        pooled->ReturnToPool();
    }
}

void CVfxCollection::ReturnAll()
{
    // Returning runs the visuals' own clean-up, which may ask the collection again: walk a copy.
    const std::vector<Platform::CRef<CVisual>> inUse = _inUse;
    for (const auto& vfx : inUse)
    {
        if (vfx)
        {
            Return(*vfx);
        }
    }
    // Drops the entries whose visual no longer exists, which the loop skipped.
    _inUse.clear();
}

void CVfxCollection::OnGameModeDeactivated(const CGameModeDeactivatedSignal& /*signal*/)
{
    ReturnAll();
}

std::vector<EVfxId> CVfxPool::GetAllEffects() const
{
    return Ids();
}

} // namespace Morvik
