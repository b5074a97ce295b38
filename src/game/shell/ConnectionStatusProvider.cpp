/*
 * Keeps the latest connection status from two signals and answers queries from it. Refreshes
 * arrive by ordinary subscription, while changes arrive through a preprocessor hook; both write
 * the same field. Inject must run before Initialize, which uses the event bus.
 */
#include "game/shell/ConnectionStatusProvider.h"

#include "engine/events/EventBus.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/player/IUserAuth.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"

namespace Morvik
{

void CConnectionStatusProvider::Inject(OrvaneEngine::IEventBus& eventBus, IServerTime& serverTime, CUserProvider& userProvider)
{
    _eventBus = &eventBus;
    _serverTime = &serverTime;
    _userProvider = &userProvider;
}

CConnectionStatusProvider::~CConnectionStatusProvider()
{
    // The flag is set only once Initialize has registered the hook, so an object that was never
    // initialized does not touch its bus here.
    if (_watchingChanges)
    {
        _eventBus->RemoveSingleSignalPreprocessor<CConnectionStatusChangedSignal>(*this);
    }
}

void CConnectionStatusProvider::Initialize()
{
    _eventBus->Subscribe(this, &CConnectionStatusProvider::OnStatusRefresh);
    if (!_watchingChanges)
    {
        _eventBus->AddSingleSignalPreprocessor<CConnectionStatusChangedSignal>(
            static_cast<OrvaneEngine::ISignalPreprocessor<CConnectionStatusChangedSignal>&>(*this));
        _watchingChanges = true;
    }
}

bool CConnectionStatusProvider::ServerConnectionEstablished() const
{
    // The status alone is not enough: there must also be a user holding a token and an initialized
    // server time. With no user the answer is false.
    if (_status != EConnectionStatus::ServerConnected)
    {
        return false;
    }
    const CUser* user = _userProvider->UserRaw();
    return user && user->Auth().HasToken() && _serverTime->IsInitialized();
}

void CConnectionStatusProvider::OnStatusRefresh(const CConnectionStatusRefreshSignal& signal)
{
    _status = signal.Status;
}

bool CConnectionStatusProvider::IsSignalValid(const CConnectionStatusChangedSignal& signal)
{
    _status = signal.Status;
    return true;
}

} // namespace Morvik
