#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/SignalPreprocessor.h"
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
struct CConnectionStatusChangedSignal;
struct CConnectionStatusRefreshSignal;

/// The connection status as every feature reads it, without depending on the server client: the last status the
/// client announced, whether the game is online, and whether the server connection is fully established.
/// A change is taken in as the bus looks the change signal over, before any subscriber hears of it, so that a
/// subscriber who asks here reads the new status whatever the order of the subscriptions.
class CConnectionStatusProvider final : public Platform::CLifetimeOwner,
                                        public OrvaneEngine::OrvaneFramework::IInitializable,
                                        public IConnectionStatusProvider,
                                        private OrvaneEngine::ISignalPreprocessor<CConnectionStatusChangedSignal>
{
public:
    ~CConnectionStatusProvider() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, IServerTime& serverTime, CUserProvider& userProvider);
    /// Follows the server client's status refreshes, changed or not, and its changes ahead of their subscribers.
    void Initialize() override;

    EConnectionStatus Status() const override { return _status; }
    bool IsOnline() const { return _status >= EConnectionStatus::Online; }
    bool ServerConnectionEstablished() const override;

private:
    void OnStatusRefresh(const CConnectionStatusRefreshSignal& signal);
    /// Takes the changed status in; never refuses the signal.
    bool IsSignalValid(const CConnectionStatusChangedSignal& signal) override;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<CUserProvider> _userProvider;
    EConnectionStatus _status = EConnectionStatus::None;
    bool _watchingChanges = false;
};

} // namespace Morvik
