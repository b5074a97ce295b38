#pragma once

#include "data/campaign/MissionId.h"
#include "data/missions/MissionEvent.h"
#include "data/missions/MissionWave.h"
#include "data/missions/ShootableStats.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ServerData
{

/// One level script: where enemies may fight, the events in playing order with what each wave spawns, the waves
/// drawn at random on request, the scene objects switched on or off, the forced kill-camera triggers and the stats
/// of the mounted guns.
class CMissionVariantConfig final
{
public:
    CMissionVariantConfig(EMissionVariant variantId, std::vector<EWaypointId> combatPoints,
                          std::optional<std::vector<EWaypointId>> droneCombatPoints);

    EMissionVariant VariantId() const { return _variantId; }
    /// The fighting positions enemies may take in this script.
    const std::vector<EWaypointId>& CombatPoints() const { return _combatPoints; }
    const std::optional<std::vector<EWaypointId>>& DroneCombatPoints() const { return _droneCombatPoints; }
    std::span<const std::unique_ptr<IMissionEvent>> MissionEvents() const { return _missionEvents; }
    std::span<const std::unique_ptr<CMissionWave>> RandomSpawns() const { return _randomSpawns; }
    /// Objects that are on by default and switched off.
    const std::vector<ESceneObject>& ObjectsToDisable() const { return _objectsToDisable; }
    /// Objects that are off by default and switched on.
    const std::vector<ESceneObject>& ObjectsToEnable() const { return _objectsToEnable; }
    /// Waypoints where a killing shot forces the kill camera, once per mission.
    const std::vector<EWaypointId>& ForcedBulletTimeWaypoints() const { return _forcedBulletTimeWaypoints; }
    /// Explosives whose detonation by a shot forces it.
    const std::vector<ESceneObject>& ForcedBulletTimeExplosives() const { return _forcedBulletTimeExplosives; }
    const CShootableStats& ShootableStats() const { return _shootableStats; }
    bool IsHostageMission() const { return _isHostageMission; }

    IMissionEvent& AddMissionEvent(std::unique_ptr<IMissionEvent> missionEvent);
    CMissionWave& AddRandomSpawn(std::unique_ptr<CMissionWave> wave);
    void SetDisabledSceneObjects(std::vector<ESceneObject> objectsToDisable) { _objectsToDisable = std::move(objectsToDisable); }
    void SetEnabledSceneObjects(std::vector<ESceneObject> objectsToEnable) { _objectsToEnable = std::move(objectsToEnable); }
    void SetForcedBulletTimeWaypoints(std::vector<EWaypointId> waypoints) { _forcedBulletTimeWaypoints = std::move(waypoints); }
    void SetForcedBulletTimeExplosives(std::vector<ESceneObject> explosives) { _forcedBulletTimeExplosives = std::move(explosives); }
    void OverrideShootableStats(float damage, float accuracy, float knockback) { _shootableStats = {damage, accuracy, knockback}; }

private:
    EMissionVariant _variantId;
    std::vector<EWaypointId> _combatPoints;
    std::optional<std::vector<EWaypointId>> _droneCombatPoints;
    std::vector<std::unique_ptr<IMissionEvent>> _missionEvents;
    std::vector<std::unique_ptr<CMissionWave>> _randomSpawns;
    std::vector<ESceneObject> _objectsToDisable;
    std::vector<ESceneObject> _objectsToEnable;
    std::vector<EWaypointId> _forcedBulletTimeWaypoints;
    std::vector<ESceneObject> _forcedBulletTimeExplosives;
    CShootableStats _shootableStats;
    bool _isHostageMission = false;
};

} // namespace ServerData
