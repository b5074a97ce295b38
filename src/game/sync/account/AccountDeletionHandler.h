#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/reset/ExitAppHandler.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CAutoSaver;
class CConnectionStatus;
class CHitBuilder;
class CSaveGameHandler;

/// Deletes the player's account when the player confirms it in the settings: on the server when a session is
/// established, then the local save, and closes the game. A refusal of the server, or a failure on the way, leaves
/// everything as it was and says so.
class CAccountDeletionHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CAccountDeletionHandler(CConnectionStatus& connectionStatus, CSaveGameHandler& saveGameHandler, CHitBuilder& hitBuilder,
                            CAutoSaver& autoSaver, OrvaneEngine::IEventBus& eventBus)
        : _connectionStatus(connectionStatus),
          _saveGameHandler(saveGameHandler),
          _hitBuilder(hitBuilder),
          _autoSaver(autoSaver),
          _eventBus(eventBus)
    {
    }
    /// The exit handler lives on the application's object, where there is one.
    void Inject(OrvaneEngine::IExitAppHandler* exitAppHandler) { _exitAppHandler = exitAppHandler; }

    /// Serves CDeleteAccountTask.
    void Initialize() override;

    Platform::CTask<> DeleteAccountAsync();

private:
    Platform::CTask<> DeleteEverywhereAsync(bool& switchedOff);

    CConnectionStatus& _connectionStatus;
    CSaveGameHandler& _saveGameHandler;
    CHitBuilder& _hitBuilder;
    CAutoSaver& _autoSaver;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<OrvaneEngine::IExitAppHandler> _exitAppHandler;
};

} // namespace Morvik
