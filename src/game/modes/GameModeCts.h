#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IGameModeManager;
struct CGameModeDeactivatedSignal;

/// The cancellation scope of a game-mode scene: linked to the running game's, and cancelled and replaced when the
/// mode that was current is left, so every task a mode started with it ends with the mode.
class CGameModeCts final : public Platform::CLifetimeOwner,
                           public OrvaneEngine::ICtsProvider,
                           public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Without a manager (a scene whose chain does not reach the base scene) the token is only ever the parent's.
    CGameModeCts(IGameModeManager* gameModeManager, OrvaneEngine::ICtsProvider& parent, OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;

    Platform::CCancellationToken Token() const override { return _modeCts->Token(); }
    std::unique_ptr<Platform::CCancellationSource> GetNewLinkedCts() override;

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    OrvaneEngine::ICtsProvider& _parent;
    OrvaneEngine::IEventBus& _eventBus;
    std::unique_ptr<Platform::CCancellationSource> _modeCts;
};

} // namespace Morvik
