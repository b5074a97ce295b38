/*
 * Turns a chain of script calls into one mission variant. Create opens the variant, event calls
 * add to it and become current, spawn calls go into the current wave, and spawn setters change the
 * current spawn, until Build moves the variant out. The two current pointers refer to objects held
 * by the variant, except for a spawn kept aside in the builder, so they are cleared whenever the
 * variant is replaced or handed over. Setters and event calls throw std::logic_error while no
 * variant is open, apart from the stats override.
 */
#include "data/missions/MissionBuilder.h"

#include <stdexcept>

namespace ServerData
{

CMissionBuilder& CMissionBuilder::Create(EMissionVariant variantId, std::vector<EWaypointId> combatPoints,
                                         std::optional<std::vector<EWaypointId>> droneCombatPoints)
{
    // A variant left unbuilt is dropped, and its events and spawns with it, so nothing may point at them any more.
    _currentMissionEvent = nullptr;
    _currentSpawn = nullptr;
    _detachedSpawn.reset();
    _config.emplace(variantId, std::move(combatPoints), std::move(droneCombatPoints));
    return *this;
}

CMissionBuilder& CMissionBuilder::SetDisabledSceneObjects(std::vector<ESceneObject> objectsToDisable)
{
    Config().SetDisabledSceneObjects(std::move(objectsToDisable));
    return *this;
}

CMissionBuilder& CMissionBuilder::SetEnabledSceneObjects(std::vector<ESceneObject> objectsToEnable)
{
    Config().SetEnabledSceneObjects(std::move(objectsToEnable));
    return *this;
}

CMissionBuilder& CMissionBuilder::SetForcedBulletTimeWaypoints(std::vector<EWaypointId> waypoints)
{
    Config().SetForcedBulletTimeWaypoints(std::move(waypoints));
    return *this;
}

CMissionBuilder& CMissionBuilder::SetForcedBulletTimeExplosives(std::vector<ESceneObject> explosives)
{
    Config().SetForcedBulletTimeExplosives(std::move(explosives));
    return *this;
}

CMissionBuilder& CMissionBuilder::OverrideCurrentMountableStats(float damage, float accuracy, float knockback)
{
    if (_config)
    {
        _config->OverrideShootableStats(damage, accuracy, knockback);
    }
    return *this;
}

CMissionBuilder& CMissionBuilder::AddKillWave(float killPercent, EMissionWaveType waveType)
{
    // The flag tells how the number is read: false makes it the share of kills that ends the wave,
    // true, as in AddTimeWave, a time in seconds.
    return AddEvent(std::make_unique<CMissionWave>(false, killPercent, waveType));
}

CMissionBuilder& CMissionBuilder::AddTimeWave(float endTimeInSeconds, EMissionWaveType waveType)
{
    return AddEvent(std::make_unique<CMissionWave>(true, endTimeInSeconds, waveType));
}

CMissionBuilder& CMissionBuilder::AddRandomWave(float killPercent, EMissionWaveType waveType)
{
    // The wave goes in through AddRandomSpawn instead of AddMissionEvent, but becomes current all
    // the same so that later spawns land in it.
    _currentMissionEvent = &Config().AddRandomSpawn(std::make_unique<CMissionWave>(false, killPercent, waveType));
    return *this;
}

CMissionBuilder& CMissionBuilder::AddAnimation(EMissionAnimationId animationId, float endTimeInSeconds)
{
    return AddEvent(std::make_unique<CMissionAnimation>(animationId, endTimeInSeconds));
}

CMissionBuilder& CMissionBuilder::AddHostageRescue(EHostageId hostageId)
{
    return AddEvent(std::make_unique<CHostageRescueEvent>(hostageId));
}

CMissionBuilder& CMissionBuilder::AddEvent(std::unique_ptr<IMissionEvent> missionEvent)
{
    // Only the current event changes here; the current spawn stays the one made last until another
    // is added.
    _currentMissionEvent = &Config().AddMissionEvent(std::move(missionEvent));
    return *this;
}

CMissionBuilder& CMissionBuilder::AddSpawn(EWaypointId spawnPoint, ECharacterId characterId, bool isRequiredForMission)
{
    return AppendSpawn(CMissionSpawn(spawnPoint, characterId, isRequiredForMission));
}

CMissionBuilder& CMissionBuilder::AddVehicle(EWaypointId spawnPoint, EVehicleId vehicleId, int health)
{
    return AppendSpawn(CMissionSpawn(spawnPoint, vehicleId, health));
}

CMissionBuilder& CMissionBuilder::AddTank(EWaypointId spawnPoint)
{
    return AddVehicle(spawnPoint, EVehicleId::Tank, 2);
}

CMissionBuilder& CMissionBuilder::AddFighters(ECharacterId characterId, const std::vector<EWaypointId>& spawnPoints)
{
    for (auto spawnPoint : spawnPoints)
    {
        AddSpawn(spawnPoint, characterId, true);
    }
    return *this;
}

CMissionBuilder& CMissionBuilder::AddRunner(EWaypointId spawnPoint, ECharacterId characterId, std::vector<EWaypointId> path)
{
    // AddSpawn makes the new fighter current, so the path set next is his.
    return AddSpawn(spawnPoint, characterId, true).SetMovementPath(std::move(path));
}

CMissionBuilder& CMissionBuilder::AddAlly(EWaypointId post)
{
    // The path is the post alone, so his only waypoint is the point where he spawns.
    return AddSpawn(post, ECharacterId::AllySoldier, true).SetFriendly().SetMovementPath({post});
}

CMissionBuilder& CMissionBuilder::AddTransport(EWaypointId spawnPoint, EVehicleId vehicleId, ECharacterId driver,
                                               std::initializer_list<ECharacterId> passengers)
{
    AddVehicle(spawnPoint, vehicleId, 1).SetDriver(driver);
    for (auto passenger : passengers)
    {
        AddPassenger(passenger, true);
    }
    return *this;
}

CMissionBuilder& CMissionBuilder::AddHumvee(EWaypointId spawnPoint, ECharacterId crew, std::initializer_list<ECharacterId> passengers)
{
    // Passengers do not become spawns of their own, so the vehicle is still current after
    // AddTransport and SetGunner reaches it. With crew A and passengers B and C, the humvee gets
    // driver A, then B and C in that order, and last gunner A.
    return AddTransport(spawnPoint, EVehicleId::Humvee, crew, passengers).SetGunner(crew);
}

CMissionBuilder& CMissionBuilder::AppendSpawn(CMissionSpawn spawn)
{
    // Called for its check alone, so that a missing Create is reported as such and not as a
    // missing wave.
    Config();
    // The cast gives null both for an event of another kind and for no event at all, so spawning
    // right after Create also throws.
    auto* wave = dynamic_cast<CMissionWave*>(_currentMissionEvent);
    if (wave == nullptr)
    {
        // Kept before the throw so that, if the caller catches it, the setters that follow work on
        // this spawn and not on an earlier one.
        _currentSpawn = &_detachedSpawn.emplace(std::move(spawn));
        throw std::logic_error("Cannot add spawn to a mission event that is not a wave.");
    }
    _currentSpawn = &wave->AddSpawn(std::move(spawn));
    return *this;
}

CMissionBuilder& CMissionBuilder::SetMovementPath(std::vector<EWaypointId> waypoints)
{
    CurrentSpawn().SetMovementPath(std::move(waypoints));
    return *this;
}

CMissionBuilder& CMissionBuilder::AddWaitPoint(EWaypointId waitPoint, float waitTime)
{
    CurrentSpawn().AddWaitPoint({waitPoint, waitTime});
    return *this;
}

CMissionBuilder& CMissionBuilder::SetSpecialPoints(std::vector<EWaypointId> waypoints)
{
    CurrentSpawn().SetSpecialPoints(std::move(waypoints));
    return *this;
}

CMissionBuilder& CMissionBuilder::SetFriendly()
{
    CurrentSpawn().SetFriendlyFraction();
    return *this;
}

CMissionBuilder& CMissionBuilder::SetDriver(ECharacterId characterId)
{
    CurrentSpawn().SetDriverCharacterId(characterId);
    return *this;
}

CMissionBuilder& CMissionBuilder::SetGunner(ECharacterId characterId)
{
    CurrentSpawn().SetSpecialCharacterId(characterId);
    return *this;
}

CMissionBuilder& CMissionBuilder::AddPassenger(ECharacterId characterId, bool isRequiredForMission)
{
    CurrentSpawn().AddPassengerCharacterId(characterId, isRequiredForMission);
    return *this;
}

CMissionVariantConfig CMissionBuilder::Build()
{
    // After the move the optional still holds a moved-from variant, so it is reset; setters then
    // throw until the next Create.
    CMissionVariantConfig config = std::move(Config());
    _config.reset();
    _currentMissionEvent = nullptr;
    _currentSpawn = nullptr;
    _detachedSpawn.reset();
    return config;
}

CMissionVariantConfig& CMissionBuilder::Config()
{
    if (!_config)
    {
        throw std::logic_error("The mission builder has no variant being built; a script starts each variant with Create.");
    }
    return *_config;
}

CMissionSpawn& CMissionBuilder::CurrentSpawn()
{
    // Checks the variant first, so a spawn setter called after Build asks for Create and not for a
    // spawn.
    Config();
    if (_currentSpawn == nullptr)
    {
        throw std::logic_error("The mission builder has no spawn to set up; add a spawn or a vehicle first.");
    }
    return *_currentSpawn;
}

} // namespace ServerData
