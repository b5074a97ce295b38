#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/IConnectionStatusProvider.h"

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
class CConnectionStatusProvider final : public Platform::CLifetimeOwner,
                                        public OrvaneEngine::OrvaneFramework::IInitializable,
                                        public IConnectionStatusProvider
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, IServerTime& serverTime, CUserProvider& userProvider);
    /// Follows the server client's status refreshes, changed or not.
    void Initialize() override;

    EConnectionStatus Status() const override { return _status; }
    bool IsOnline() const { return _status >= EConnectionStatus::Online; }
    bool ServerConnectionEstablished() const override;

private:
    void OnStatusRefresh(const CConnectionStatusRefreshSignal& signal);

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<CUserProvider> _userProvider;
    EConnectionStatus _status = EConnectionStatus::None;
};

} // namespace Morvik
