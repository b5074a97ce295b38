#pragma once

#include "platform/core/tasks/Task.h"
#include "engine/events/Event.h"
#include "data/records/user/AuthDataDto.h"

#include <span>
#include <string>

namespace Tessaro
{

/// The player's account on the game server and the outside identities linked to it: keeps the server's auth uid,
/// hands the server the auth data the connect and user-update requests carry, and signs the player in with a
/// Google, Apple or Facebook account to link it to the game account.
class IAuthService
{
public:
    virtual ~IAuthService() = default;

    /// Named "AuthService"; part of the contract, not raised by the game's service.
    virtual OrvaneEngine::CEvent<>& OnAuthChanged() = 0;
    /// Whether the server reports the service as linked to this account.
    virtual bool IsSignedIn(ServerData::EAuthType authType) const = 0;
    /// The whole sign-in: provider, server, and, when the identity belongs to another account, the player's choice.
    /// It never ends in an error; what fails is logged.
    virtual Platform::CTask<> TrySignInAsync(ServerData::EAuthType authType) = 0;
    /// Empty when the server has handed out none.
    virtual const std::string& GetAuthUidOrDefault() const = 0;
    /// Keeps the server's uid (in the preferences too) and the services it reports as linked.
    virtual void InitAuth(const std::string& userAuthUid, std::span<const ServerData::EAuthType> loggedServices) = 0;
    /// What the connect and user-update requests send: the kept uid and the device's identifier.
    virtual ServerData::CAuthDataRequestDto GetAuthData() const = 0;
};

} // namespace Tessaro
