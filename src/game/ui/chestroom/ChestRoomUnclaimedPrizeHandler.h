#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class CUser;
class ILazyStartupQueue;
struct CGameModeActivatedSignal;

/// Hands over a best prize that a visit opened but that was never booked (the game stopped between the last chest
/// and the claim): on the main menu it opens the claim-prize screen for it, once nothing else is showing.
class CChestRoomUnclaimedPrizeHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 5;

    void Inject(CUser& user, ILazyStartupQueue& lazyStartupQueue, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IMenuManager& menuManager);
    void Initialize() override;

    /// Sends the claim request when a prize is owed and no room or claim screen is open; true when it did.
    bool TryOfferUnclaimedPrize();

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    bool _isQueued = false;
};

} // namespace Morvik
