#include "game/shell/boot/FirstConnectionHandler.h"

#include "game/messages/account/ServerSignals.h"
#include "game/shell/boot/ServerPingHandler.h"
#include "game/sync/connection/ServerConnectionHandler.h"

namespace Morvik
{

void CFirstConnectionHandler::Initialize()
{
    _eventBus.Subscribe(this, &CFirstConnectionHandler::OnFirstConnection);
}

void CFirstConnectionHandler::OnFirstConnection(const CServerConnectResponseSignal&)
{
    // Only the first connection hands over: the reconnections that follow are the reconnection's own.
    _eventBus.Unsubscribe(this, &CFirstConnectionHandler::OnFirstConnection);
    _serverConnectionHandler.BeginAutoConnection();
    _pingHandler.BeginAutoPing();
}

} // namespace Morvik
