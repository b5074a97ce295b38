#pragma once

#include "data/missions/MissionVariantConfig.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace ServerData
{

/// Writes a level script as one chain of calls per variant: Create, the scene-object and kill-camera setters, then
/// the events in playing order, each wave followed by its spawns and each spawn by its own calls, and Build. Each call
/// works on the event or spawn made last. One builder serves every script, one after the other.
class CMissionBuilder final
{
public:
    CMissionBuilder& Create(EMissionVariant variantId, std::vector<EWaypointId> combatPoints,
                            std::optional<std::vector<EWaypointId>> droneCombatPoints = std::nullopt);
    CMissionBuilder& SetDisabledSceneObjects(std::vector<ESceneObject> objectsToDisable);
    CMissionBuilder& SetEnabledSceneObjects(std::vector<ESceneObject> objectsToEnable);
    CMissionBuilder& SetForcedBulletTimeWaypoints(std::vector<EWaypointId> waypoints);
    CMissionBuilder& SetForcedBulletTimeExplosives(std::vector<ESceneObject> explosives);
    /// Does nothing while no variant is being built.
    CMissionBuilder& OverrideCurrentMountableStats(float damage, float accuracy, float knockback);

    /// With no arguments, the usual wave: it ends once every required enemy spawned so far is dead.
    CMissionBuilder& AddKillWave(float killPercent = 1.0f, EMissionWaveType waveType = EMissionWaveType::Normal);
    CMissionBuilder& AddTimeWave(float endTimeInSeconds, EMissionWaveType waveType);
    /// A wave drawn at random on request; the spawns that follow go into it.
    CMissionBuilder& AddRandomWave(float killPercent, EMissionWaveType waveType);
    CMissionBuilder& AddAnimation(EMissionAnimationId animationId, float endTimeInSeconds);
    CMissionBuilder& AddHostageRescue(EHostageId hostageId);

    /// Spawns go into the event made last, which must be a wave.
    CMissionBuilder& AddSpawn(EWaypointId spawnPoint, ECharacterId characterId, bool isRequiredForMission);
    CMissionBuilder& AddVehicle(EWaypointId spawnPoint, EVehicleId vehicleId, int health);
    CMissionBuilder& AddTank(EWaypointId spawnPoint);

    /// The blocks the level scripts are written with. Every character they spawn is required for the mission, and
    /// each leaves its last spawn current, so a path or a crew change may follow.
    /// Fighters of one kind, one spawned at each point, with no path of their own.
    CMissionBuilder& AddFighters(ECharacterId characterId, const std::vector<EWaypointId>& spawnPoints);
    /// A fighter who goes along the path once he spawns: out of a door to his post, or up and down a patrol's beat.
    CMissionBuilder& AddRunner(EWaypointId spawnPoint, ECharacterId characterId, std::vector<EWaypointId> path);
    /// An allied soldier on the player's side who holds the post he spawns at.
    CMissionBuilder& AddAlly(EWaypointId post);
    /// A vehicle with its driver and its passengers in boarding order: a truck, a boat or a helicopter.
    CMissionBuilder& AddTransport(EWaypointId spawnPoint, EVehicleId vehicleId, ECharacterId driver,
                                  std::initializer_list<ECharacterId> passengers);
    /// A humvee whose crew both drives it and mans its gun, with its passengers in boarding order.
    CMissionBuilder& AddHumvee(EWaypointId spawnPoint, ECharacterId crew, std::initializer_list<ECharacterId> passengers = {});

    CMissionBuilder& SetMovementPath(std::vector<EWaypointId> waypoints);
    CMissionBuilder& AddWaitPoint(EWaypointId waitPoint, float waitTime);
    CMissionBuilder& SetSpecialPoints(std::vector<EWaypointId> waypoints);
    CMissionBuilder& SetFriendly();
    CMissionBuilder& SetDriver(ECharacterId characterId);
    CMissionBuilder& SetGunner(ECharacterId characterId);
    CMissionBuilder& AddPassenger(ECharacterId characterId, bool isRequiredForMission);

    /// Hands over the variant and forgets it, with its current event and spawn.
    CMissionVariantConfig Build();

private:
    CMissionVariantConfig& Config();
    CMissionSpawn& CurrentSpawn();
    CMissionBuilder& AddEvent(std::unique_ptr<IMissionEvent> missionEvent);
    CMissionBuilder& AppendSpawn(CMissionSpawn spawn);

    std::optional<CMissionVariantConfig> _config;
    IMissionEvent* _currentMissionEvent = nullptr;
    CMissionSpawn* _currentSpawn = nullptr;
    /// A spawn made while the current event was not a wave; it stays current although no wave holds it.
    std::optional<CMissionSpawn> _detachedSpawn;
};

/// The words every level script writes its chains with; each script adds the names of its own level's fighters.
namespace ScriptWords
{
constexpr auto Normal = EMissionWaveType::Normal;
constexpr auto Defence = EMissionWaveType::Defence;
} // namespace ScriptWords

} // namespace ServerData
