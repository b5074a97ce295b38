#pragma once

#include "platform/core/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CCharacterModelPool;
class CImpactPool;
class CItemTemplatePool;
class CMissionTargetCollection;
class CParachutePool;
class CRagdollPool;
class CVehicleCollection;
class CVehiclePool;
class CVfxPool;
struct CGameModeDeactivatedSignal;

/// Empties the mission pools when the player leaves gameplay for another mode; one mission straight after another
/// keeps them.
class CMissionCleaner final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CMissionCleaner(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}
    /// The pools of the gameplay scene; a scene without one has nothing of it to empty.
    void Inject(CMissionTargetCollection* targetCollection, CCharacterModelPool* characterModelPool, CRagdollPool* ragdollPool,
                CImpactPool* impactPool, CVfxPool* vfxPool, CParachutePool* parachutePool, CVehicleCollection* vehicleCollection,
                CVehiclePool* vehiclePool, CItemTemplatePool* itemTemplatePool)
    {
        _parachutePool = parachutePool;
        _targetCollection = targetCollection;
        _characterModelPool = characterModelPool;
        _ragdollPool = ragdollPool;
        _impactPool = impactPool;
        _vfxPool = vfxPool;
        _vehicleCollection = vehicleCollection;
        _vehiclePool = vehiclePool;
        _itemTemplatePool = itemTemplatePool;
    }

    void Initialize() override;

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    CMissionTargetCollection* _targetCollection = nullptr;
    CCharacterModelPool* _characterModelPool = nullptr;
    CRagdollPool* _ragdollPool = nullptr;
    CImpactPool* _impactPool = nullptr;
    CVfxPool* _vfxPool = nullptr;
    CParachutePool* _parachutePool = nullptr;
    CVehicleCollection* _vehicleCollection = nullptr;
    CVehiclePool* _vehiclePool = nullptr;
    CItemTemplatePool* _itemTemplatePool = nullptr;
};

} // namespace Morvik
