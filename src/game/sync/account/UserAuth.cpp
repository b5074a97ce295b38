/*
 * Keeps the session token behind a mutex and hands out copies made under the lock, so a reader
 * never sees a half-written string.
 */
#include "game/sync/account/UserAuth.h"

#include "data/records/user/AuthDataDto.h"

namespace Morvik
{

void CUserAuth::ServerSetup(const ServerData::CUserAuthDto& auth)
{
    UpdateToken(auth.CommunicationToken());
}

void CUserAuth::UpdateToken(std::string token)
{
    std::lock_guard lock(_lock);
    _token = std::move(token);
}

std::string CUserAuth::CommunicationToken() const
{
    std::lock_guard lock(_lock);
    return _token;
}

} // namespace Morvik
