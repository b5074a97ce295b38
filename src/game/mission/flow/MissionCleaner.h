#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CImpactPool;
class CItemTemplatePool;
class CMissionTargetCollection;
class CVfxPool;
class IActorPools;
struct CGameModeDeactivatedSignal;

/// Empties the mission pools when the player leaves gameplay for another mode; one mission straight after another
/// keeps them.
class CMissionCleaner final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CMissionCleaner(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}
    /// The pools of the gameplay scene; a scene without one has nothing of it to empty.
    void Inject(CMissionTargetCollection* targetCollection, IActorPools* actorPools, CImpactPool* impactPool, CVfxPool* vfxPool,
                CItemTemplatePool* itemTemplatePool)
    {
        _targetCollection = targetCollection;
        _actorPools = actorPools;
        _impactPool = impactPool;
        _vfxPool = vfxPool;
        _itemTemplatePool = itemTemplatePool;
    }

    void Initialize() override;

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<CMissionTargetCollection> _targetCollection;
    Platform::CServiceRef<IActorPools> _actorPools;
    Platform::CServiceRef<CImpactPool> _impactPool;
    Platform::CServiceRef<CVfxPool> _vfxPool;
    Platform::CServiceRef<CItemTemplatePool> _itemTemplatePool;
};

} // namespace Morvik
