#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "platform/core/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUserProvider;
class IServerTime;
struct CConnectionStatusRefreshSignal;

/// The connection status as every feature reads it, without depending on the server client: the last status the
/// client announced, whether the game is online, and whether the server connection is fully established.
class CConnectionStatusProvider final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, IServerTime& serverTime, CUserProvider& userProvider);
    /// Follows the server client's status refreshes, changed or not.
    void Initialize() override;

    /// None until the first refresh; not reset by a restart.
    EConnectionStatus Status() const { return _status; }
    bool IsOnline() const { return _status >= EConnectionStatus::Online; }
    /// Connected, with a player whose session token is set, and with the server's clock known.
    bool ServerConnectionEstablished() const;

private:
    void OnStatusRefresh(const CConnectionStatusRefreshSignal& signal);

    OrvaneEngine::IEventBus* _eventBus = nullptr;
    IServerTime* _serverTime = nullptr;
    CUserProvider* _userProvider = nullptr;
    EConnectionStatus _status = EConnectionStatus::None;
};

} // namespace Morvik
