#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CCharacterModelPool;
struct CGameModeDeactivatedSignal;

/// Empties the mission pools when the player leaves gameplay for another mode; one mission straight after another
/// keeps them.
class CMissionCleaner final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CMissionCleaner(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}
    /// The pools of the gameplay scene.
    void Inject(CCharacterModelPool* characterModelPool) { _characterModelPool = characterModelPool; }

    void Initialize() override;

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    CCharacterModelPool* _characterModelPool = nullptr;
};

} // namespace Morvik
