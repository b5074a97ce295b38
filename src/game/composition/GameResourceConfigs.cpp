#include "game/composition/GameResourceConfigs.h"

#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionScriptIds.h"
#include "game/modes/BundleIds.h"
#include "game/modes/SceneConfig.h"
#include "game/shell/ResourceConfigs.h"

namespace Morvik
{

void FillSceneResourceConfigs(CResourceConfigs& configs)
{
    // The boot's scene is unloaded by the boot itself, and the base scene outlives every mode.
    const auto scene = [&configs](ESceneId id, const char* path, ESceneTag tags, EBundleId bundle = EBundleId::None, bool setActive = false)
    {
        CSceneConfig config;
        config.Id = id;
        config.ScenePath = path;
        config.Tags = tags;
        config.BundleId = static_cast<std::int32_t>(bundle);
        config.SetSceneAsActiveSceneAfterActivation = setActive;
        configs.Scenes.Insert(id, config);
    };
    scene(ESceneId::Connecting, "scenes/Connecting.yaml", ESceneTag::DoNotUnload);
    scene(ESceneId::Base, "scenes/Base.yaml", ESceneTag::DoNotUnload, EBundleId::None);
    scene(ESceneId::Blank, "scenes/_Blank.yaml", ESceneTag::None);
    scene(ESceneId::MainMenu, "scenes/MainMenu.yaml", ESceneTag::HaveOwnCamera, EBundleId::None, true);
    // The armory viewer draws into the Armoury tab's picture, never on the screen itself.
    scene(ESceneId::Armory, "scenes/armory/Armory.yaml", ESceneTag::None);
    scene(ESceneId::PlayMode, "scenes/PlayMode.yaml", ESceneTag::HaveOwnCamera | ESceneTag::Reload, EBundleId::None, true);
    scene(ESceneId::AfghanistanBaseScene01, "scenes/afghanistan/AfghanistanBaseScene01.yaml", ESceneTag::None,
          EBundleId::Scene_AfghanistanBase);
    scene(ESceneId::AfghanistanBase01Mission01, "scenes/afghanistan/AfghanistanBase01Mission01.yaml", ESceneTag::Reload,
          EBundleId::Scene_AfghanistanBase);
    // The embassy's scenes are in bundle 1004 (content/bundles.yaml).
    constexpr auto iraqEmbassyBundle = static_cast<EBundleId>(1004);
    scene(ESceneId::IraqEmbassyScene01, "scenes/iraq/IraqEmbassyScene01.yaml", ESceneTag::None, iraqEmbassyBundle);
    scene(ESceneId::IraqEmbassy01Mission01, "scenes/iraq/IraqEmbassy01Mission01.yaml", ESceneTag::Reload, iraqEmbassyBundle);

    // Character models by their bundles (content/bundles.yaml); models not made yet have no link, and a mission that
    // needs one cannot be prepared.
    for (int id = 1; id <= 10; ++id)
    {
        const auto model = static_cast<ServerData::ECharacterModelId>(id);
        configs.CharacterModels.Insert(model, CCharacterModelConfig{model, {}});
    }
    const auto modelLink = [&configs](ServerData::ECharacterModelId model, std::int32_t bundle, const char* path)
    { configs.CharacterModels.Find(model)->ModelLink = OrvaneEngine::CBundleLink(bundle, path); };
    modelLink(ServerData::ECharacterModelId::AirportBasic, 10000, "templates/characters/AirportBasic.json");
    modelLink(ServerData::ECharacterModelId::InsurgentBasic, 10002, "templates/characters/InsurgentBasic.json");
    modelLink(ServerData::ECharacterModelId::InsurgentBandana, 10004, "templates/characters/InsurgentBandana.json");
    // No vehicle is made yet, so none has a link (the key drone is among every mission's vehicles).
    for (int id = 1; id <= static_cast<int>(ServerData::EVehicleId::KeyDrone); ++id)
    {
        const auto vehicle = static_cast<ServerData::EVehicleId>(id);
        configs.VehicleModels.Insert(vehicle, CVehicleModelConfig{vehicle, {}});
    }

    // Every play style has its badge; a mission that earned none shows the empty slot.
    for (int id = 1; id <= static_cast<int>(ServerData::EPlayStyleId::Survivor); ++id)
    {
        const auto style = static_cast<ServerData::EPlayStyleId>(id);
        const std::string name(Platform::EnumName(style));
        configs.PlayStyles.Insert(style, CPlayStyleResourceConfig{style, "methods/" + name, "Method.Name." + name});
    }

    CWeaponResourceConfig kar98;
    kar98.Id = ServerData::EWeaponId::Kar98;
    kar98.Name = "Kestrel";
    kar98.GameplayWeaponPrefab = OrvaneEngine::CBundleLink(100002, "templates/weapons/kestrel/KestrelGameplay.json");
    kar98.ArmoryWeaponPrefab = OrvaneEngine::CBundleLink(100002, "templates/weapons/kestrel/KestrelArmory.json");
    kar98.ArmoryAmmoPrefab = OrvaneEngine::CBundleLink(100002, "templates/weapons/kestrel/KestrelArmoryAmmo.json");
    configs.Weapons.Insert(kar98.Id, kar98);

    // The levels made so far; the others join as their scenes are made.
    configs.Missions.Insert(
        ServerData::EMissionId::AfghanistanBase01Mission1,
        {ServerData::EMissionId::AfghanistanBase01Mission1, ESceneId::AfghanistanBaseScene01, ESceneId::AfghanistanBase01Mission01});
    configs.Missions.Insert(
        ServerData::EMissionId::IraqEmbassy01Mission1,
        {ServerData::EMissionId::IraqEmbassy01Mission1, ESceneId::IraqEmbassyScene01, ESceneId::IraqEmbassy01Mission01});

    configs.GameModes.Insert(EGameMode::None, {EGameMode::None, {ESceneId::Base}});
    configs.GameModes.Insert(EGameMode::MainMenu, {EGameMode::MainMenu, {ESceneId::Base, ESceneId::MainMenu, ESceneId::Armory}});
    configs.GameModes.Insert(EGameMode::GamePlay, {EGameMode::GamePlay, {ESceneId::Base, ESceneId::PlayMode}});
}

} // namespace Morvik
