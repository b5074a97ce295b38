/*
 * Deletes the player on the server when the server config asks for it, and remembers the attempt
 * so that WillDeleteUserInThisSession turns false afterwards.
 */
#include "game/sync/DebugUserDeletionHandler.h"

#include "data/net/hits/DebugHits.h"
#include "game/shell/ServerConfig.h"
#include "game/sync/HitBuilder.h"
#include "platform/core/Log.h"

namespace Morvik
{

bool CDebugUserDeletionHandler::WillDeleteUserInThisSession() const
{
    return _serverConfig.DeleteUser && !_deleted;
}

Platform::CTask<> CDebugUserDeletionHandler::DeleteUserAsync(ServerData::CAuthDataRequestDto authData, Platform::CCancellationToken token)
{
    auto reply = co_await _hitBuilder.GetBuilder(std::make_shared<ServerData::CDeleteUserRequest>(std::move(authData)))
                     .SetSuppressAutomaticErrorHandling()
                     .SetSendAsSingleHit()
                     .BuildAndSendAsync<ServerData::CDeleteUserResponse>(token);
    // Set before the reply is looked at, so a failed deletion also counts as done for this
    // session. An exception from the awaited send would leave it unset.
    _deleted = true;
    if (reply)
    {
        Platform::LogWarning("The player was deleted on the server (development switch)");
    }
    else
    {
        Platform::LogWarning("Deleting the player on the server failed (development switch)");
    }
}

} // namespace Morvik
