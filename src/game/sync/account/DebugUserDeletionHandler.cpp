/*
 * Sends a delete request for the player, polls until a callback has recorded the outcome, and logs
 * it. A failed deletion is only logged, so the caller does not learn of it from the task.
 */
#include "game/sync/account/DebugUserDeletionHandler.h"

#include "platform/core/Log.h"
#include "engine/events/WaitForSignal.h"
#include "data/net/hits/DebugHits.h"
#include "data/records/user/AuthDataDto.h"
#include "game/config/ServerConfig.h"
#include "game/sync/hits/HitBuilder.h"

namespace Morvik
{

bool CDebugUserDeletionHandler::WillDeleteUserInThisSession() const
{
    return _serverConfig.DeleteUser() && !_deleted;
}

Platform::CTask<> CDebugUserDeletionHandler::DeleteUserAsync(ServerData::CAuthDataRequestDto authData, Platform::CCancellationToken token)
{
    // Set before the request leaves, so an attempt counts even if it fails or is cancelled, and a
    // second one is not asked for.
    _deleted = true;
    // Shared with the callbacks, which may run after this wait was cancelled.
    auto outcome = std::make_shared<std::optional<bool>>();
    // Only a CDeleteUserResponse counts as success; any other hit passed to the success callback
    // records false.
    _hitBuilder.GetBuilder(std::make_shared<ServerData::CDeleteUserRequest>(std::move(authData)))
        .SetOnSuccess<ServerData::CResponseHit>([outcome](const std::shared_ptr<ServerData::CResponseHit>& hit)
                                                { *outcome = std::dynamic_pointer_cast<ServerData::CDeleteUserResponse>(hit) != nullptr; })
        .SetOnFail([outcome](EErrorCode) { *outcome = false; })
        .SetSuppressAutomaticErrorHandling()
        .SetSendAsSingleHit()
        .SetExecuteImmediately()
        .BuildAndSend();
    // An empty outcome means no answer yet. The poll tests has_value and not the value, because a
    // recorded false must end the wait too.
    co_await OrvaneEngine::Detail::PollUntil([outcome] { return outcome->has_value(); }, token);
    if (**outcome)
    {
        Platform::LogWarning("The player was deleted on the server (development switch)");
    }
    else
    {
        Platform::LogWarning("Deleting the player on the server failed (development switch)");
    }
}

} // namespace Morvik
