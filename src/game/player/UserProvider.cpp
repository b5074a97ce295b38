/*
 * Follows the player announced on the event bus and hands it out by reference until that player's
 * lifetime ends, when the lifetime link clears the pointer.
 */
#include "game/player/UserProvider.h"

#include "engine/events/EventBus.h"
#include "game/messages/account/AccountSignals.h"
#include "game/player/User.h"

namespace Morvik
{

void CUserProvider::Initialize()
{
    _eventBus.Subscribe(this, &CUserProvider::OnUserSet);
}

CUser& CUserProvider::User() const
{
    if (!_user)
    {
        throw CUserNotSetException();
    }
    return *_user;
}

void CUserProvider::OnUserSet(const CUserSetSignal& signal)
{
    if (signal.User.Get() == _user)
    {
        return;
    }
    _user = signal.User.Get();
    // A null announcement leaves both the reference and the link empty.
    _userEnd = _user ? Platform::CLifetimeLink(_user->Lifetime(), [this] { _user = nullptr; }) : Platform::CLifetimeLink();
}

} // namespace Morvik
