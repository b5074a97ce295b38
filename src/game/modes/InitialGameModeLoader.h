#pragma once

#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

#include <optional>

namespace ServerData
{
class CPlayModesConfigBase;
}

namespace Morvik
{

class CChapterVariantProvider;
class CDebugConsoleHook;
class CGameModeFactory;
class CUser;
class IGameLoader;
struct CSceneLoadedSignal;

/// Chooses the first game mode after every boot, once the base scene is announced: the main menu for a player who
/// has finished the tutorial mission, else straight into that mission with the equipped weapon.
class CInitialGameModeLoader final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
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

    void Initialize() override;
    void LoadInitialGameMode();
    /// Gives the debug console its chance, then chooses the first mode.
    Platform::CTask<> TryShowDebugMenu();

private:
    void OnSceneLoaded(const CSceneLoadedSignal& signal);

    CChapterVariantProvider& _chapterVariantProvider;
    CGameModeFactory& _gameModeFactory;
    ServerData::CPlayModesConfigBase& _playModesConfig;
    IGameLoader& _gameLoader;
    CDebugConsoleHook& _debugConsoleHook;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    std::optional<OrvaneEngine::SSubscriptionId> _sceneLoadedSubscription;
};

} // namespace Morvik
