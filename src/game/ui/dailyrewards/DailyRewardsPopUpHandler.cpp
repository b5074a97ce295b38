/*
 * Opens the daily-rewards calendar by itself when the player is in the main menu, online, and has
 * a reward waiting. Three signals (a loaded game mode, the server clock being set, the connection
 * being made) lead to the same check, because they can come in varying order and the last one
 * finds every condition met. The check does not open the menu but adds an action to the lazy
 * startup queue, and that action checks again when its turn comes.
 */
#include "game/ui/dailyrewards/DailyRewardsPopUpHandler.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "game/config/DebugConfig.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

namespace Morvik
{

void CDailyRewardsPopUpHandler::Inject(CConnectionStatusProvider& connectionStatus, CUserDailyRewards& dailyRewards,
                                       ILazyStartupQueue& lazyStartupQueue, IGameModeManager& gameModeManager,
                                       OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                                       CDebugConfig* debugConfig)
{
    _connectionStatus = &connectionStatus;
    _dailyRewards = &dailyRewards;
    _lazyStartupQueue = &lazyStartupQueue;
    _gameModeManager = &gameModeManager;
    _menuManager = &menuManager;
    _eventBus = &eventBus;
    // Kept as the pointer it came as and handed on to PopUpsShown without being dereferenced here.
    _debugConfig = debugConfig;
}

void CDailyRewardsPopUpHandler::Initialize()
{
    _eventBus->Subscribe(this, &CDailyRewardsPopUpHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CDailyRewardsPopUpHandler::OnServerTimeInitialized);
    // The server's clock is set while its connect answer is applied, a moment before the connection counts as made:
    // a main menu that came up before the server did would otherwise wait for the next mission's return.
    _eventBus->Subscribe<CConnectionStatusRefreshSignal>(*this,
                                                         [this](const CConnectionStatusRefreshSignal& signal)
                                                         {
                                                             const bool connected = signal.Status == EConnectionStatus::ServerConnected;
                                                             // Acts only on the change to connected: a repeated
                                                             // "connected" does nothing, while a drop followed by
                                                             // a new connection tries again.
                                                             if (connected && !_wasServerConnected)
                                                             {
                                                                 TryStartShowAction();
                                                             }
                                                             _wasServerConnected = connected;
                                                         });
}

void CDailyRewardsPopUpHandler::OnGameModeLoaded(const CGameModeLoadedSignal&)
{
    TryStartShowAction();
}

void CDailyRewardsPopUpHandler::OnServerTimeInitialized(const CServerTimeInitializedSignal&)
{
    TryStartShowAction();
}

void CDailyRewardsPopUpHandler::TryStartShowAction()
{
    // All conditions must hold at once. A failed check leaves nothing behind to retry; the next of
    // the three signals simply asks again. The last condition keeps several signals in a row from
    // queueing the calendar more than once.
    if (!_gameModeManager->IsGameModeActive(EGameMode::MainMenu) || !CDebugConfig::PopUpsShown(_debugConfig.Get()) ||
        !_connectionStatus->IsOnline() || !_dailyRewards->HasUnclaimedReward() || IsShowActionQueued())
    {
        return;
    }
    // The number is never read here. What matters is the object's life: the action's function
    // holds a copy, so it exists at least as long as the queued action does.
    auto queued = std::make_shared<int>(0);
    _queuedAction = queued;
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>(
        [self = Platform::CRef<CDailyRewardsPopUpHandler>(*this), queued]
        {
            // The queue may run the action after this handler is gone, so the reference is tested
            // first.
            if (self)
            {
                self->OpenIfStillWaiting();
            }
        },
        PopUpPriority, false));
}

// Time passes between queueing and running, in which the player may have opened the calendar or
// claimed the day, so both are checked again here.
void CDailyRewardsPopUpHandler::OpenIfStillWaiting()
{
    // The open signal toggles: sent for a calendar already open, it would close it.
    if (_menuManager->IsMenuActive(static_cast<std::int32_t>(EMenuId::DailyRewardsMenu)) || !_dailyRewards->HasUnclaimedReward())
    {
        Platform::LogInfo("Daily rewards pop-up skipped: the calendar is open or nothing waits");
        return;
    }
    _eventBus->Send(COpenMenuSignal(EMenuId::DailyRewardsMenu));
}

REGISTER_COMPONENT(CDailyRewardsPopUpHandler);

} // namespace Morvik
