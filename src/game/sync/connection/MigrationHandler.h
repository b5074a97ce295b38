#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CUserDto;
}

namespace Morvik
{

class CHitBuilder;
class ICommunicationTokenProvider;
class IGameLoader;
class IInitialGameModeLoader;
struct CLoadRemoteUserTask;
struct CUserMigrationTask;

/// The player's answer to a conflict between the save on this device and the one on the server.
enum class EUserMigrationResult : int
{
    None = 0,
    UseLocal = 1,
    UseRemote = 2,
    Cancel = 3,
};

/// Resolves a conflict between the player on this device and the one the server holds: the player picks one in the
/// migration dialog; the server then takes the local one, or the local player is replaced by the server's and the
/// game starts again from the first mode.
class CMigrationHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CMigrationHandler(ICommunicationTokenProvider& communicationTokenProvider, CHitBuilder& hitBuilder, OrvaneEngine::IEventBus& eventBus)
        : _communicationTokenProvider(communicationTokenProvider), _hitBuilder(hitBuilder), _eventBus(eventBus)
    {
    }
    /// The loaders belong to the running game, bound after this handler.
    void Inject(IInitialGameModeLoader* initialGameModeLoader, IGameLoader* gameLoader)
    {
        _initialGameModeLoader = initialGameModeLoader;
        _gameLoader = gameLoader;
    }

    /// Serves CUserMigrationTask and CLoadRemoteUserTask.
    void Initialize() override;

    Platform::CTask<> HandleMigrationAsync(const CUserMigrationTask& task, Platform::CCancellationToken token);
    Platform::CTask<> LoadRemoteUserAsync(const CLoadRemoteUserTask& task, Platform::CCancellationToken token);
    /// Leaves the running mode behind the loading screen, replaces the player and loads the first mode again.
    Platform::CTask<> LoadRemoteSave(std::shared_ptr<const ServerData::CUserDto> remoteUser, Platform::CCancellationToken token);

private:
    ICommunicationTokenProvider& _communicationTokenProvider;
    CHitBuilder& _hitBuilder;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<IInitialGameModeLoader> _initialGameModeLoader;
    Platform::CServiceRef<IGameLoader> _gameLoader;
};

} // namespace Morvik
