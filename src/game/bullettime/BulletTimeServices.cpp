/*
 * Answers the kill camera's questions about the game around it, so that the camera code need not
 * know about modes, campaign progress or remote settings. GetChanceSetup does most of the work: it
 * combines the current mission variant, the remote config, the player's progress and the chance
 * table into one setup. The remaining methods are thin forwards to a single source each. Nothing
 * is cached in these methods, so each call reflects the state at that moment.
 */
#include "game/bullettime/BulletTimeServices.h"

#include "platform/core/Saturating.h"
#include "platform/scene/Object.h"
#include "data/campaign/gameplay/BulletTimeChanceByMissionConfigBase.h"
#include "data/missions/MissionVariantConfig.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/DebugConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/duel/DuelModeHandler.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/mission/events/MissionEventHandler.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/shooting/ShootAlertHandler.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

// The point handler and the duel handler may be null, and both are checked before use.
CBulletTimeServices::CBulletTimeServices(IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig, CUser& user,
                                         const ServerData::CBulletTimeChanceByMissionConfigBase& chances,
                                         CShootAlertHandler& shootAlertHandler, CPointHandler* pointHandler,
                                         CDuelModeHandler* duelModeHandler)
    : _gameModeManager(gameModeManager),
      _remoteConfig(remoteConfig),
      _user(user),
      _chances(chances),
      _shootAlertHandler(shootAlertHandler),
      _pointHandler(pointHandler),
      _duelModeHandler(duelModeHandler)
{
}

bool CBulletTimeServices::IsDuelActive() const
{
    // Without a duel handler the answer is simply no.
    return _duelModeHandler && _duelModeHandler->IsActive();
}

bool CBulletTimeServices::AlwaysBulletTime() const
{
    return CMarketingDebug::AlwaysBulletTimeOverride();
}

void CBulletTimeServices::AlertShotTargets()
{
    _shootAlertHandler.TryAlert();
}

SBulletTimeChanceSetup CBulletTimeServices::GetChanceSetup() const
{
    SBulletTimeChanceSetup setup;
    const CGamePlayMode* mode = GameModeQueries::CurrentGamePlayMode(&_gameModeManager);
    if (!mode)
    {
        // With no current mode there is no variant to read, so the caller gets the default setup
        // and neither progress nor the chance table is consulted.
        return setup;
    }
    const ServerData::CMissionVariantConfig& variant = mode->MissionVariantConfig();
    if (_remoteConfig.GetValue(ERemoteConfigKey::ScriptedBulletTimeEnabled).BoolValue)
    {
        // Either list is enough to make the mission scripted. With the remote switch off, the
        // lists are not looked at and Scripted keeps its default.
        setup.Scripted = !variant.ForcedBulletTimeExplosives().empty() || !variant.ForcedBulletTimeWaypoints().empty();
    }

    const CCampaign& campaign = _user.PlayModes().GetCampaign();
    // Normal and boss missions count together, so 12 and 3 look up the row for 15. The saturating
    // sum stops at the integer limit instead of overflowing.
    const int passed = Platform::SaturatingAdd(campaign.GetCumulativeCompletedMissions(ServerData::EMissionType::Normal),
                                               campaign.GetCumulativeCompletedMissions(ServerData::EMissionType::Bosses));
    const float multiplier = _remoteConfig.GetValue(ERemoteConfigKey::BulletTimeChanceMultiplier).FloatValue;
    // Without a row the chances keep their defaults, but the scripted part below still runs.
    if (const auto* row = _chances.GetBulletTimeChance(passed))
    {
        // The last kill keeps its table value; the others scale with the remote multiplier, and scripted missions
        // leave only the last kill to chance.
        setup.LastKill = row->LastKillBulletTimeChance;
        if (!setup.Scripted)
        {
            // A table value of 0.2 with a multiplier of 1.5 gives 0.3. The product is not clamped
            // here.
            setup.FirstHeadshot = row->FirstHeadshotKillBulletTimeChance * multiplier;
            setup.Headshot = row->HeadshotKillBulletTimeChance * multiplier;
            setup.Kill = row->KillBulletTimeChance * multiplier;
        }
    }
    if (setup.Scripted)
    {
        for (auto waypoint : variant.ForcedBulletTimeWaypoints())
        {
            // Without a point handler the positions stay empty, yet the mission remains scripted
            // and its explosives are still added.
            if (_pointHandler)
            {
                // Stores the position as it is now, so a waypoint that moves later is not
                // followed.
                setup.WaypointPositions.push_back(_pointHandler->GetWaypoint(waypoint).Position());
            }
        }
        setup.Explosives.insert(variant.ForcedBulletTimeExplosives().begin(), variant.ForcedBulletTimeExplosives().end());
    }
    return setup;
}

std::optional<ServerData::ESceneObject> CBulletTimeServices::SceneObjectOf(const Platform::CObject& object) const
{
    if (auto* missionObject = object.GetComponent<CMissionObject>())
    {
        return missionObject->SceneObject();
    }
    // An empty result marks an object that is no mission object, distinct from every enum value.
    return std::nullopt;
}

int CBulletTimeMissionState::RemainingEnemyCount() const
{
    // Asked anew on each call, because a kill can start the next wave inside the hit and change
    // the count.
    return _missionEventHandler.RemainingEnemyCount();
}

bool CBulletTimeMissionState::IsLastWave() const
{
    return _missionEventHandler.IsLastWave();
}

} // namespace Morvik
