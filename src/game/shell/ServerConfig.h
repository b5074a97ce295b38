#pragma once

#include "platform/core/EnumNames.h"

namespace Morvik
{

/// Tutorials that a development build marks as completed in advance (flags).
enum class ESkipTutorial : int
{
    None = 0,
    Game = 2,
    Menu = 4,
    Upgrade = 8,
    DefendMission = 16,
    HeadshotEvent = 32,
    Contracts = 64,
    Duel = 128,
    League = 256,
    OneFingerRecommended = 512,
    LiveEventTutorial = 1024,
    Perks = 2048,
    ExplosiveBarrel = 4096,
    HelicopterDriver = 8192,
    TankExplosive = 16384,
    CrossPromo = 32768,
    SideJob = 65536,
    Diorama = 131072,
    All = -1,
};
ENUM_NAMES(ESkipTutorial, None, Game, Menu, Upgrade, DefendMission, HeadshotEvent, Contracts, Duel, League, OneFingerRecommended,
           LiveEventTutorial, Perks, ExplosiveBarrel, HelicopterDriver, TankExplosive, CrossPromo, SideJob, Diorama, All)

constexpr bool HasFlag(ESkipTutorial flags, ESkipTutorial flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// The build's server configuration: the development switches the player model consults. Shipping builds leave
/// every switch off.
// PENDING: the server type, endpoints, deletion and test switches are to come with the build configs.
struct CServerConfig
{
    ESkipTutorial SkipTutorial = ESkipTutorial::None;
    /// Treats the client as offline whatever the connection says.
    bool ForceClientOffline = false;
};

} // namespace Morvik
