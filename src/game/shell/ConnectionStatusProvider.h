#pragma once

#include "game/sync/ConnectionStatus.h"
#include "platform/core/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CConnectionStatusChangedSignal;

/// The connection status as every feature reads it, following the server client's status changes.
// PENDING: the start-up status check and the refresh of the communication token are to come with the shell.
class CConnectionStatusProvider final : public Platform::CLifetimeOwner
{
public:
    explicit CConnectionStatusProvider(OrvaneEngine::IEventBus& eventBus);

    EConnectionStatus Status() const { return _status; }
    bool IsOnline() const { return _status >= EConnectionStatus::Online; }
    bool ServerConnectionEstablished() const { return _status == EConnectionStatus::ServerConnected; }

private:
    void OnStatusChanged(const CConnectionStatusChangedSignal& signal);

    EConnectionStatus _status = EConnectionStatus::Offline;
};

} // namespace Morvik
