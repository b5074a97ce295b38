/*
 * Decides whether to warn the player of low energy. Loading the main menu with too little energy
 * queues a start-up action, which starts a one-second wait and then sends the dialog signal unless
 * the server is connected. Connection signals only store the latest status, which is read after
 * that wait.
 */
#include "game/ui/dialogs/notice/EnergyRunningLowPopUpHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "data/values/EValueEntity.h"
#include "game/config/DebugConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

namespace Morvik
{

void CEnergyRunningLowPopUpHandler::Inject(ILazyStartupQueue& lazyStartupQueue, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                           CDebugConfig* debugConfig)
{
    _lazyStartupQueue = &lazyStartupQueue;
    _eventBus = &eventBus;
    _user = &user;
    _debugConfig = debugConfig;
}

void CEnergyRunningLowPopUpHandler::Initialize()
{
    _eventBus->Subscribe(this, &CEnergyRunningLowPopUpHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CEnergyRunningLowPopUpHandler::OnConnectionStatusRefresh);
}

void CEnergyRunningLowPopUpHandler::OnConnectionStatusRefresh(const CConnectionStatusRefreshSignal& signal)
{
    // Until a first signal arrives the status is None, which counts as not connected and lets the
    // warning through.
    _connectionStatus = signal.Status;
}

void CEnergyRunningLowPopUpHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()) || !CDebugConfig::PopUpsShown(_debugConfig.Get()) || _markAsVisible)
    {
        return;
    }
    const int energy = _user->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::Energy)->Count();
    // With the limit at 5, a count of 4 queues the warning and a count of 5 does not.
    if (energy >= MinEnergyValue)
    {
        return;
    }
    // The queue moves on at once; the dialog decides a second later, on the status heard by then.
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>([this] { ShowWhenStillOffline().Forget(); }, PopUpPriority, false));
}

Platform::CTask<> CEnergyRunningLowPopUpHandler::ShowWhenStillOffline()
{
    co_await Platform::Delay(1);
    // Two loads before the first action ran queue two actions; the player still hears it once.
    if (_connectionStatus != EConnectionStatus::ServerConnected && !_markAsVisible)
    {
        // Set only when the warning really goes out, so one held back by a live connection can
        // still come after a later load. It is set before the send, so anything the signal sets
        // off already finds it true.
        _markAsVisible = true;
        _eventBus->Send(CEnergyRunningLowDialogSignal());
    }
}

REGISTER_COMPONENT(CEnergyRunningLowPopUpHandler);

} // namespace Morvik
