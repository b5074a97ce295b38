/*
 * Holds the services that main menu pop-up handlers share and subscribes them to the advert
 * signals. InjectPopUpServices has to run first, since Initialize uses the event bus and
 * IsMainMenuActive the game mode manager.
 */
#include "game/ui/popups/MainMenuPopUpHandler.h"

#include "engine/events/EventBus.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/modes/GameModeManager.h"
#include "game/shell/startup/LazyStartupQueue.h"

namespace Morvik
{

void CMainMenuPopUpHandler::InjectPopUpServices(ILazyStartupQueue& lazyStartupQueue, ITutorialManager& tutorialManager,
                                                IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig,
                                                OrvaneEngine::IEventBus& eventBus)
{
    _lazyStartupQueue = &lazyStartupQueue;
    _tutorialManager = &tutorialManager;
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

// A handler that overrides this must still call it, or it misses the advert signals.
void CMainMenuPopUpHandler::Initialize()
{
    SubscribeToAdverts(*_eventBus);
}

// Asked afresh at each call, so the answer can differ between queueing a pop-up and its turn.
bool CMainMenuPopUpHandler::IsMainMenuActive() const
{
    return _gameModeManager->IsGameModeActive(EGameMode::MainMenu);
}

} // namespace Morvik
