#pragma once

#include "data/net/TcpEndPoint.h"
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

/// The build's server configuration: which game server to use and the development switches of the connection and
/// the player's data. The values here are those the game ships with; tests and tools change them.
struct CServerConfig
{
    /// With the editor, connect to this machine's own address; a built game never does.
    bool LocalSwitch = false;
    /// Production reads the endpoint record; Develop takes the built-in endpoint.
    ServerData::EServerType ServerType = ServerData::EServerType::Master;
    /// Deletes the player's account at start (development).
    bool DeleteUser = false;
    /// The boot's connection pings again on every status refresh below ServerReachable.
    bool TryReconnect = true;
    /// Tutorials recorded as skipped when the player's tutorial progress is created; none in a shipped game.
    ESkipTutorial SkipTutorial = ESkipTutorial::None;
    /// Shots use no ammunition (development).
    bool LikeABoss = false;
    /// Treats the client as offline whatever the connection says.
    bool ForceClientOffline = false;
    /// A latency in seconds that the client asks the server to add (development).
    int FakeDelayInSecs = 0;
    /// The transport waits 9999 s for an answer instead of its default.
    bool IgnoreHitTimeoutTime = false;
    /// Simulates a request time-out (development).
    bool ForceHitTimeout = false;

    /// The local switch counts only when running in the editor, which a built game never does.
    bool IsLocal() const { return false; }
};

} // namespace Morvik
