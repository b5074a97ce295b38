/*
 * Gives the kill camera its view of the mission through two small adapters: one for the duel, shot
 * alert, chances and triggers, the other for the counts of enemies and waves. Both only borrow the
 * game systems they are built from, so those must outlive them. The camera code depends on the two
 * interfaces, not on the mission classes behind them.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/bullettime/BulletTimeChanceGenerator.h"
#include "game/bullettime/IBulletTimeServices.h"

namespace ServerData
{
class CBulletTimeChanceByMissionConfigBase;
}

namespace Morvik
{

class CDuelModeHandler;
class CMissionEventHandler;
class CPointHandler;
class CShootAlertHandler;
class CUser;
class IGameModeManager;
class IRemoteConfig;

/// The kill camera's view of the mission: the duel, the shot alert, the current mission's chances and triggers.
class CBulletTimeServices final : public IBulletTimeServices
{
public:
    CBulletTimeServices(IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig, CUser& user,
                        const ServerData::CBulletTimeChanceByMissionConfigBase& chances, CShootAlertHandler& shootAlertHandler,
                        CPointHandler* pointHandler, CDuelModeHandler* duelModeHandler);

    bool IsDuelActive() const override;
    void AlertShotTargets() override;
    bool AlwaysBulletTime() const override;
    SBulletTimeChanceSetup GetChanceSetup() const override;
    // An empty optional means there is no scene-object id to match, so callers must test it before
    // use.
    std::optional<ServerData::ESceneObject> SceneObjectOf(const Platform::CObject& object) const override;

private:
    IGameModeManager& _gameModeManager;
    IRemoteConfig& _remoteConfig;
    CUser& _user;
    // Held by reference, not copied, so the chance configuration has to stay alive as long as this
    // object.
    const ServerData::CBulletTimeChanceByMissionConfigBase& _chances;
    CShootAlertHandler& _shootAlertHandler;
    // The point handler and the duel handler come in as pointers, unlike the other services, so
    // either may be null.
    Platform::CServiceRef<CPointHandler> _pointHandler;
    Platform::CServiceRef<CDuelModeHandler> _duelModeHandler;
};

/// The mission's remaining enemies and waves, as the chance rules read them.
class CBulletTimeMissionState final : public IBulletTimeMissionState
{
public:
    explicit CBulletTimeMissionState(CMissionEventHandler& missionEventHandler) : _missionEventHandler(missionEventHandler) {}

    int RemainingEnemyCount() const override;
    bool IsLastWave() const override;

private:
    CMissionEventHandler& _missionEventHandler;
};

} // namespace Morvik
