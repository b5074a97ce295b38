#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/AdvertAwareComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IGameModeManager;
class ILazyStartupQueue;
class IRemoteConfig;
class ITutorialManager;

/// What the handlers share that open a feature's screen by themselves on the main menu: they queue it in the main
/// menu's start-up queue while a wish for it waits, by the feature's remote rule, and hold back while a tutorial runs or
/// an advert plays. A handler passes on these services and subscribes to its own signals after Initialize.
class CMainMenuPopUpHandler : public CAdvertAwareComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Subscribes to the adverts' start and end.
    void Initialize() override;

protected:
    void InjectPopUpServices(ILazyStartupQueue& lazyStartupQueue, ITutorialManager& tutorialManager, IGameModeManager& gameModeManager,
                             IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);

    bool IsMainMenuActive() const;

    /// A pop-up is wanted and has not opened yet; a queued action whose turn comes once it is clear does nothing.
    bool _isWaitingForExecute = false;

    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
};

} // namespace Morvik
