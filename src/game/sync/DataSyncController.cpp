#include "game/sync/DataSyncController.h"

#include "engine/events/EventBus.h"
#include "game/messages/UserRequests.h"

namespace Morvik
{

void CDataSyncController::Initialize()
{
    _eventBus.AddTaskHandler<CRequestUserUpdateTask>([](const CRequestUserUpdateTask&) {});
    _eventBus.AddAsyncTaskHandler(this, &CDataSyncController::ResyncUser);
}

Platform::CTask<> CDataSyncController::ResyncUser(const CResyncUserTask&, Platform::CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    co_return;
}

} // namespace Morvik
