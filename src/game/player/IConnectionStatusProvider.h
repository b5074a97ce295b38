#pragma once

#include "game/messages/account/EConnectionStatus.h"

namespace Morvik
{

/// The connection status as the player's features read it; the shell's provider answers, from the server client's
/// status refreshes.
class IConnectionStatusProvider
{
public:
    virtual ~IConnectionStatusProvider() = default;

    /// None until the first refresh; not reset by a restart.
    virtual EConnectionStatus Status() const = 0;
    /// Connected, with a player whose session token is set, and with the server's clock known.
    virtual bool ServerConnectionEstablished() const = 0;
};

} // namespace Morvik
