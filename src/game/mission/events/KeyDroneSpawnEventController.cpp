/*
 * Decides at the start of a mission's event list whether the chest-room key drone appears, and
 * spawns it at a random waypoint. The spawn depends on the mission type, the chest room's state
 * and how recently a drone was shot down. That last check rests on a mission number which the
 * downed signal saves in the user's global variables and IsSuppressed later compares with the
 * current one.
 */
#include "game/mission/events/KeyDroneSpawnEventController.h"

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Saturating.h"
#include "engine/events/EventBus.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/ChestRoomUnlock.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/world/points/PointHandler.h"

namespace Morvik
{

CKeyDroneSpawnEventController::CKeyDroneSpawnEventController(OrvaneEngine::IEventBus& eventBus, CUser& user, IRemoteConfig& remoteConfig)
    : _eventBus(eventBus), _user(user), _remoteConfig(remoteConfig)
{
}

void CKeyDroneSpawnEventController::Inject(IGameModeManager* gameModeManager, CPointHandler* pointHandler, IVehicleFactory* vehicleFactory,
                                           IVehicleCollection* vehicleCollection)
{
    _gameModeManager = gameModeManager;
    _pointHandler = pointHandler;
    _vehicleFactory = vehicleFactory;
    _vehicleCollection = vehicleCollection;
}

void CKeyDroneSpawnEventController::Initialize()
{
    _eventBus.Subscribe(this, &CKeyDroneSpawnEventController::OnKeyDroneDowned);
}

// The result is the same whether or not a drone spawned, so the director moves on at once and the
// drone flies alongside the following events.
EMissionEventStartResult CKeyDroneSpawnEventController::StartEvent(const ServerData::IMissionEvent&, int)
{
    TrySpawn();
    return EMissionEventStartResult::Skipped;
}

// Counts the mission being played, not the last one completed: with four completed it gives 5. The
// saturating add keeps the number from overflowing.
int CKeyDroneSpawnEventController::CurrentMissionNumber() const
{
    return Platform::SaturatingAdd(_user.PlayModes().GetCampaign().GetCumulativeCompletedMissions(), 1);
}

bool CKeyDroneSpawnEventController::IsSuppressed() const
{
    const int killMission = _user.GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::ChestRoomKeyDroneKillMission).IntValue();
    const int hideAfterKill = _remoteConfig.GetValue(ERemoteConfigKey::HideDroneAfterKill).IntValue;
    // A stored number below 1 means no kill is on record. The mission of the kill is itself
    // suppressed: shot down in mission 5 with a setting of 2, the drone stays away while the
    // number is 5, 6 or 7 (5 + 2 >= 7) and may return in mission 8.
    return killMission >= 1 && Platform::SaturatingAdd(killMission, hideAfterKill) >= CurrentMissionNumber();
}

void CKeyDroneSpawnEventController::TrySpawn()
{
    // Only normal and boss missions count as campaign fights; other types, duels among them, get
    // no drone.
    const bool isCampaignFight = GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Normal) ||
                                 GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Bosses);
    const bool isChestRoomUnlocked = CChestRoomUnlock(_remoteConfig, _user.PlayModes()).IsUnlocked();
    const bool hasAllRequiredKeys = _user.ChestRoom().HasAllRequiredKeys();
    // A world without vehicles (its scene has no vehicle pool) plays its missions without the drone.
    if (!isCampaignFight || !isChestRoomUnlocked || hasAllRequiredKeys || IsSuppressed() || !_pointHandler || !_vehicleFactory)
    {
        return;
    }
    // Checked after the conditions above, so a scene without waypoints logs an error only when a
    // drone was really due.
    const std::vector<Platform::CRef<CWaypoint>> spawnPoints = _pointHandler->GetDroneKeySpawnPoints();
    if (spawnPoints.empty())
    {
        Platform::LogError("Chest room key drone skipped - scene has no DroneKeySpawnPoint waypoints.");
        return;
    }
    // The upper bound must be exclusive for the index to stay in range: three points give 0, 1 or
    // 2.
    const int index = Platform::CRandomSource::Global().Range(0, static_cast<int>(spawnPoints.size()));
    // The factory may return no drone; then nothing joins the vehicle collection.
    if (std::shared_ptr<IVehicle> drone = _vehicleFactory->CreateKeyDrone(spawnPoints[static_cast<std::size_t>(index)]))
    {
        _vehicleCollection->Add(std::move(drone));
    }
}

// Saves the current number, which starts the suppression count. A later kill overwrites it and
// starts the count anew.
void CKeyDroneSpawnEventController::OnKeyDroneDowned(const CChestRoomKeyDroneDownedSignal&)
{
    _user.GlobalVariables().SetVariable(ServerData::EGlobalVariable::ChestRoomKeyDroneKillMission, CurrentMissionNumber());
}

} // namespace Morvik
