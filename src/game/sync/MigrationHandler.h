#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CUserMigrationTask;

/// The player's answer to a conflict between the save on this device and the one on the server.
enum class EUserMigrationResult : int
{
    None = 0,
    UseLocal = 1,
    UseRemote = 2,
    Cancel = 3,
};

/// Resolves a conflict between the local player and the one the server holds, when the connect answer names one.
// PENDING: the migration dialog, the remote save's load through the placeholder game mode and the choice of the
// first mode again are to come with the server client's migration; until then the local player is kept.
class CMigrationHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CMigrationHandler(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Serves CUserMigrationTask.
    void Initialize() override;

    Platform::CTask<> HandleMigration(const CUserMigrationTask& task, Platform::CCancellationToken token);

private:
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
