#include "game/ui/dailyrewards/DailyRewardsPopUpHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "game/config/DebugConfig.h"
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
                                       OrvaneEngine::IEventBus& eventBus, CDebugConfig* debugConfig)
{
    _connectionStatus = &connectionStatus;
    _dailyRewards = &dailyRewards;
    _lazyStartupQueue = &lazyStartupQueue;
    _gameModeManager = &gameModeManager;
    _eventBus = &eventBus;
    _debugConfig = debugConfig;
}

void CDailyRewardsPopUpHandler::Initialize()
{
    _eventBus->Subscribe(this, &CDailyRewardsPopUpHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CDailyRewardsPopUpHandler::OnServerTimeInitialized);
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
    if (!_gameModeManager->IsGameModeActive(EGameMode::MainMenu) || (_debugConfig && !_debugConfig->ShowPopUps()) ||
        !_connectionStatus->IsOnline() || !_dailyRewards->HasUnclaimedReward())
    {
        return;
    }
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>(
        [eventBus = _eventBus] { eventBus->Send(COpenMenuSignal(EMenuId::DailyRewardsMenu)); }, PopUpPriority, false));
}

REGISTER_COMPONENT(CDailyRewardsPopUpHandler);

} // namespace Morvik
