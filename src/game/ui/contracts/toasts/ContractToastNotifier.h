#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/AdvertAwareComponent.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Platform
{
class CCancellationSource;
class CCancellationToken;
} // namespace Platform

namespace Morvik
{

class IGameModeManager;

/// What the two notifiers of contract toasts share: one toast plays at a time under a cancellation source of its own,
/// which the game's end cancels too, and none starts while an advert plays. A notifier derives from it, passes on its
/// services and says what it does once an advert is over.
class CContractToastNotifier : public CAdvertAwareComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    ~CContractToastNotifier() override;

    /// Subscribes to the adverts' start and end; a notifier subscribes to the rest after this.
    void Initialize() override;

    bool IsShowingCard() const { return _isShowingCard; }

protected:
    void InjectToastServices(IGameModeManager& gameModeManager, OrvaneEngine::IMenuManager& menuManager,
                             OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);

    bool IsMainMenu() const;
    /// Cancels the running toast's source, when there is one that is not cancelled yet.
    void TryCancelRunningNotification();
    /// A new source for the toast about to play, replacing the last one, and its token.
    Platform::CCancellationToken TakeNotificationToken();
    /// Keeps the card on screen that long, in unscaled time.
    Platform::CTask<> HoldCard(float seconds);

    bool _isShowingCard = false;

    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

private:
    std::unique_ptr<Platform::CCancellationSource> _cancellationTokenSource;
};

} // namespace Morvik
