#pragma once

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CServerUserDto;
}

namespace Morvik
{

/// Hands the server's part of the player, from a connect answer, to the player model.
class CServerUserHandler final
{
public:
    explicit CServerUserHandler(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Sends CSetServerDataRequest; what that throws is logged, not passed on.
    void SetServerData(std::shared_ptr<ServerData::CServerUserDto> serverUser);

private:
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
