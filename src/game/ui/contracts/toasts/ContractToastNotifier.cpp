/*
 * Holds the services and the cancellation source that a toast notifier plays its cards with. A
 * notifier passes its services to InjectToastServices before Initialize, takes a token for the
 * toast it starts, and later cancels through the stored source.
 */
#include "game/ui/contracts/toasts/ContractToastNotifier.h"

#include "platform/core/tasks/Cancellation.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"

namespace Morvik
{

using namespace Platform;

// Defined here because the unique_ptr member needs the complete CCancellationSource to delete it,
// and the header just forward-declares that type.
CContractToastNotifier::~CContractToastNotifier() = default;

void CContractToastNotifier::InjectToastServices(IGameModeManager& gameModeManager, OrvaneEngine::IMenuManager& menuManager,
                                                 OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus)
{
    _gameModeManager = &gameModeManager;
    _menuManager = &menuManager;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
}

void CContractToastNotifier::Initialize()
{
    SubscribeToAdverts(*_eventBus);
}

bool CContractToastNotifier::IsMainMenu() const
{
    return _gameModeManager->IsGameModeActive(EGameMode::MainMenu);
}

void CContractToastNotifier::TryCancelRunningNotification()
{
    // Null until the first toast takes a token.
    if (_cancellationTokenSource && !_cancellationTokenSource->IsCancellationRequested())
    {
        _cancellationTokenSource->Cancel();
    }
}

CCancellationToken CContractToastNotifier::TakeNotificationToken()
{
    // Linked, so the token fires on a cancel of this toast or of the provider's own token.
    _cancellationTokenSource = CCancellationSource::CreateLinked({_ctsProvider->Token()});
    return _cancellationTokenSource->Token();
}

CTask<> CContractToastNotifier::HoldCard(float seconds)
{
    co_await DelayUnscaled(seconds);
}

} // namespace Morvik
