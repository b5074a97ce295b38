#pragma once

#include "game/messages/modes/GameModeData.h"

#include <memory>

namespace ServerData
{
class CMissionVariants;
} // namespace ServerData

namespace Morvik
{

class CConnectionStatusProvider;
class CResourceConfigs;
class CUser;
class IRemoteConfig;
struct CForceLoadMissionTask;
struct CLoadMissionByIdTask;
struct CLoadMissionTask;

/// Builds the game-mode data the game loader switches to: the main menu, and a mission from each of the three
/// mission load tasks.
class CGameModeFactory final
{
public:
    CGameModeFactory(CConnectionStatusProvider& connectionStatusProvider, ServerData::CMissionVariants& missionVariants,
                     CResourceConfigs& resourceConfigs, IRemoteConfig& remoteConfig, CUser& user)
        : _connectionStatusProvider(connectionStatusProvider),
          _missionVariants(missionVariants),
          _resourceConfigs(resourceConfigs),
          _remoteConfig(remoteConfig),
          _user(user)
    {
    }

    std::shared_ptr<CMainMenuGameMode> CreateMainMenuGameMode() const { return std::make_shared<CMainMenuGameMode>(); }
    /// A mission chosen in the menus, at the variant the remote configuration picks.
    std::shared_ptr<CGamePlayMode> CreateGamePlayMode(const CLoadMissionTask& task) const;
    /// A weapon try-out of a mission's first variant.
    std::shared_ptr<CGamePlayMode> CreateGamePlayMode(const CForceLoadMissionTask& task) const;
    /// A mission by id in place of the player's next campaign mission, with the equipped weapon.
    std::shared_ptr<CGamePlayMode> CreateGamePlayMode(const CLoadMissionByIdTask& task) const;

    /// The request when its variant has a script; else the Default variant, else the first configured one, with a
    /// warning; a mission without any script throws.
    ServerData::CMissionId ResolveLaunchableMissionId(const ServerData::CMissionId& missionId) const;

private:
    /// The mission's client config and script, and the cycle it starts in; throws when either config is missing.
    void FillMissionConfigs(CGamePlayMode::SData& data) const;
    SHeadshotManiaEventState HeadshotEventState(bool online) const;
    std::vector<std::shared_ptr<ServerData::IBonusValue>> PlayerGameplayBonuses() const;

    CConnectionStatusProvider& _connectionStatusProvider;
    ServerData::CMissionVariants& _missionVariants;
    CResourceConfigs& _resourceConfigs;
    IRemoteConfig& _remoteConfig;
    CUser& _user;
};

} // namespace Morvik
