#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"
#include "engine/utils/AssetPathAttribute.h"
#include "data/campaign/CampaignIds.h"
#include "data/net/TcpEndPoint.h"

#include <string>
#include <utility>

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CNewGamePlusProvider;
class CUser;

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

    /// The local switch counts only when running in the editor, which a built game never does.
    bool IsLocal() const { return false; }
    /// Production reads the endpoint record; Develop takes the built-in endpoint.
    ServerData::EServerType ServerType() const { return _serverType; }
    void SetServerType(ServerData::EServerType serverType) { _serverType = serverType; }
    /// Deletes the player's account at start (development).
    bool DeleteUser() const { return _deleteUser; }
    /// The boot's connection pings again on every status refresh below ServerReachable.
    bool TryReconnect() const { return _tryReconnect; }
    void SetTryReconnect(bool tryReconnect) { _tryReconnect = tryReconnect; }
    /// Tutorials recorded as skipped when the player's tutorial progress is created.
    ESkipTutorial SkipTutorial() const { return _skipTutorial; }
    void SetSkipTutorial(ESkipTutorial skipTutorial) { _skipTutorial = skipTutorial; }
    /// Shots use no ammunition (development).
    bool LikeABoss() const { return _likeABoss; }
    /// A test account to log in with (development).
    EUserPresetId PresetId() const { return _presetId; }
    void SetPresetId(EUserPresetId presetId) { _presetId = presetId; }
    const std::string& ManualPresetId() const { return _manualPresetId; }
    void SetManualPresetId(std::string manualPresetId) { _manualPresetId = std::move(manualPresetId); }
    const std::string& OverrideUid() const { return _overrideUid; }
    void SetOverrideUid(std::string overrideUid) { _overrideUid = std::move(overrideUid); }
    /// Treats the client as offline whatever the connection says.
    bool ForceClientOffline() const { return _forceClientOffline; }
    void SetForceClientOffline(bool forceClientOffline) { _forceClientOffline = forceClientOffline; }
    /// A latency in seconds that the client asks the server to add (development).
    int FakeDelayInSecs() const { return _fakeDelayInSecs; }
    /// The transport waits 9999 s for an answer instead of its default.
    bool IgnoreHitTimeoutTime() const { return _ignoreHitTimeoutTime; }
    /// Every request to the server times out before it is sent (development).
    bool ForceHitTimeout() const { return _forceHitTimeout; }
    void SetForceHitTimeout(bool forceHitTimeout) { _forceHitTimeout = forceHitTimeout; }

    /// Whether a test account is chosen in any of the three ways.
    bool IsAnyPresetActive() const { return _presetId != EUserPresetId::None || !_manualPresetId.empty() || !_overrideUid.empty(); }

    // A starting position for tests (chapter, new-game-plus cycle, mission, chapter weapon upgraded): this build
    // applies none of it, so a player always starts where the save or the server puts them.
    void TrySetupLikeABoss(const CUser&) const {}
    void TrySetNewGamePlusCycle(const CUser&) const {}
    void TrySetStartingMission(const ServerData::CWeaponsConfigBase&, const CUser&, const CNewGamePlusProvider&) const {}

private:
    bool _isLocal = false;
    ServerData::EServerType _serverType = ServerData::EServerType::Master;
    bool _deleteUser = false;
    bool _tryReconnect = true;
    ServerData::EChapterId _skipToChapter = ServerData::EChapterId::None;
    int _ngCycle = 0;
    int _missionNumber = 0;
    bool _autoUpgradeChapterWeapon = false;
    ESkipTutorial _skipTutorial = ESkipTutorial::None;
    bool _likeABoss = false;
    EUserPresetId _presetId = EUserPresetId::None;
    std::string _manualPresetId;
    std::string _overrideUid;
    bool _forceClientOffline = false;
    int _fakeDelayInSecs = 0;
    bool _ignoreHitTimeoutTime = false;
    bool _forceHitTimeout = false;

    AUTHORED_FIELDS(CServerConfig, _isLocal, _serverType, _deleteUser, _tryReconnect, _skipToChapter, _ngCycle, _missionNumber,
                    _autoUpgradeChapterWeapon, _skipTutorial, _likeABoss, _presetId, _manualPresetId, _overrideUid, _forceClientOffline,
                    _fakeDelayInSecs, _ignoreHitTimeoutTime, _forceHitTimeout)
};

} // namespace Morvik
