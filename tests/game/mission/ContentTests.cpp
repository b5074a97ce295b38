/*
 * Checks what a mission script needs to have loaded before it is played. A builder writes the
 * script as a chain of waves, spawns and events, and the converter turns it into lists of
 * character models and vehicles, then, together with the mission's scenes and the weapons, into a
 * set of bundle ids. The fixture fills the configs that the converter looks things up in, so an
 * expected bundle can be traced back to an entry there. The last test stands apart and reads
 * gameplay tuning.
 */
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionBuilder.h"
#include "data/missions/MissionVariants.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/mission/GameplayConfig.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "support/ContentFolder.h"
#include "support/game/GameplayTuning.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

class CMissionContentTest : public testing::Test
{
protected:
    CMissionContentTest()
    {
        // This character has two models, so a single spawn of it brings in two model bundles.
        Characters.AddCharacter(ECharacterId::InsurgentBasic, {ECharacterModelId::InsurgentBasic, ECharacterModelId::InsurgentBandana}, 1,
                                1, 0, 0, 0, 0, 0, 1, 1, 1);
        Characters.AddCharacter(ECharacterId::ParamilitarySoldierBasic, {ECharacterModelId::ParamilitarySoldierBasic}, 1, 1, 0, 0, 0, 0, 0,
                                1, 1, 1);
        Characters.AddCharacter(ECharacterId::WhiteCamoSoldier, {ECharacterModelId::WhiteCamoSoldierHelmet}, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1);
        // The loop hands out the ids in its own order: InsurgentBasic 10000, InsurgentBandana
        // 10001, ParamilitarySoldierBasic 10002 and WhiteCamoSoldierHelmet 10003.
        int bundle = 10000;
        for (ECharacterModelId model : {ECharacterModelId::InsurgentBasic, ECharacterModelId::InsurgentBandana,
                                        ECharacterModelId::ParamilitarySoldierBasic, ECharacterModelId::WhiteCamoSoldierHelmet})
        {
            Resources.CharacterModels.Insert(model, CCharacterModelConfig{model, OrvaneEngine::CBundleLink(bundle++, "npc.yaml")});
        }
        Resources.VehicleModels.Insert(EVehicleId::Humvee,
                                       CVehicleModelConfig{EVehicleId::Humvee, OrvaneEngine::CBundleLink(11001, "humvee")});
        // No script below places a key drone, but the converter adds one by itself, so it needs a
        // model entry here.
        Resources.VehicleModels.Insert(EVehicleId::KeyDrone,
                                       CVehicleModelConfig{EVehicleId::KeyDrone, OrvaneEngine::CBundleLink(11006, "key")});
        CWeaponResourceConfig rifle;
        rifle.Id = EWeaponId::Kar98;
        rifle.GameplayWeaponPrefab = OrvaneEngine::CBundleLink(100001, "rifle");
        Resources.Weapons.Insert(EWeaponId::Kar98, rifle);
        // The mission names two scenes, and the bundles of both count as required, so both are
        // entered in Scenes further down.
        Resources.Missions.Insert(
            EMissionId::AfghanistanBase01Mission1,
            CMissionResourceConfig{EMissionId::AfghanistanBase01Mission1, ESceneId::AfghanistanBaseScene01, ESceneId::PlayMode});
        const auto scene = [this](ESceneId id, std::int32_t bundle, const char* path)
        {
            CSceneConfig config;
            config.Id = id;
            config.BundleId = bundle;
            config.ScenePath = path;
            Resources.Scenes.Insert(id, config);
        };
        scene(ESceneId::AfghanistanBaseScene01, 1003, "afghanistan");
        scene(ESceneId::PlayMode, 1002, "play");
    }

    CCharactersConfigBase Characters;
    CResourceConfigs Resources;
    CMissionVariants Variants;
    // Constructed before the constructor's body fills the configs, yet it finds their entries, so
    // it works on these members and not on copies. They have to stay declared above it.
    CMissionBundleConverter Converter{Characters, Resources, Variants};
};

