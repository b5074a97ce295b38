#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// How far the game is connected: to the internet, to a reachable server, to a server that accepted the player.
enum class EConnectionStatus : int
{
    None = 0,
    Offline = 1,
    Online = 2,
    ServerReachable = 3,
    ServerConnected = 4,
};
ENUM_NAMES(EConnectionStatus, None, Offline, Online, ServerReachable, ServerConnected)

} // namespace Morvik
