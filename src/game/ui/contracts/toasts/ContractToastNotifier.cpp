#include "game/ui/contracts/toasts/ContractToastNotifier.h"

#include "platform/core/tasks/Cancellation.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "services/ads/AdSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"

namespace Morvik
{

using namespace Platform;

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
    _eventBus->Subscribe(this, &CContractToastNotifier::OnAdStarted);
    _eventBus->Subscribe(this, &CContractToastNotifier::OnAdSucceeded);
    _eventBus->Subscribe(this, &CContractToastNotifier::OnAdFailed);
}

bool CContractToastNotifier::IsMainMenu() const
{
    return _gameModeManager->IsGameModeActive(EGameMode::MainMenu);
}

void CContractToastNotifier::TryCancelRunningNotification()
{
    if (_cancellationTokenSource && !_cancellationTokenSource->IsCancellationRequested())
    {
        _cancellationTokenSource->Cancel();
    }
}

CCancellationToken CContractToastNotifier::TakeNotificationToken()
{
    _cancellationTokenSource = CCancellationSource::CreateLinked({_ctsProvider->Token()});
    return _cancellationTokenSource->Token();
}

CTask<> CContractToastNotifier::HoldCard(float seconds)
{
    co_await DelayUnscaled(seconds);
}

void CContractToastNotifier::OnAdStarted(const Tessaro::CAdStartedSignal&)
{
    _isAdPlaying = true;
    OnAdBegan();
}

void CContractToastNotifier::OnAdSucceeded(const Tessaro::CAdSucceededSignal&)
{
    _isAdPlaying = false;
    OnAdOver();
}

void CContractToastNotifier::OnAdFailed(const Tessaro::CAdFailedSignal&)
{
    _isAdPlaying = false;
    OnAdOver();
}

} // namespace Morvik