// The gunner is the one WhiteCamoSoldier in the script, so the helmet model can't have come from
// the driver or from a spawn.
TEST_F(CMissionContentTest, AVehiclesGunnerIsPooledLikeItsCrew)
{
    CMissionBuilder builder;
    const CMissionVariantConfig script = builder.Create(EMissionVariant::Default, {})
                                             .AddKillWave(1, EMissionWaveType::Normal)
                                             .AddVehicle(EWaypointId::VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                                             .SetDriver(ECharacterId::InsurgentBasic)
                                             .SetGunner(ECharacterId::WhiteCamoSoldier)
                                             .Build();
    const SMissionEntities entities = Converter.GetMissionEntities(script);
    EXPECT_NE(std::ranges::find(entities.CharacterModels, ECharacterModelId::WhiteCamoSoldierHelmet), entities.CharacterModels.end());
    // The script's own vehicle comes first and the added key drone after it; comparing vectors
    // checks the order too.
    EXPECT_EQ(entities.Vehicles, (std::vector<EVehicleId>{EVehicleId::Humvee, EVehicleId::KeyDrone}));
}

TEST_F(CMissionContentTest, EntitiesAndBundlesComeOnceAndTheKeyDroneAlways)
{
    CMissionBuilder builder;
    // One character is spawned twice in the kill wave and another once in the random wave, so the
    // lists are fed by repeats and by both kinds of wave.
    const CMissionVariantConfig script = builder.Create(EMissionVariant::Default, {})
                                             .AddKillWave(1, EMissionWaveType::Normal)
                                             .AddSpawn(EWaypointId::SpawnPoint1, ECharacterId::InsurgentBasic, true)
                                             .AddSpawn(EWaypointId::SpawnPoint2, ECharacterId::InsurgentBasic, true)
                                             .AddHostageRescue(EHostageId::FemaleIraq)
                                             .AddRandomWave(1, EMissionWaveType::BossFight)
                                             .AddSpawn(EWaypointId::SpawnPoint3, ECharacterId::ParamilitarySoldierBasic, true)
                                             .Build();
    const SMissionEntities entities = Converter.GetMissionEntities(script);
    // Two spawns of InsurgentBasic still give its two models once each, in the order they first
    // appear. The rescued hostage adds no character model.
    EXPECT_EQ(entities.CharacterModels,
              (std::vector<ECharacterModelId>{ECharacterModelId::InsurgentBasic, ECharacterModelId::InsurgentBandana,
                                              ECharacterModelId::ParamilitarySoldierBasic}));
    EXPECT_EQ(entities.Vehicles, std::vector<EVehicleId>{EVehicleId::KeyDrone});

    // The same rifle twice, as when two slots hold it; its bundle must still come out once.
    const EWeaponId weapons[] = {EWeaponId::Kar98, EWeaponId::Kar98};
    const std::set<std::int32_t> bundles = Converter.GetRequiredBundles(EMissionId::AfghanistanBase01Mission1, entities, weapons);
    // Traced to the fixture: 1002 and 1003 are the scenes, 10000 to 10002 the models of the two
    // characters, 11006 the key drone and 100001 the rifle. The Humvee's 11001 and the helmet
    // model's 10003 are absent because this script uses neither.
    EXPECT_EQ(bundles, (std::set<std::int32_t>{1002, 1003, 10000, 10001, 10002, 11006, 100001}));
}

// Three spawns give a count of 2: the two parachute points count, while waypoint 1299 lies before
// the first of them and doesn't. The animation is an event but not a spawn, so it adds nothing.
TEST_F(CMissionContentTest, ParachutesAreTheSpawnsFromTheirFirstWaypointOn)
{
    CMissionBuilder builder;
    const CMissionVariantConfig script = builder.Create(EMissionVariant::Default, {})
                                             .AddKillWave(1, EMissionWaveType::Normal)
                                             .AddSpawn(EWaypointId::ParachuteSpawnPoint1, ECharacterId::InsurgentBasic, true)
                                             .AddSpawn(EWaypointId::ParachuteSpawnPoint2, ECharacterId::InsurgentBasic, true)
                                             .AddSpawn(static_cast<EWaypointId>(1299), ECharacterId::InsurgentBasic, true)
                                             .AddAnimation(EMissionAnimationId::None, 2)
                                             .Build();
    EXPECT_EQ(CMissionBundleConverter::GetParachuteCount(script), 2);
}

// A file may leave values out and still load, as the partial one below does. A key missing from
// the shipped file would therefore show up as a silent 0 in play, and this loop is where it gets
// noticed.
TEST(CGameplayConfigTest, TheShippedTuningSetsEveryValueThatDefaultsToZero)
{
    const CGameplayConfig shipped = CGameplayConfig::LoadShipped(TestSupport::ContentFolder());
    for (const float value : {shipped.TimeToEndMission(), shipped.PlayerRotationStep(), shipped.SensitivityX(), shipped.SensitivityY(),
                              shipped.BleedingDamagePercent(), shipped.BleedingDuration(), shipped.BleedingTickInterval(),
                              shipped.FireDamagePercent(), shipped.FireDuration(), shipped.FireTickInterval()})
    {
        EXPECT_GT(value, 0.0f);
    }
    // A file that names a few values keeps the defaults of the rest.
    const CGameplayConfig partial = MorvikTest::GameplayTuning("timeToEndMission: 4\nshootCount: {minValue: 2, maxValue: 6}\n");
    EXPECT_FLOAT_EQ(partial.TimeToEndMission(), 4.0f);
    EXPECT_EQ(partial.ShootCount().MaxValue(), 6);
    // Not named in the text above, so this is the built-in default, one that isn't zero.
    EXPECT_FLOAT_EQ(partial.ChainExplosionDelay(), 0.2f);
    EXPECT_FLOAT_EQ(partial.BloodColor(0.5f).r, 1.0f);
}

} // namespace
