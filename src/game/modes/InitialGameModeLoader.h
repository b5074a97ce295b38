#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/modes/IGameLoader.h"

#include <optional>

namespace ServerData
{
class CPlayModesConfigBase;
}

namespace OrvaneEngine
{
class IBundleManager;
}

namespace Morvik
{

class CChapterVariantProvider;
class CDebugConsoleHook;
class CGameModeFactory;
class CUser;
class CMissingContentFault;
struct CSceneLoadedSignal;

/// Chooses the first game mode after every boot, once the base scene is announced: the main menu for a player who
/// has finished the tutorial mission, else straight into that mission with the equipped weapon. When the game's own
/// base content did not load, no mode can work: the loading screen says so and offers to quit instead.
class CInitialGameModeLoader final : public Platform::CLifetimeOwner,
                                     public IInitialGameModeLoader,
                                     public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CInitialGameModeLoader(CChapterVariantProvider& chapterVariantProvider, CGameModeFactory& gameModeFactory,
                           ServerData::CPlayModesConfigBase& playModesConfig, IGameLoader& gameLoader, CDebugConsoleHook& debugConsoleHook,
                           OrvaneEngine::IEventBus& eventBus, CUser& user)
        : _chapterVariantProvider(chapterVariantProvider),
          _gameModeFactory(gameModeFactory),
          _playModesConfig(playModesConfig),
          _gameLoader(gameLoader),
          _debugConsoleHook(debugConsoleHook),
          _eventBus(eventBus),
          _user(user)
    {
    }

    /// What it needs to turn the player away when the base content is missing.
    void Inject(OrvaneEngine::IBundleManager& bundleManager, CMissingContentFault& missingContentFault)
    {
        _bundleManager = &bundleManager;
        _missingContentFault = &missingContentFault;
    }

    void Initialize() override;
    void LoadInitialGameMode() override;
    /// Gives the debug console its chance, then chooses the first mode.
    Platform::CTask<> TryShowDebugMenu();

private:
    void OnSceneLoaded(const CSceneLoadedSignal& signal);
    /// True, after telling the player, when a base bundle is missing.
    bool ShowFaultWhenBaseContentMissing();

    CChapterVariantProvider& _chapterVariantProvider;
    CGameModeFactory& _gameModeFactory;
    ServerData::CPlayModesConfigBase& _playModesConfig;
    IGameLoader& _gameLoader;
    CDebugConsoleHook& _debugConsoleHook;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    Platform::CServiceRef<OrvaneEngine::IBundleManager> _bundleManager;
    Platform::CServiceRef<CMissingContentFault> _missingContentFault;
    std::optional<OrvaneEngine::SSubscriptionId> _sceneLoadedSubscription;
};

} // namespace Morvik
