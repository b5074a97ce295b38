/*
 * Fills the game's resource configs from two sources: lists authored in a YAML file, and tables in
 * code for scenes, vehicles, badges, missions, modes and rifles. The fillers add to the object
 * they are given and clear nothing first. Missions and game modes name scenes by id only, so they
 * depend on the scene rows being there when they are looked up. The list of levels comes from
 * running the scene filler on a temporary object and joining missions to scenes. Rifles are built
 * from short rows, with names, paths and bundle numbers derived from the id.
 */
#include "game/composition/GameResourceConfigs.h"

#include "platform/content/Yaml.h"
#include "platform/core/text/EnumNames.h"
#include "platform/render/resources/Material.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionScriptIds.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/CountryFlagConfig.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/PerkCardResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/modes/bundles/BundleIds.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace Morvik
{

namespace
{

/// Reads one list of configs into its set; a second config with the same id is an authoring mistake.
template <class TConfig, class TId>
void ReadConfigSet(Platform::COrderedMap<TId, TConfig>& set, const Platform::CJson& file, const char* name)
{
    // The list's name must match the key in the file exactly. An absent list is no error: the set
    // stays as it was, so a misspelt key shows up only as missing configs.
    const Platform::CJson* list = file.Find(name);
    if (!list)
    {
        return;
    }
    for (std::size_t index = 0; index < list->Size(); ++index)
    {
        // A fresh config for each entry, so whatever a record leaves unset has the type's default
        // and not the value of the entry before.
        TConfig config;
        Platform::ReadRecord(config, list->At(index));
        // Checked before the insert, so a repeated id stops the load with the list and the id in
        // the message instead of depending on how the map treats an existing key. The entries read
        // before it stay in the set.
        if (set.Find(config.Id))
        {
            throw std::runtime_error(std::string("resource configs: ") + name + " has " + std::string(Platform::EnumName(config.Id)) +
                                     " twice");
        }
        set.Insert(config.Id, std::move(config));
    }
}

} // namespace

// Run it once for each CResourceConfigs. The sets are not emptied first, so a second run would
// find the ids of the first and throw at the first list that has an entry.
void LoadContentResourceConfigs(CResourceConfigs& configs, const std::filesystem::path& contentFolder)
{
    // The whole file is read into one tree, and each set then picks its own list out of it by
    // name. The order of the calls below does not matter to the result.
    const Platform::CJson file = Platform::LoadYamlFile((contentFolder / "settings" / "resource_configs.yaml").string());
    ReadConfigSet(configs.MissionLocations, file, "missionLocations");
    ReadConfigSet(configs.MissionPosters, file, "missionPosters");
    ReadConfigSet(configs.CrossPromoRewardIcons, file, "crossPromoRewardIcons");
    ReadConfigSet(configs.Entities, file, "entities");
    ReadConfigSet(configs.RewardsVisual, file, "rewardsVisual");
    ReadConfigSet(configs.LiveEvents, file, "liveEvents");
    ReadConfigSet(configs.WeaponsStats, file, "weaponsStats");
    ReadConfigSet(configs.WeaponRarity, file, "weaponRarity");
    ReadConfigSet(configs.LeagueRanks, file, "leagueRanks");
    ReadConfigSet(configs.CountryFlags, file, "countryFlags");
    ReadConfigSet(configs.PerkCards, file, "perkCards");
    // This and the ads are single records, not lists, so they have no ids to check. When the key
    // is absent, the record keeps its defaults.
    if (const Platform::CJson* sideJob = file.Find("sideJobClientsVisual"))
    {
        Platform::ReadRecord(configs.SideJobClientsVisual, *sideJob);
    }
    if (const Platform::CJson* ads = file.Find("visualAds"))
    {
        Platform::ReadRecord(configs.VisualAds, *ads);
    }
}

// Fills the scenes, vehicle models, play styles, missions and game modes without reading any file,
// so it needs no content folder. Within it, the vehicle configs must be made before their links
// are set; the missions and modes hold only scene ids and look nothing up here.
void FillSceneResourceConfigs(CResourceConfigs& configs)
{
    // The boot's scene is unloaded by the boot itself, and the base scene outlives every mode.
    const auto scene = [&configs](ESceneId id, const char* path, ESceneTag tags, EBundleId bundle = EBundleId::None, bool setActive = false)
    {
        // The short form of a scene row: a row that names no bundle gets EBundleId::None, and one
        // that says nothing about being active does not become the active scene.
        CSceneConfig config;
        config.Id = id;
        config.ScenePath = path;
        config.Tags = tags;
        // Stored as a plain number, which is why rows below can cast a number to EBundleId: 1004
        // goes in through the cast and comes out here as 1004 again, whether or not the enum has a
        // name for it.
        config.BundleId = static_cast<std::int32_t>(bundle);
        config.SetSceneAsActiveSceneAfterActivation = setActive;
        configs.Scenes.Insert(id, config);
    };
    scene(ESceneId::Connecting, "scenes/Connecting.yaml", ESceneTag::DoNotUnload);
    scene(ESceneId::Base, "scenes/Base.yaml", ESceneTag::DoNotUnload, EBundleId::None);
    scene(ESceneId::Blank, "scenes/_Blank.yaml", ESceneTag::None);
    // Of all the rows, this one and the play mode's alone pass true for the last argument. They
    // are the main scenes of their modes; the scenes loaded beside them, such as the armory or a
    // location, leave the active scene as it is.
    scene(ESceneId::MainMenu, "scenes/MainMenu.yaml", ESceneTag::HaveOwnCamera, EBundleId::None, true);
    // The armory viewer draws into the Armoury tab's picture, never on the screen itself.
    scene(ESceneId::Armory, "scenes/armory/Armory.yaml", ESceneTag::None);
    // The tags are flags joined with a bitwise or: the play-mode scene has its own camera, as the
    // main menu does, and is loaded afresh as well, which the main menu is not.
    scene(ESceneId::PlayMode, "scenes/PlayMode.yaml", ESceneTag::HaveOwnCamera | ESceneTag::Reload, EBundleId::None, true);
    // A location and its mission are two scenes, given the same bundle and the same Reload tag in
    // every pair below. Fetching that one bundle therefore brings both.
    scene(ESceneId::AfghanistanBaseScene01, "scenes/afghanistan/AfghanistanBaseScene01.yaml", ESceneTag::Reload,
          EBundleId::Scene_AfghanistanBase);
    scene(ESceneId::AfghanistanBase01Mission01, "scenes/afghanistan/AfghanistanBase01Mission01.yaml", ESceneTag::Reload,
          EBundleId::Scene_AfghanistanBase);
    // The embassy's scenes are in bundle 1004 (content/bundles.yaml).
    constexpr auto iraqEmbassyBundle = static_cast<EBundleId>(1004);
    scene(ESceneId::IraqEmbassyScene01, "scenes/iraq/IraqEmbassyScene01.yaml", ESceneTag::Reload, iraqEmbassyBundle);
    scene(ESceneId::IraqEmbassy01Mission01, "scenes/iraq/IraqEmbassy01Mission01.yaml", ESceneTag::Reload, iraqEmbassyBundle);
    // The oil field's scenes are in bundle 1005.
    constexpr auto iraqOilFieldsBundle = static_cast<EBundleId>(1005);
    scene(ESceneId::IraqOilFieldsScene01, "scenes/iraq/oilfields/IraqOilFieldsScene01.yaml", ESceneTag::Reload, iraqOilFieldsBundle);
    scene(ESceneId::IraqOilFields01Mission01, "scenes/iraq/oilfields/IraqOilFields01Mission01.yaml", ESceneTag::Reload,
          iraqOilFieldsBundle);
    // The cave hideout's scenes are in bundle 1006; both are loaded afresh for each mission, so a replay starts from
    // the level as it was made rather than from what the last mission left in it.
    constexpr auto afghanistanHideoutBundle = static_cast<EBundleId>(1006);
    scene(ESceneId::AfghanistanHideout01, "scenes/afghanistan/hideout/AfghanistanHideout01.yaml", ESceneTag::Reload,
          afghanistanHideoutBundle);
    scene(ESceneId::AfghanistanHideout01Mission01, "scenes/afghanistan/hideout/AfghanistanHideout01Mission01.yaml", ESceneTag::Reload,
          afghanistanHideoutBundle);
    // The market street's scenes are in bundle 1007.
    constexpr auto iraqStreetsBundle = static_cast<EBundleId>(1007);
    scene(ESceneId::IraqStreetsScene01, "scenes/iraq/streets/IraqStreetsScene01.yaml", ESceneTag::Reload, iraqStreetsBundle);
    scene(ESceneId::IraqStreets01Mission01, "scenes/iraq/streets/IraqStreets01Mission01.yaml", ESceneTag::Reload, iraqStreetsBundle);
    // The river gorge's scenes are in bundle 1008; both are loaded afresh for each mission, as the hideout's are.
    constexpr auto afghanistanRiverCrashBundle = static_cast<EBundleId>(1008);
    scene(ESceneId::AfghanistanRiverCrash01, "scenes/afghanistan/rivercrash/AfghanistanRiverCrash01.yaml", ESceneTag::Reload,
          afghanistanRiverCrashBundle);
    scene(ESceneId::AfghanistanRiverCrash01Mission01, "scenes/afghanistan/rivercrash/AfghanistanRiverCrash01Mission01.yaml",
          ESceneTag::Reload, afghanistanRiverCrashBundle);
    // The Afghan town's scenes are in bundle 1009, both loaded afresh for each mission.
    constexpr auto afghanistanCityBundle = static_cast<EBundleId>(1009);
    scene(ESceneId::AfghanistanCity01, "scenes/afghanistan/city/AfghanistanCity01.yaml", ESceneTag::Reload, afghanistanCityBundle);
    scene(ESceneId::AfghanistanCity01Mission01, "scenes/afghanistan/city/AfghanistanCity01Mission01.yaml", ESceneTag::Reload,
          afghanistanCityBundle);
    // The arctic base's scenes are in bundle 1010, both loaded afresh for each mission.
    constexpr auto siberiaArcticBaseBundle = static_cast<EBundleId>(1010);
    scene(ESceneId::SiberiaArcticBase01, "scenes/siberia/arcticbase/SiberiaArcticBase01.yaml", ESceneTag::Reload, siberiaArcticBaseBundle);
    scene(ESceneId::SiberiaArcticBase01Mission01, "scenes/siberia/arcticbase/SiberiaArcticBase01Mission01.yaml", ESceneTag::Reload,
          siberiaArcticBaseBundle);
    // The power plant's scenes are in bundle 1016, both loaded afresh for each mission.
    constexpr auto europePowerPlantBundle = static_cast<EBundleId>(1016);
    scene(ESceneId::EuropePowerPlant01, "scenes/europe/powerplant/EuropePowerPlant01.yaml", ESceneTag::Reload, europePowerPlantBundle);
    scene(ESceneId::EuropePowerPlant01Mission01, "scenes/europe/powerplant/EuropePowerPlant01Mission01.yaml", ESceneTag::Reload,
          europePowerPlantBundle);
    // The cartel villa's scenes are in bundle 1013, both loaded afresh for each mission.
    constexpr auto southAmericaCartelMansionBundle = static_cast<EBundleId>(1013);
    scene(ESceneId::SouthAmericaCartelMansion01, "scenes/southamerica/cartelmansion/SouthAmericaCartelMansion01.yaml", ESceneTag::Reload,
          southAmericaCartelMansionBundle);
    scene(ESceneId::SouthAmericaCartelMansion01Mission01, "scenes/southamerica/cartelmansion/SouthAmericaCartelMansion01Mission01.yaml",
          ESceneTag::Reload, southAmericaCartelMansionBundle);
    // The favela's scenes are in bundle 1014, both loaded afresh for each mission.
    constexpr auto southAmericaFavelaBundle = static_cast<EBundleId>(1014);
    scene(ESceneId::SouthAmericaFavela01, "scenes/southamerica/favela/SouthAmericaFavela01.yaml", ESceneTag::Reload,
          southAmericaFavelaBundle);
    scene(ESceneId::SouthAmericaFavela01Mission01, "scenes/southamerica/favela/SouthAmericaFavela01Mission01.yaml", ESceneTag::Reload,
          southAmericaFavelaBundle);
    // The submarine base's scenes are in bundle 1011, both loaded afresh for each mission.
    constexpr auto siberiaSubmarineDockBundle = static_cast<EBundleId>(1011);
    scene(ESceneId::SiberiaSubmarineDock01, "scenes/siberia/submarinedock/SiberiaSubmarineDock01.yaml", ESceneTag::Reload,
          siberiaSubmarineDockBundle);
    scene(ESceneId::SiberiaSubmarineDock01Mission01, "scenes/siberia/submarinedock/SiberiaSubmarineDock01Mission01.yaml", ESceneTag::Reload,
          siberiaSubmarineDockBundle);
    // The river port's scenes are in bundle 1015, both loaded afresh for each mission.
    constexpr auto southAmericaRiverPortBundle = static_cast<EBundleId>(1015);
    scene(ESceneId::SouthAmericaRiverPort01, "scenes/southamerica/riverport/SouthAmericaRiverPort01.yaml", ESceneTag::Reload,
          southAmericaRiverPortBundle);
    scene(ESceneId::SouthAmericaRiverPort01Mission01, "scenes/southamerica/riverport/SouthAmericaRiverPort01Mission01.yaml",
          ESceneTag::Reload, southAmericaRiverPortBundle);
    // The ammunition depot's scenes are in bundle 1012, both loaded afresh for each mission.
    constexpr auto siberiaAmmoWarehouseBundle = static_cast<EBundleId>(1012);
    scene(ESceneId::SiberiaAmmoWarehouse01, "scenes/siberia/ammowarehouse/SiberiaAmmoWarehouse01.yaml", ESceneTag::Reload,
          siberiaAmmoWarehouseBundle);
    scene(ESceneId::SiberiaAmmoWarehouse01Mission01, "scenes/siberia/ammowarehouse/SiberiaAmmoWarehouse01Mission01.yaml", ESceneTag::Reload,
          siberiaAmmoWarehouseBundle);
    // The dam's scenes are in bundle 1018, both loaded afresh for each mission.
    constexpr auto europeDamBundle = static_cast<EBundleId>(1018);
    scene(ESceneId::EuropeDam01, "scenes/europe/dam/EuropeDam01.yaml", ESceneTag::Reload, europeDamBundle);
    scene(ESceneId::EuropeDam01Mission01, "scenes/europe/dam/EuropeDam01Mission01.yaml", ESceneTag::Reload, europeDamBundle);
    // The old works' scenes are in bundle 1017, both loaded afresh for each mission.
    constexpr auto europeFactoryBundle = static_cast<EBundleId>(1017);
    scene(ESceneId::EuropeFactory01, "scenes/europe/factory/EuropeFactory01.yaml", ESceneTag::Reload, europeFactoryBundle);
    scene(ESceneId::EuropeFactory01Mission01, "scenes/europe/factory/EuropeFactory01Mission01.yaml", ESceneTag::Reload,
          europeFactoryBundle);

    // Every vehicle kind has a config (the key drone is among every mission's vehicles); those still to come have
    // no model.
    for (int id = 1; id <= static_cast<int>(ServerData::EVehicleId::KeyDrone); ++id)
    {
        // The loop runs over the numbers from 1 up to and including KeyDrone and leaves 0 out. A
        // kind numbered above KeyDrone would get no config until the loop's end is moved to it.
        const auto vehicle = static_cast<ServerData::EVehicleId>(id);
        // The empty braces are a link to no model. The kinds linked below have theirs replaced;
        // the rest keep the empty one, so a lookup still finds a config for them.
        configs.VehicleModels.Insert(vehicle, CVehicleModelConfig{vehicle, {}});
    }
    // Writes through the result of Find without testing it, so the config must already exist: call
    // this after the loop above, and only for a kind within its range.
    const auto vehicleLink = [&configs](ServerData::EVehicleId vehicle, std::int32_t bundle, const char* path)
    { configs.VehicleModels.Find(vehicle)->ModelLink = OrvaneEngine::CBundleLink(bundle, path); };
    vehicleLink(ServerData::EVehicleId::MilitaryTruck, 11000, "templates/vehicles/MilitaryTruck.json");
    // The explosive truck shares the plain truck's bundle, 11000, and differs in its template
    // alone.
    vehicleLink(ServerData::EVehicleId::MilitaryTruck_Explosive, 11000, "templates/vehicles/MilitaryTruck_Explosive.json");
    vehicleLink(ServerData::EVehicleId::Humvee, 11001, "templates/vehicles/Humvee.json");
    vehicleLink(ServerData::EVehicleId::MilitaryHelicopter, 11003, "templates/vehicles/MilitaryHelicopter.json");
    vehicleLink(ServerData::EVehicleId::Boat, 11005, "templates/vehicles/Boat.json");
    vehicleLink(ServerData::EVehicleId::Tank, 11006, "templates/vehicles/Tank.json");
    vehicleLink(ServerData::EVehicleId::Drone, 11007, "templates/vehicles/Drone.json");
    vehicleLink(ServerData::EVehicleId::KeyDrone, 11008, "templates/vehicles/KeyDrone.json");

    // Every play style has its badge; a mission that earned none shows the empty slot.
    for (int id = 1; id <= static_cast<int>(ServerData::EPlayStyleId::Survivor); ++id)
    {
        // As with the vehicles, the range is 1 to the last named style inclusive, so a style
        // numbered after Survivor needs the end moved.
        const auto style = static_cast<ServerData::EPlayStyleId>(id);
        const std::string name(Platform::EnumName(style));
        // Both keys come from the enum's name: Survivor gets the picture methods/Survivor and the
        // text key Method.Name.Survivor. Renaming a style in the enum means renaming its picture
        // and its text too.
        configs.PlayStyles.Insert(style, CPlayStyleResourceConfig{style, "methods/" + name, "Method.Name." + name});
    }

    // The levels made so far; the others join as their scenes are made.
    configs.Missions.Insert(
        ServerData::EMissionId::AfghanistanBase01Mission1,
        {ServerData::EMissionId::AfghanistanBase01Mission1, ESceneId::AfghanistanBaseScene01, ESceneId::AfghanistanBase01Mission01});
    // The location's scene comes first and the mission's scene second. Both are of the type
    // ESceneId, so swapping them would compile and load the wrong scene in each role.
    configs.Missions.Insert(
        ServerData::EMissionId::IraqEmbassy01Mission1,
        {ServerData::EMissionId::IraqEmbassy01Mission1, ESceneId::IraqEmbassyScene01, ESceneId::IraqEmbassy01Mission01});
    configs.Missions.Insert(
        ServerData::EMissionId::IraqOilFields01Mission1,
        {ServerData::EMissionId::IraqOilFields01Mission1, ESceneId::IraqOilFieldsScene01, ESceneId::IraqOilFields01Mission01});
    configs.Missions.Insert(
        ServerData::EMissionId::AfghanistanHideout01Mission1,
        {ServerData::EMissionId::AfghanistanHideout01Mission1, ESceneId::AfghanistanHideout01, ESceneId::AfghanistanHideout01Mission01});
    configs.Missions.Insert(
        ServerData::EMissionId::IraqStreets01Mission1,
        {ServerData::EMissionId::IraqStreets01Mission1, ESceneId::IraqStreetsScene01, ESceneId::IraqStreets01Mission01});
    // Both scenes must have a row in the scene table above; MissionLevelScenes leaves out a
    // mission whose scene is not found. The scene names also stand in pairs in LocationScenes in
    // GameComposition.cpp, which gives them their installers, so a new level is added in both
    // places.
    configs.Missions.Insert(ServerData::EMissionId::AfghanistanRiverCrash01Mission1,
                            {ServerData::EMissionId::AfghanistanRiverCrash01Mission1, ESceneId::AfghanistanRiverCrash01,
                             ESceneId::AfghanistanRiverCrash01Mission01});
    configs.Missions.Insert(
        ServerData::EMissionId::AfghanistanCity01Mission1,
        {ServerData::EMissionId::AfghanistanCity01Mission1, ESceneId::AfghanistanCity01, ESceneId::AfghanistanCity01Mission01});
    configs.Missions.Insert(
        ServerData::EMissionId::SiberiaArcticBase01Mission1,
        {ServerData::EMissionId::SiberiaArcticBase01Mission1, ESceneId::SiberiaArcticBase01, ESceneId::SiberiaArcticBase01Mission01});
    configs.Missions.Insert(
        ServerData::EMissionId::EuropePowerPlant01Mission1,
        {ServerData::EMissionId::EuropePowerPlant01Mission1, ESceneId::EuropePowerPlant01, ESceneId::EuropePowerPlant01Mission01});
    configs.Missions.Insert(ServerData::EMissionId::SouthAmericaCartelMansion01Mission1,
                            {ServerData::EMissionId::SouthAmericaCartelMansion01Mission1, ESceneId::SouthAmericaCartelMansion01,
                             ESceneId::SouthAmericaCartelMansion01Mission01});
    configs.Missions.Insert(
        ServerData::EMissionId::SouthAmericaFavela01Mission1,
        {ServerData::EMissionId::SouthAmericaFavela01Mission1, ESceneId::SouthAmericaFavela01, ESceneId::SouthAmericaFavela01Mission01});
    configs.Missions.Insert(ServerData::EMissionId::SiberiaSubmarineDock01Mission1,
                            {ServerData::EMissionId::SiberiaSubmarineDock01Mission1, ESceneId::SiberiaSubmarineDock01,
                             ESceneId::SiberiaSubmarineDock01Mission01});
    configs.Missions.Insert(ServerData::EMissionId::SouthAmericaRiverPort01Mission1,
                            {ServerData::EMissionId::SouthAmericaRiverPort01Mission1, ESceneId::SouthAmericaRiverPort01,
                             ESceneId::SouthAmericaRiverPort01Mission01});
    configs.Missions.Insert(ServerData::EMissionId::SiberiaAmmoWarehouse01Mission1,
                            {ServerData::EMissionId::SiberiaAmmoWarehouse01Mission1, ESceneId::SiberiaAmmoWarehouse01,
                             ESceneId::SiberiaAmmoWarehouse01Mission01});
    configs.Missions.Insert(ServerData::EMissionId::EuropeDam01Mission1,
                            {ServerData::EMissionId::EuropeDam01Mission1, ESceneId::EuropeDam01, ESceneId::EuropeDam01Mission01});
    configs.Missions.Insert(
        ServerData::EMissionId::EuropeFactory01Mission1,
        {ServerData::EMissionId::EuropeFactory01Mission1, ESceneId::EuropeFactory01, ESceneId::EuropeFactory01Mission01});

    // The base scene is in every mode's list, in keeping with its DoNotUnload tag.
    configs.GameModes.Insert(EGameMode::None, {EGameMode::None, {ESceneId::Base}});
    // The armory follows the main menu because its context names MainMenu and Base as parents, so
    // the list runs from parent to child.
    configs.GameModes.Insert(EGameMode::MainMenu, {EGameMode::MainMenu, {ESceneId::Base, ESceneId::MainMenu, ESceneId::Armory}});
    // The location and mission scenes are not listed, since they differ with the mission played;
    // they are found through the Missions table.
    configs.GameModes.Insert(EGameMode::GamePlay, {EGameMode::GamePlay, {ESceneId::Base, ESceneId::PlayMode}});
}

// Gives one entry for each mission scene, with the name of its location's scene and the ids of all
// missions played in it. Levels come in the order in which the Missions map first reaches them.
std::vector<SLevelScenes> MissionLevelScenes()
{
    // A temporary object holding only what the scene filler writes, so the function can be called
    // before, or without, the game's own configs. What it returns are names and ids, none of which
    // point back into this object.
    CResourceConfigs configs;
    FillSceneResourceConfigs(configs);
    std::vector<SLevelScenes> levels;
    for (const auto& [id, mission] : configs.Missions)
    {
        const CSceneConfig* location = configs.GetSceneConfig(mission.LocationId);
        const CSceneConfig* scene = configs.GetSceneConfig(mission.SceneId);
        // A mission with either scene missing from the table is passed over without an error, so
        // the result may hold fewer missions than the table does.
        if (!location || !scene)
        {
            continue;
        }
        // Levels are matched by the mission scene's name, so two missions that share a scene end
        // up in one entry. The location's name is then that of the first of them. In the table
        // above each mission has a scene of its own, so each entry gets one id.
        auto known = std::ranges::find_if(levels, [&](const SLevelScenes& level) { return level.Mission == scene->SceneName(); });
        if (known == levels.end())
        {
            levels.push_back(SLevelScenes{location->SceneName(), scene->SceneName(), {}});
            // Taken anew after the push, since growing the vector may move its elements and leaves
            // the old end iterator invalid. From here on the iterator points at a real entry in
            // both cases.
            known = levels.end() - 1;
        }
        known->Missions.push_back(id);
    }
    return levels;
}

namespace
{

/// How a rifle handles: the heavy calibres are slow to cycle and hit hardest, the self-loaders fire fastest, the
/// old military rifles carry low-power scopes.
enum class ERifleClass
{
    // Also what HandlingOf falls back to, and the class of a row left zeroed, since it is the
    // first value.
    Bolt,
    Classic,
    Marksman,
    Heavy,
};

/// The cartridge a rifle fires; each is a model of its own in the armory (content/templates/weapons/ammo/).
enum class ECartridge
{
    Rimmed762,
    Mauser792,
    Nato308,
    Sporting300,
    Magnum338,
    Magnum408,
    Subsonic939,
    Bmg50,
    Heavy145,
};
// These names become file names in the armory's ammunition folder, so a cartridge added to the
// enum needs its name here and a template file spelt the same way.
ENUM_NAMES(ECartridge, Rimmed762, Mauser792, Nato308, Sporting300, Magnum338, Magnum408, Subsonic939, Bmg50, Heavy145)

struct SRifleRow
{
    // The table below fills these by position: weapon, class, cartridge. The three enums are
    // distinct types, so a row in the wrong order does not compile.
    ServerData::EWeaponId Id;
    ERifleClass Class;
    ECartridge Cartridge;
};

struct SHandling
{
    // The wait between shots, so smaller fires faster: 0.6 for the self-loaders against 1.6 for
    // the heavy rifles.
    float ShootCooldown;
    float RagdollForce;
    // A larger number magnifies less: the classics with their low-power scopes have 14, the heavy
    // rifles 8.
    float ZoomIn;
    // The same sense for the rifle camera's view: raising it shows the scope smaller, lowering it
    // brings the scope closer.
    float ZoomInWeapon;
};

// The four numbers are filled by position into four floats, in the order cooldown, ragdoll force,
// zoom, weapon zoom. The compiler cannot tell them apart, so keep that order when changing a row.
SHandling HandlingOf(ERifleClass rifleClass)
{
    switch (rifleClass)
    {
    case ERifleClass::Classic:
        return {1.15f, 28.0f, 14.0f, 34.0f};
    case ERifleClass::Marksman:
        return {0.6f, 22.0f, 12.0f, 32.0f};
    case ERifleClass::Heavy:
        return {1.6f, 60.0f, 8.0f, 27.0f};
    // Leaves the switch for the return below it, which also catches any class without a case. With
    // no default label, a compiler that warns about unhandled enum values can point out a class
    // added later, which would otherwise quietly handle like a bolt rifle.
    case ERifleClass::Bolt:
        break;
    }
    return {1.0f, 30.0f, 10.0f, 30.0f};
}

// The remote test of the rifle camera's zoomed view: variant 1 shows the scope smaller, with more of the picture
// around it; variant 2 brings it closer, so the lens fills more of the screen.
std::vector<SWeaponZoomABTest> ZoomInWeaponAbTestOf(const SHandling& handling)
{
    // Each pair is the variant's number and its zoom, offset from the class's own value. A bolt
    // rifle at 30 gets 36 for variant 1 and 26 for variant 2; a heavy one at 27 gets 33 and 23.
    return {{1, handling.ZoomInWeapon + 6.0f}, {2, handling.ZoomInWeapon - 4.0f}};
}

// Weapon w's models are in bundle 100000 + w, its cartridge in the ammunition bundle (content/bundles.yaml).
constexpr std::int32_t WeaponBundleBase = 100000;
// The same number as the weapons' base, which is free for ammunition as long as no weapon has the
// id 0.
constexpr std::int32_t AmmoBundle = 100000;

// The rifles that the try-offer-gun menu shows: their pop-up pictures are drawn at the menu's own size by
// content/atlases/try_offer_gun_rifles.yaml, every other rifle's is its armory icon.
constexpr std::array PreviewPictureRifles = {ServerData::EWeaponId::DragunovGolden, ServerData::EWeaponId::M83A1Bones};

// clang-format off
using enum ServerData::EWeaponId;
using enum ERifleClass;
using enum ECartridge;
// The size is written out and must change with the rows: one row too many does not compile, but
// one too few leaves a zeroed row at the end, which the loop below would take for a rifle. Give
// each weapon id one row. The unqualified names come from the three using declarations, so a name
// shared by two of those enums would be ambiguous here.
constexpr std::array<SRifleRow, 86> Rifles = {{
    {Kar98, Bolt, Mauser792},                   {SVDDragunov, Marksman, Rimmed762},       {ASHBURYASW338LM, Bolt, Magnum338},
    {AWM, Bolt, Magnum338},                     {BlackDeath, Heavy, Bmg50},               {ChecTac_M200, Bolt, Magnum408},
    {DXL_5Havoc, Heavy, Bmg50},                 {GM6_Lynx, Heavy, Bmg50},                 {Hero_M101, Heavy, Bmg50},
    {KSR_29, Bolt, Nato308},                    {M24, Bolt, Nato308},                     {M1903Springfield, Classic, Sporting300},
    {MosinNagant, Classic, Rimmed762},          {ORSIS_T5000, Bolt, Magnum338},           {OSV96, Heavy, Heavy145},
    {SnipexAlligator, Heavy, Heavy145},         {SPR300, Bolt, Sporting300},              {SteyrHS50M1, Heavy, Bmg50},
    {SteyrScout, Bolt, Nato308},                {SteyrSSG08, Bolt, Nato308},              {SV98m, Bolt, Rimmed762},
    {Version1990, Bolt, Nato308},               {VSSVintorez, Marksman, Subsonic939},     {NeoMorvikRed, Bolt, Magnum338},
    {M83A1_Arctic, Heavy, Bmg50},               {NeoMorvikBlue, Bolt, Magnum338},         {L96A1, Bolt, Nato308},
    {Remington700, Bolt, Nato308},              {FRF2, Bolt, Nato308},                    {MRXTactical, Bolt, Nato308},
    {Kar98Apocalypse, Bolt, Mauser792},         {M24Special, Bolt, Nato308},              {ASW338LMGhillie, Bolt, Magnum338},
    {DragunovGolden, Marksman, Rimmed762},      {Gewehr43, Marksman, Mauser792},          {AX50, Heavy, Bmg50},
    {FRF1, Classic, Nato308},                   {DXLAncientDragon, Heavy, Bmg50},         {ScoutHazard, Bolt, Nato308},
    {M83A1Bones, Heavy, Bmg50},                 {Savage99, Classic, Sporting300},         {G3, Marksman, Nato308},
    {ZastavaM93, Heavy, Bmg50},                 {SCAR, Marksman, Nato308},                {Ghost9, Bolt, Subsonic939},
    {FG42, Marksman, Mauser792},                {SteyrHS50Ruby, Heavy, Bmg50},            {GM6Street, Heavy, Bmg50},
    {MK14Albota, Marksman, Nato308},            {VSSCherokee, Marksman, Subsonic939},     {ASHBURY_Samurai, Bolt, Magnum338},
    {G3Police, Marksman, Nato308},              {AWM_Ghost, Bolt, Magnum338},             {AX50_Molten, Heavy, Bmg50},
    {BlackDeath_GrimReaper, Heavy, Bmg50},      {CheyTacM200_Warlord, Bolt, Magnum408},   {Drake_SVU, Marksman, Rimmed762},
    {Drake_SVU_Street, Marksman, Rimmed762},    {DXL_Lighting, Heavy, Bmg50},             {FRF2_Prestige, Bolt, Nato308},
    {FRF1_Copper, Classic, Nato308},            {Gewehr43_ColdWar, Marksman, Mauser792},  {Ghost9_WhiteCorp, Bolt, Subsonic939},
    {Hero_M101_Hazard, Heavy, Bmg50},           {L96A1_Sakura, Bolt, Nato308},            {M24_Dragon, Bolt, Nato308},
    {M83A1, Heavy, Bmg50},                      {M83A1_Neon, Heavy, Bmg50},               {MK14, Marksman, Nato308},
    {MK14_Delta, Marksman, Nato308},            {MosinNagant_WhiteDeath, Classic, Rimmed762}, {MRX_Tactical_Desert, Bolt, Nato308},
    {ORSIS_T5000_Storm, Bolt, Magnum338},       {OSV96_Army, Heavy, Heavy145},            {Remington_700_Digital, Bolt, Nato308},
    {SnipexAlligator_Inferno, Heavy, Heavy145}, {SPR300_Woody, Bolt, Sporting300},        {SV98m_Laser, Bolt, Rimmed762},
    {Zastava_M93_Dune, Heavy, Bmg50},           {Reindeer_Reaper, Bolt, Magnum338},       {SRS96, Bolt, Magnum338},
    {Headsplitter_SPX20, Heavy, Bmg50},         {SRK_Nightfall, Bolt, Magnum338},         {MK12, Marksman, Nato308},
    {Telvar, Bolt, Magnum408},                  {DetonatorX33, Heavy, Bmg50},
}};
// clang-format on

} // namespace

// Makes one config for each row of the table in a single pass. It reads nothing from the other
// sets, so it may run before or after the other fillers.
void FillWeaponResourceConfigs(CResourceConfigs& configs)
{
    // Every rifle's scope shares one lens look, so that the sight's tint reaches all of them at once; the remote test
    // of new scopes gives them an amber-coated lens instead.
    auto lens = std::make_shared<Platform::CMaterial>();
    lens->Name = "ScopeLens";
    auto coatedLens = std::make_shared<Platform::CMaterial>();
    coatedLens->Name = "ScopeLensCoated";
    // Full red, less green and about half the blue give the amber tint; the alpha stays at 1.
    coatedLens->BaseColor = Platform::vec4(1.0f, 0.82f, 0.52f, 1.0f);
    coatedLens->FlatShading = false;
    // Holds the cartridges made so far in this call, so that rifles firing the same one share a
    // single config. The map goes when the function ends, and the configs live on through the
    // rifles' shared pointers.
    Platform::COrderedMap<ECartridge, std::shared_ptr<const CWeaponAmmoConfig>> cartridges;
    for (const SRifleRow& row : Rifles)
    {
        // The enum's name is the root of every key and path of the rifle. Kar98 gives the text key
        // Weapon.Name.Kar98, the icon weapons/Kar98 and models under
        // templates/weapons/made/Kar98/, so all of these must be spelt as the enum is.
        const std::string name(Platform::EnumName(row.Id));
        // The first rifle to need a cartridge makes its config: Kar98 makes Mauser792, linked to
        // templates/weapons/ammo/Mauser792.json, and Gewehr43 later finds it there.
        if (!cartridges.Find(row.Cartridge))
        {
            const std::string cartridge(Platform::EnumName(row.Cartridge));
            cartridges.Insert(row.Cartridge, std::make_shared<const CWeaponAmmoConfig>(CWeaponAmmoConfig{
                                                 OrvaneEngine::CBundleLink(AmmoBundle, "templates/weapons/ammo/" + cartridge + ".json")}));
        }
        const SHandling handling = HandlingOf(row.Class);
        CWeaponResourceConfig weapon;
        weapon.Id = row.Id;
        weapon.DisplayName = "Weapon.Name." + name;
        weapon.Icon = "weapons/" + name;
        // Comes after the icon is set, because most rifles copy it. DragunovGolden gets
        // weapons/preview/DragunovGolden, while AWM keeps weapons/AWM.
        weapon.PopUpPreviewIcon =
            std::ranges::find(PreviewPictureRifles, row.Id) != PreviewPictureRifles.end() ? "weapons/preview/" + name : weapon.Icon;
        // A rifle with the id 7 would have bundle 100007, holding both its gameplay and its armory
        // model. The id's number is thus part of the content's layout, and renumbering a weapon
        // would point it at another bundle.
        const std::int32_t bundle = WeaponBundleBase + static_cast<std::int32_t>(row.Id);
        weapon.GameplayWeaponPrefab = OrvaneEngine::CBundleLink(bundle, "templates/weapons/made/" + name + "/Gameplay.json");
        weapon.ArmoryWeaponPrefab = OrvaneEngine::CBundleLink(bundle, "templates/weapons/made/" + name + "/Armory.json");
        // Find cannot come back empty here, since the block above has just added the cartridge if
        // it was missing.
        weapon.Ammo = *cartridges.Find(row.Cartridge);
        weapon.ShootCooldown = handling.ShootCooldown;
        weapon.RagdollForce = handling.RagdollForce;
        weapon.ZoomIn = handling.ZoomIn;
        weapon.ZoomInWeapon = handling.ZoomInWeapon;
        weapon.ZoomInWeaponAbTest = ZoomInWeaponAbTestOf(handling);
        // Every rifle carries both lenses; which of them is shown is not decided here. Both are
        // shared pointers to one material each, so no rifle should change its lens on its own.
        weapon.ScopeMaterial = lens;
        weapon.AbScopeMaterial = coatedLens;
        // The key is read from the row and not from the config, which is being moved from in the
        // same call.
        configs.Weapons.Insert(row.Id, std::move(weapon));
    }
}

} // namespace Morvik
