/*
 * Passes the server's user record on as a bus request and logs a std::exception thrown on the way,
 * so that the connect can go on to the migration.
 */
#include "game/sync/connection/ServerUserHandler.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "data/records/user/ServerUserDto.h"
#include "game/messages/account/UserRequests.h"

namespace Morvik
{

void CServerUserHandler::SetServerData(std::shared_ptr<ServerData::CServerUserDto> serverUser)
{
    try
    {
        _eventBus.ProcessTask(CSetServerDataRequest(std::move(serverUser)));
    }
    catch (const std::exception& error)
    {
        Platform::LogError("Error while processing server user data: {}", error.what());
    }
}

} // namespace Morvik
