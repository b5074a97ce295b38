#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/net/TcpEndPoint.h"
#include "engine/utils/AssetPathAttribute.h"
#include "platform/content/Fields.h"
#include "platform/core/EnumNames.h"

#include <string>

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

/// The test accounts a development build may log in with.
enum class EUserPresetId : int
{
    None = 0,
    Test = 99999999,
};
ENUM_NAMES(EUserPresetId, None, Test)

/// The build's server configuration, read from the settings: which game server to use and the development switches
/// of the connection and the player's data. The defaults here are what a build without the file gets.
struct CServerConfig
{
    static constexpr OrvaneEngine::AssetPathAttribute AssetPath{"Configs/ServerConfig", "ServerConfig"};

    /// With the editor, connect to this machine's own address; a built game never does.
    bool LocalSwitch = false;
    /// Production reads the endpoint record; Develop takes the built-in endpoint.
    ServerData::EServerType ServerType = ServerData::EServerType::Master;
    /// Deletes the player's account at start (development).
    bool DeleteUser = false;
    /// The boot's connection pings again on every status refresh below ServerReachable.
    bool TryReconnect = true;
    /// A starting position for tests; nothing applies it in this build.
    ServerData::EChapterId SkipToChapter = ServerData::EChapterId::None;
    int NgCycle = 0;
    int MissionNumber = 0;
    bool AutoUpgradeChapterWeapon = false;
    /// Tutorials recorded as skipped when the player's tutorial progress is created; none in a shipped game.
    ESkipTutorial SkipTutorial = ESkipTutorial::None;
    /// Shots use no ammunition (development).
    bool LikeABoss = false;
    /// A test account to log in with (development).
    EUserPresetId PresetId = EUserPresetId::None;
    std::string ManualPresetId;
    std::string OverrideUid;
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
    /// Whether a test account is chosen in any of the three ways.
    bool IsAnyPresetActive() const { return PresetId != EUserPresetId::None || !ManualPresetId.empty() || !OverrideUid.empty(); }

    AUTHORED_FIELDS(CServerConfig, LocalSwitch, ServerType, DeleteUser, TryReconnect, SkipToChapter, NgCycle, MissionNumber,
                    AutoUpgradeChapterWeapon, SkipTutorial, LikeABoss, PresetId, ManualPresetId, OverrideUid, ForceClientOffline,
                    FakeDelayInSecs, IgnoreHitTimeoutTime, ForceHitTimeout)
};

} // namespace Morvik
