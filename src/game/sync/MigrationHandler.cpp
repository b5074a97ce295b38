/*
 * Answers the migration task from the event bus by keeping the local player: a remote player named
 * in the task leads to a logged warning and no other change.
 */
#include "game/sync/MigrationHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/UserRequests.h"
#include "platform/core/Log.h"

namespace Morvik
{

void CMigrationHandler::Initialize()
{
    _eventBus.AddAsyncTaskHandler(this, &CMigrationHandler::HandleMigration);
}

Platform::CTask<> CMigrationHandler::HandleMigration(const CUserMigrationTask& task, Platform::CCancellationToken token)
{
    // A cancelled task leaves here by exception, before the warning.
    token.ThrowIfCancellationRequested();
    if (task.RemoteUser)
    {
        Platform::LogWarning("The server holds another player for this device; the local player is kept");
    }
    co_return;
}

} // namespace Morvik
