/*
 * Turns a mission's level script into what must be ready before play: first the distinct character
 * models and vehicles its waves spawn, then the ids of the bundles holding them, the weapons and
 * the scenes. The overloads taking a mission id and variant look the script up and hand over to
 * those that do the work, so a caller already holding the script or the entities can skip that
 * step. The converter keeps no state between calls, only references to the configurations, which
 * must outlive it.
 */
#include "game/modes/bundles/MissionBundleConverter.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/logging/OrvaneException.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionVariantConfig.h"
#include "data/missions/MissionVariants.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/modes/SceneConfig.h"

#include <algorithm>

namespace Morvik
{

namespace Detail
{

// Keeps the order of first meeting, which a std::set would lose. Each call searches the whole
// list, so it suits short lists.
template <class T>
static void AddOnce(std::vector<T>& list, T value)
{
    if (std::ranges::find(list, value) == list.end())
    {
        list.push_back(value);
    }
}

/// The script's waves, then its random waves; other events hold no spawns.
static std::vector<const ServerData::CMissionWave*> WavesOf(const ServerData::CMissionVariantConfig& variantConfig)
{
    // The pointers are borrowed from the config and hold only as long as it does.
    std::vector<const ServerData::CMissionWave*> waves;
    for (const std::unique_ptr<ServerData::IMissionEvent>& missionEvent : variantConfig.MissionEvents())
    {
        if (const auto* wave = dynamic_cast<const ServerData::CMissionWave*>(missionEvent.get()))
        {
            waves.push_back(wave);
        }
    }
    for (const std::unique_ptr<ServerData::CMissionWave>& wave : variantConfig.RandomSpawns())
    {
        waves.push_back(wave.get());
    }
    return waves;
}

/// Parachutes land from the waypoints numbered from 1300 on.
constexpr int FirstParachuteWaypoint = 1300;

} // namespace Detail

CMissionBundleConverter::CMissionBundleConverter(const ServerData::CCharactersConfigBase& charactersConfig,
                                                 const CResourceConfigs& resourceConfigs,
                                                 const ServerData::CMissionVariants& missionVariants)
    : _charactersConfig(charactersConfig), _resourceConfigs(resourceConfigs), _missionVariants(missionVariants)
{
}

SMissionEntities CMissionBundleConverter::GetMissionEntities(ServerData::EMissionId missionId,
                                                             ServerData::EMissionVariant missionVariant) const
{
    return GetMissionEntities(_missionVariants.GetVariantConfig(missionId, missionVariant));
}

SMissionEntities CMissionBundleConverter::GetMissionEntities(const ServerData::CMissionVariantConfig& variantConfig) const
{
    SMissionEntities entities;
    const auto addCharacter = [this, &entities](ServerData::ECharacterId characterId)
    {
        // An unset id, such as a vehicle without a gunner, adds nothing and must not reach the
        // config lookup.
        if (characterId == ServerData::ECharacterId::None)
        {
            return;
        }
        // A character can have several models, and all are taken. Characters with models {A, B}
        // and {B, C} together give A, B, C.
        for (ServerData::ECharacterModelId model : _charactersConfig.GetCharacterConfig(characterId).CharacterModelId)
        {
            Detail::AddOnce(entities.CharacterModels, model);
        }
    };
    const auto addVehicle = [&entities](ServerData::EVehicleId vehicleId)
    {
        if (vehicleId != ServerData::EVehicleId::None)
        {
            Detail::AddOnce(entities.Vehicles, vehicleId);
        }
    };
    for (const ServerData::CMissionWave* wave : Detail::WavesOf(variantConfig))
    {
        for (const ServerData::CMissionSpawn& spawn : wave->Spawns())
        {
            if (const auto* character = spawn.TryGetInfo<ServerData::CCharacterSpawn>(ServerData::ESpawnInfo::CharacterSpawn))
            {
                addCharacter(character->CharacterId);
            }
            else if (const auto* transport = spawn.TryGetInfo<ServerData::CVehicleSpawn>(ServerData::ESpawnInfo::TransportSpawn))
            {
                addVehicle(transport->VehicleId);
                addCharacter(transport->DriverId);
                // The required flag is not looked at: an optional passenger may also appear, so
                // its models are listed as well.
                for (const auto& [passengerId, required] : transport->PassengerCharacterIds())
                {
                    addCharacter(passengerId);
                }
                // The gunner spawns with the vehicle as well, so its models need pools and bundles like the crew's.
                addCharacter(transport->SpecialCharacterId);
            }
            else if (const auto* drone = spawn.TryGetInfo<ServerData::CVehicleSpawn>(ServerData::ESpawnInfo::DroneSpawn))
            {
                addVehicle(drone->VehicleId);
            }
            else
            {
                // A spawn of another kind is logged and passed over; the rest of the script is
                // still read.
                Platform::LogError("Unknown spawn type!");
            }
        }
    }
    // Added whatever the script holds, so even a script without spawns yields this one vehicle.
    // AddOnce keeps it single when a wave has already named it.
    addVehicle(ServerData::EVehicleId::KeyDrone);
    return entities;
}

std::set<std::int32_t> CMissionBundleConverter::GetRequiredBundles(ServerData::EMissionId missionId,
                                                                   ServerData::EMissionVariant missionVariant,
                                                                   std::span<const ServerData::EWeaponId> weaponIds) const
{
    // Checked before the script is fetched, so GetVariantConfig is asked only for a variant listed
    // for the mission. On the fallback path the entities are empty, without even the key drone.
    const auto& scripted = _missionVariants.GetVariantIdsForMissionOrEmpty(missionId);
    if (std::find(scripted.begin(), scripted.end(), missionVariant) == scripted.end())
    {
        // A campaign entry whose script is not written yet: only its level's own bundles are known.
        return GetRequiredBundles(missionId, SMissionEntities{}, weaponIds);
    }
    return GetRequiredBundles(missionId, GetMissionEntities(missionId, missionVariant), weaponIds);
}

std::set<std::int32_t> CMissionBundleConverter::GetRequiredBundles(ServerData::EMissionId missionId, const SMissionEntities& entities,
                                                                   std::span<const ServerData::EWeaponId> weaponIds) const
{
    // The set merges bundles shared by several models, weapons or scenes, and returns them in
    // ascending id order, not in the order they were found.
    std::set<std::int32_t> bundles;
    for (ServerData::ECharacterModelId model : entities.CharacterModels)
    {
        const CCharacterModelConfig* config = _resourceConfigs.CharacterModels.Find(model);
        // A spawned character without a model config is an error in the content, so the whole
        // request fails here instead of returning a list that lacks a bundle.
        if (!config)
        {
            throw OrvaneEngine::COrvaneException(Platform::Format("No resource config for character model {0}", Platform::EnumName(model)));
        }
        bundles.insert(config->ModelLink.BundleId());
    }
    for (ServerData::EVehicleId vehicle : entities.Vehicles)
    {
        const CVehicleModelConfig* config = _resourceConfigs.VehicleModels.Find(vehicle);
        // Vehicles are treated more leniently than characters and weapons: one without a config or
        // an assigned model is left out without an error.
        if (config && config->ModelLink.IsObjectAssigned())
        {
            bundles.insert(config->ModelLink.BundleId());
        }
    }
    for (ServerData::EWeaponId weaponId : weaponIds)
    {
        const CWeaponResourceConfig* weapon = _resourceConfigs.GetWeaponConfig(weaponId);
        if (!weapon)
        {
            throw OrvaneEngine::COrvaneException(Platform::Format("No resource config for weapon {0}", Platform::EnumName(weaponId)));
        }
        // The armory's model and ammunition belong to the main menu's armory scene; a mission shows the rifle alone.
        bundles.insert(weapon->GameplayWeaponPrefab.BundleId());
    }
    const CMissionResourceConfig* mission = _resourceConfigs.GetMissionConfig(missionId);
    if (!mission)
    {
        throw OrvaneEngine::COrvaneException(Platform::Format("No resource config for mission {0}", Platform::EnumName(missionId)));
    }
    // A mission needs three scenes: its location, its own scene and the shared PlayMode scene. All
    // three must be configured, or the call throws.
    for (ESceneId sceneId : {mission->LocationId, mission->SceneId, ESceneId::PlayMode})
    {
        const CSceneConfig* scene = _resourceConfigs.GetSceneConfig(sceneId);
        if (!scene)
        {
            throw OrvaneEngine::COrvaneException(Platform::Format("No scene config for {0}", static_cast<int>(sceneId)));
        }
        // The id may be 0 here, as in the loops above; the single erase after this loop covers
        // them all.
        bundles.insert(scene->BundleId);
    }
    // Bundle 0 is what ships with the game; there is nothing to download for it.
    bundles.erase(0);
    return bundles;
}

int CMissionBundleConverter::GetParachuteCount(ServerData::EMissionId missionId, ServerData::EMissionVariant missionVariant) const
{
    return GetParachuteCount(_missionVariants.GetVariantConfig(missionId, missionVariant));
}

// Counts spawns, not distinct waypoints, over all waves together. Spawns at waypoints 1299, 1300
// and 1300 give 2: the first is below the limit, and the shared waypoint counts twice.
int CMissionBundleConverter::GetParachuteCount(const ServerData::CMissionVariantConfig& variantConfig)
{
    int count = 0;
    for (const ServerData::CMissionWave* wave : Detail::WavesOf(variantConfig))
    {
        count +=
            static_cast<int>(std::ranges::count_if(wave->Spawns(), [](const ServerData::CMissionSpawn& spawn)
                                                   { return static_cast<int>(spawn.WaypointId()) >= Detail::FirstParachuteWaypoint; }));
    }
    return count;
}

} // namespace Morvik
