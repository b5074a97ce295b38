#pragma once

#include <string>

namespace Morvik
{

/// The player's session with the game server as the player model keeps it up to date: the communication token that
/// the server hands out. The server sync's user auth holds it.
class IUserAuth
{
public:
    virtual ~IUserAuth() = default;

    virtual void UpdateToken(std::string token) = 0;
    /// Whether a session has been handed out.
    virtual bool HasToken() const = 0;
};

} // namespace Morvik
