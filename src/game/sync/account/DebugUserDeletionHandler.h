#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

namespace ServerData
{
class CAuthDataRequestDto;
}

namespace Morvik
{

class CHitBuilder;
struct CServerConfig;

/// The development switch that deletes the player on the server at start, once per process.
class CDebugUserDeletionHandler final
{
public:
    CDebugUserDeletionHandler(const CServerConfig& serverConfig, CHitBuilder& hitBuilder)
        : _serverConfig(serverConfig), _hitBuilder(hitBuilder)
    {
    }

    /// The server config's DeleteUser is set and the player has not been deleted since the process started.
    bool WillDeleteUserInThisSession() const;
    /// Deletes the player on the server; afterwards WillDeleteUserInThisSession is false.
    Platform::CTask<> DeleteUserAsync(ServerData::CAuthDataRequestDto authData, Platform::CCancellationToken token);

private:
    const CServerConfig& _serverConfig;
    CHitBuilder& _hitBuilder;
    bool _deleted = false;
};

} // namespace Morvik
