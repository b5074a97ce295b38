#include "game/sync/connection/ServerUserHandler.h"

#include "data/records/user/ServerUserDto.h"
#include "engine/events/EventBus.h"
#include "game/messages/UserRequests.h"
#include "platform/core/Log.h"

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
