#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "game/vfx/VfxId.h"
#include "game/vfx/Visual.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CVfxPool;
struct CGameModeDeactivatedSignal;

/// Hands out the mission's visual effects and takes them back; everything still out goes back when a game mode ends.
class CVfxCollection final : public Platform::CLifetimeOwner
{
public:
    CVfxCollection(OrvaneEngine::IEventBus& eventBus, CVfxPool& pool);

    CVisual& Get(EVfxId id);
    /// The visual of the id as its own class; throws when the template's visual is another.
    template <class T>
    T& Get(EVfxId id)
    {
        return Platform::Cast<T>(Get(id));
    }
    /// Only a visual in use goes back; a second return is ignored.
    void Return(CVisual& vfx);
    void ReturnAll();

    std::size_t InUseCount() const { return _inUse.size(); }

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    CVfxPool& _pool;
    std::vector<Platform::CRef<CVisual>> _inUse;
};

} // namespace Morvik
