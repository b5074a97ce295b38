#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Morvik
{

class CServerConnectionHandler;
class CServerPingHandler;
struct CServerConnectResponseSignal;

/// Waits for the boot's first server connection, then hands over to the automatic reconnection and pinging for the
/// rest of the process.
class CFirstConnectionHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CFirstConnectionHandler(CServerConnectionHandler& serverConnectionHandler, CServerPingHandler& pingHandler,
                            OrvaneEngine::IEventBus& eventBus)
        : _serverConnectionHandler(serverConnectionHandler), _pingHandler(pingHandler), _eventBus(eventBus)
    {
    }

    /// Subscribes to CServerConnectResponseSignal.
    void Initialize() override;

private:
    void OnFirstConnection(const CServerConnectResponseSignal& signal);

    CServerConnectionHandler& _serverConnectionHandler;
    CServerPingHandler& _pingHandler;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
