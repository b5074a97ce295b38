/*
 * Checks the shipped mission scripts against expected values, reading them through one shared
 * registry. The first two tests compare tables of wave, enemy and vehicle counts with what the
 * scripts hold. The third applies rules common to all scripts, and the last looks closely at
 * chosen missions. The counting and filtering come from the MissionTests helpers, so their
 * definitions of an enemy, an ally or a timed wave decide what the numbers mean. A change to a
 * script usually needs the matching row or number changed here.
 */
#include "MissionScripts.h"

#include "data/missions/MissionVariants.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

using namespace ServerData;
using namespace MissionTests;

// Pins the size of every script, so that a wave or a man added or lost by accident shows up under
// the name of its mission and variant.
TEST(MissionVariants, ScriptsHaveTheirShape)
{
    using enum EMissionVariant;
    struct SShape
    {
        EMissionVariant Variant;
        // Counts only events that are waves; an animation or a hostage rescue in the same variant
        // is not included.
        int Waves;
        // The number CountEnemies gives: hostile men on foot plus each filled seat of a transport.
        // Allies are left out, and a tank adds nothing because its seats are empty.
        int Enemies;
    };
    struct SLevel
    {
        EMissionId Mission;
        std::vector<SShape> Shapes;
    };
    // Each row reads variant, waves, enemies. The first, {Default, 2, 4}, is two waves of two
    // guards each. A row can have no enemies at all: {Variant7, 3, 0} of the power plant has three
    // waves that bring only tanks.
    const SLevel levels[] = {
        {EMissionId::AfghanistanBase01Mission1,
         {{Default, 2, 4}, {Variant1, 1, 11}, {Variant2, 2, 10}, {Variant3, 3, 13}, {Variant4, 3, 11}, {Variant5, 2, 8}}},
        {EMissionId::IraqEmbassy01Mission1,
         {{Default, 1, 9},
          {Variant1, 2, 10},
          {Variant2, 2, 8},
          {Variant3, 3, 14},
          {Variant4, 1, 4},
          {Variant5, 2, 7},
          {Variant6, 4, 10},
          {Variant7, 2, 10},
          {Variant8, 2, 13},
          {Variant9, 3, 7},
          {Variant1_mar, 3, 21}}},
        {EMissionId::IraqOilFields01Mission1,
         {{Default, 1, 9},
          {Variant1, 2, 9},
          {Variant2, 2, 9},
          {Variant3, 2, 14},
          {Variant4, 1, 4},
          {Variant5, 2, 9},
          {Variant6, 2, 8},
          {Variant7, 2, 15},
          {Variant8, 3, 7},
          {Variant9, 1, 4},
          {Variant1_mar, 3, 27}}},
        {EMissionId::AfghanistanHideout01Mission1,
         {{Default, 1, 10},
          {Variant1, 2, 8},
          {Variant2, 2, 10},
          {Variant3, 2, 14},
          {Variant4, 3, 12},
          {Variant5, 3, 12},
          {Variant6, 2, 9}}},
        {EMissionId::IraqStreets01Mission1,
         {{Default, 1, 10},
          {Variant1, 2, 10},
          {Variant2, 2, 8},
          {Variant3, 2, 12},
          {Variant4, 1, 5},
          {Variant5, 3, 9},
          {Variant6, 2, 6},
          {Variant7, 2, 12},
          {Variant8, 2, 8}}},
        {EMissionId::AfghanistanCity01Mission1,
         {{Default, 1, 12},
          {Variant1, 2, 11},
          {Variant2, 2, 11},
          {Variant3, 3, 13},
          {Variant4, 3, 15},
          {Variant5, 2, 9},
          {Variant6, 3, 5}}},
        {EMissionId::AfghanistanRiverCrash01Mission1,
         {{Default, 1, 9},
          {Variant1, 2, 10},
          {Variant2, 2, 11},
          {Variant3, 3, 14},
          {Variant4, 2, 6},
          {Variant5, 2, 12},
          {Variant6, 4, 13},
          {Variant7, 2, 13},
          {Variant8, 4, 9},
          {Variant9, 4, 8},
          {Variant1_mar, 2, 35}}},
        {EMissionId::SiberiaArcticBase01Mission1,
         {{Default, 1, 9},
          {Variant1, 2, 10},
          {Variant2, 2, 9},
          {Variant3, 3, 13},
          {Variant4, 2, 10},
          {Variant5, 2, 9},
          {Variant6, 3, 11},
          {Variant7, 3, 6}}},
        {EMissionId::EuropePowerPlant01Mission1,
         {{Default, 1, 10},
          {Variant1, 2, 9},
          {Variant2, 2, 9},
          {Variant3, 2, 6},
          {Variant4, 5, 14},
          {Variant5, 2, 10},
          {Variant6, 3, 11},
          {Variant7, 3, 0}}},
        {EMissionId::SouthAmericaFavela01Mission1,
         {{Default, 1, 10}, {Variant1, 1, 10}, {Variant2, 1, 9}, {Variant3, 3, 11}, {Variant4, 3, 10}, {Variant5, 2, 6}}},
        {EMissionId::SouthAmericaCartelMansion01Mission1,
         {{Default, 1, 9},
          {Variant1, 1, 10},
          {Variant2, 1, 10},
          {Variant3, 1, 6},
          {Variant4, 2, 10},
          {Variant5, 2, 10},
          {Variant6, 3, 12},
          {Variant7, 2, 9},
          {Variant8, 2, 5}}},
        {EMissionId::SiberiaSubmarineDock01Mission1,
         {{Default, 1, 10},
          {Variant1, 1, 9},
          {Variant2, 1, 9},
          {Variant3, 2, 10},
          {Variant4, 2, 11},
          {Variant5, 3, 9},
          {Variant6, 2, 10},
          {Variant7, 4, 7},
          {Variant8, 2, 7}}},
        {EMissionId::SouthAmericaRiverPort01Mission1,
         {{Default, 1, 9},
          {Variant1, 1, 9},
          {Variant2, 1, 9},
          {Variant3, 3, 11},
          {Variant4, 4, 11},
          {Variant5, 2, 11},
          {Variant6, 3, 7},
          {Variant7, 3, 5}}},
        {EMissionId::SiberiaAmmoWarehouse01Mission1,
         {{Default, 1, 10},
          {Variant1, 2, 9},
          {Variant2, 2, 10},
          {Variant3, 2, 7},
          {Variant4, 3, 11},
          {Variant5, 2, 10},
          {Variant6, 2, 9},
          {Variant7, 3, 5}}},
        {EMissionId::EuropeDam01Mission1,
         {{Default, 1, 10},
          {Variant1, 1, 8},
          {Variant2, 1, 9},
          {Variant3, 4, 8},
          {Variant4, 3, 9},
          {Variant5, 2, 8},
          {Variant6, 2, 9},
          {Variant7, 2, 5}}},
        {EMissionId::EuropeFactory01Mission1,
         {{Default, 1, 10},
          {Variant1, 2, 10},
          {Variant2, 2, 10},
          {Variant3, 2, 10},
          {Variant4, 3, 11},
          {Variant5, 2, 9},
          {Variant6, 2, 6}}},
    };
    int scripts = 0;
    // Counts the variants from the registry's side, independently of the table, for the comparison
    // at the end.
    ForEachScript([&](EMissionId, const CMissionVariantConfig&) { ++scripts; });
    int shapes = 0;
    for (const auto& level : levels)
    {
        for (const auto& shape : level.Shapes)
        {
            // Adds the mission and variant to each failure message, since the same few checks run
            // for every row.
            SCOPED_TRACE(Platform::EnumName(level.Mission) + " " + Platform::EnumName(shape.Variant));
            const auto& config = Registry().GetVariantConfig(level.Mission, shape.Variant);
            EXPECT_EQ(config.VariantId(), shape.Variant);
            EXPECT_EQ(static_cast<int>(Waves(config).size()), shape.Waves);
            EXPECT_EQ(CountEnemies(config), shape.Enemies);
            // Both sides are booleans, so this checks both ways: the one named variant has to be a
            // hostage mission and every other one must not be.
            EXPECT_EQ(config.IsHostageMission(), level.Mission == EMissionId::IraqOilFields01Mission1 && shape.Variant == Variant9);
            ++shapes;
        }
    }
    // The loop above visits only variants that have a row. Equal totals show that a script newly
    // added to the registry has not been left out of the table.
    EXPECT_EQ(scripts, shapes);
}

TEST(MissionVariants, LevelsBringTheirVehicles)
{
    // How many of each vehicle all the variants of a level bring, in the order of the columns.
    constexpr EVehicleId Columns[] = {EVehicleId::MilitaryTruck_Explosive, EVehicleId::Humvee, EVehicleId::MilitaryHelicopter,
                                      EVehicleId::Tank, EVehicleId::Boat};
    // The array length follows Columns, so a new column widens every row. A row that is not
    // extended gets 0 there, because missing initialisers are zero.
    const std::pair<EMissionId, std::array<int, std::size(Columns)>> levels[] = {
        {EMissionId::IraqEmbassy01Mission1, {5, 5, 4, 2, 0}},
        {EMissionId::IraqOilFields01Mission1, {3, 3, 3, 3, 0}},
        {EMissionId::AfghanistanHideout01Mission1, {2, 2, 1, 1, 0}},
        {EMissionId::IraqStreets01Mission1, {1, 2, 1, 1, 0}},
        {EMissionId::AfghanistanCity01Mission1, {2, 1, 2, 3, 0}},
        {EMissionId::AfghanistanRiverCrash01Mission1, {3, 5, 1, 4, 4}},
        {EMissionId::EuropePowerPlant01Mission1, {4, 2, 1, 3, 0}},
        {EMissionId::EuropeDam01Mission1, {1, 2, 1, 2, 3}},
        {EMissionId::SiberiaArcticBase01Mission1, {2, 2, 1, 2, 1}},
        {EMissionId::SouthAmericaFavela01Mission1, {1, 1, 1, 2, 0}},
        {EMissionId::SouthAmericaCartelMansion01Mission1, {1, 1, 3, 1, 0}},
        {EMissionId::SiberiaSubmarineDock01Mission1, {1, 1, 2, 1, 2}},
        {EMissionId::SouthAmericaRiverPort01Mission1, {0, 2, 1, 2, 4}},
        {EMissionId::SiberiaAmmoWarehouse01Mission1, {2, 1, 1, 3, 0}},
        {EMissionId::EuropeFactory01Mission1, {1, 2, 1, 1, 0}},
    };
    for (const auto& [mission, counts] : levels)
    {
        // Zero counts are left out, because the map of found vehicles has no key for a vehicle
        // that never appears. For the river port's {0, 2, 1, 2, 4} the truck gets no key, and the
        // other four do.
        std::map<EVehicleId, int> expected;
        for (std::size_t column = 0; column < std::size(Columns); ++column)
        {
            if (counts[column] > 0)
            {
                expected[Columns[column]] = counts[column];
            }
        }
        // Sums over all waves of all variants of the level, so moving a vehicle from one variant
        // to another does not change the result.
        std::map<EVehicleId, int> vehicles;
        for (auto variant : Registry().GetVariantIdsForMissionOrEmpty(mission))
        {
            for (const auto* wave : Waves(Registry().GetVariantConfig(mission, variant)))
            {
                for (const auto& spawn : wave->Spawns())
                {
                    if (const auto* vehicle = spawn.TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn))
                    {
                        // The first sighting creates the key with 0 and then raises it. A vehicle
                        // outside the columns also gets a key here, which makes the maps differ
                        // and the test fail.
                        ++vehicles[vehicle->VehicleId];
                    }
                }
            }
        }
        // Comparing whole maps catches missing, surplus and unexpected vehicles in a single check.
        EXPECT_EQ(vehicles, expected) << Platform::EnumName(mission);
    }
}

TEST(MissionVariants, ScriptsFollowTheCommonRules)
{
    // Lives outside the lambda and is captured by reference, since the one permitted exception is
    // counted over all scripts together.
    int trucksFromSpawnPoints = 0;
    ForEachScript(
        [&trucksFromSpawnPoints](EMissionId, const CMissionVariantConfig& config)
        {
            EXPECT_FALSE(config.DroneCombatPoints().has_value());
            EXPECT_FALSE(config.CombatPoints().empty());
            EXPECT_TRUE(config.RandomSpawns().empty());
            EXPECT_TRUE(config.ObjectsToEnable().empty());
            EXPECT_TRUE(config.ForcedBulletTimeWaypoints().empty());
            EXPECT_TRUE(config.ForcedBulletTimeExplosives().empty());
            EXPECT_EQ(config.ShootableStats().Damage, 0.2f);
            const auto waves = Waves(config);
            // The index is needed besides the wave itself, because allies are allowed only in wave
            // 0.
            for (std::size_t w = 0; w < waves.size(); ++w)
            {
                const auto& wave = *waves[w];
                EXPECT_TRUE(wave.WaveType() == EMissionWaveType::Normal || wave.WaveType() == EMissionWaveType::Defence);
                // A timed wave has to be of the normal type; a wave that is not timed has to
                // demand all its kills. The kill percentage of timed waves is not looked at.
                EXPECT_TRUE(wave.EndInTime ? wave.WaveType() == EMissionWaveType::Normal : wave.KillPercent() == 1.0f);
                EXPECT_FALSE(wave.Spawns().empty());
                for (const auto& spawn : wave.Spawns())
                {
                    EXPECT_EQ(spawn.TryGetInfo(ESpawnInfo::SpecialPoints), nullptr);
                    // A path is optional, but when there is one it needs at least one point and
                    // must have no wait points.
                    if (const auto* path = spawn.TryGetInfo<CMovementPathInfo>(ESpawnInfo::MovementPath))
                    {
                        EXPECT_FALSE(path->MovementPath.empty());
                        EXPECT_TRUE(path->WaitPoints.empty());
                    }
                    // A spawn is either a man on foot or a vehicle. This branch deals with the man
                    // and ends in continue, so everything after it may expect a vehicle.
                    if (const auto* character = spawn.TryGetInfo<CCharacterSpawn>(ESpawnInfo::CharacterSpawn))
                    {
                        EXPECT_TRUE(character->IsRequiredForMission);
                        if (spawn.TryGetInfo(ESpawnInfo::FriendlyFraction) != nullptr)
                        {
                            // Allies guard their own post, in the first wave of a defence.
                            EXPECT_EQ(character->CharacterId, ECharacterId::AllySoldier);
                            EXPECT_EQ(w, 0u);
                            EXPECT_EQ(wave.WaveType(), EMissionWaveType::Defence);
                            const auto* path = spawn.TryGetInfo<CMovementPathInfo>(ESpawnInfo::MovementPath);
                            // A failed ASSERT returns from the lambda only. The rest of this
                            // script is skipped, and the next one is still checked.
                            ASSERT_NE(path, nullptr);
                            // The path is just the spawn's own waypoint, the form that the
                            // builder's AddAlly produces.
                            EXPECT_EQ(path->MovementPath, std::vector{spawn.WaypointId()});
                        }
                        continue;
                    }
                    EXPECT_EQ(spawn.TryGetInfo(ESpawnInfo::DroneSpawn), nullptr);
                    const auto* vehicle = spawn.TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn);
                    // Guards the reads below. It fails for a spawn that has neither a character
                    // nor a transport entry.
                    ASSERT_NE(vehicle, nullptr);
                    auto id = vehicle->VehicleId;
                    // Refers to passengers only; the driver and the special character are checked
                    // separately.
                    bool crewed = !vehicle->PassengerCharacterIds().empty();
                    for (const auto& [passenger, required] : vehicle->PassengerCharacterIds())
                    {
                        EXPECT_TRUE(required);
                    }
                    // Tanks follow rules of their own, health 2 and nobody aboard, and leave here
                    // because the rules below demand health 1 and a driver.
                    if (id == EVehicleId::Tank)
                    {
                        EXPECT_EQ(vehicle->Health, 2);
                        EXPECT_EQ(vehicle->DriverId, ECharacterId::None);
                        EXPECT_FALSE(crewed);
                        continue;
                    }
                    EXPECT_TRUE(id == EVehicleId::Humvee || id == EVehicleId::MilitaryTruck_Explosive ||
                                id == EVehicleId::MilitaryHelicopter || id == EVehicleId::Boat);
                    EXPECT_EQ(vehicle->Health, 1);
                    EXPECT_NE(vehicle->DriverId, ECharacterId::None);
                    // Compares two booleans: a humvee must have its special character filled, and
                    // a truck, helicopter or boat must have it empty.
                    EXPECT_EQ(vehicle->SpecialCharacterId != ECharacterId::None, id == EVehicleId::Humvee);
                    // Only a humvee may drive without passengers, since its driver and its special
                    // character already man it.
                    EXPECT_TRUE(crewed || id == EVehicleId::Humvee);
                    auto name = Platform::EnumName(spawn.WaypointId());
                    // The test is on the start of the name, so "SpawnPoint4" matches while
                    // "VehicleSpawnPoint2" does not. Such a truck is counted and skips the
                    // waypoint rule below, and the total decides whether it was allowed.
                    if (id == EVehicleId::MilitaryTruck_Explosive && name.starts_with("SpawnPoint"))
                    {
                        ++trucksFromSpawnPoints;
                        continue;
                    }
                    // Helicopters share the drones' spawn points although they are filed as
                    // transports; the other vehicles that get here need a vehicle's spawn point.
                    EXPECT_TRUE(id == EVehicleId::MilitaryHelicopter ? name.starts_with("DroneSpawnPoint")
                                                                     : name.starts_with("VehicleSpawnPoint"));
                }
            }
            // A variant without a man on foot or in a seat still brings its tanks to fight.
            EXPECT_TRUE(CountEnemies(config) > 0 || CountTanks(config) > 0);
        });
    // Every ground vehicle and boat sets out from a vehicle's spawn point but one explosive truck, from a man's.
    EXPECT_EQ(trucksFromSpawnPoints, 1);
}

TEST(MissionVariants, ScriptsWrittenOut)
{
    using enum EWaypointId;
    // The registry is a static object inside a function, so the references and wave pointers taken
    // from it stay valid for the whole test.
    const auto& tutorial = Registry().GetVariantConfig(EMissionId::AfghanistanBase01Mission1, EMissionVariant::Default);
    // Five points for the two guards of each wave, so that each always has a free one to move to.
    EXPECT_EQ(tutorial.CombatPoints(), (std::vector{StandPoint1, StandPoint2, StandPoint3, StandPoint6, StandPoint7}));
    EXPECT_EQ(tutorial.ObjectsToDisable(), std::vector{ESceneObject::ExplosiveBarrel_01});
    for (const auto* wave : Waves(tutorial))
    {
        // Together with the two waves in the shape table, this gives the tutorial's four enemies.
        ASSERT_EQ(wave->Spawns().size(), 2u);
        for (const auto& spawn : wave->Spawns())
        {
            EXPECT_EQ(spawn.TryGetInfo<CCharacterSpawn>(ESpawnInfo::CharacterSpawn)->CharacterId, ECharacterId::AirportBasicWeak);
        }
    }

    const auto& assault = Registry().GetVariantConfig(EMissionId::IraqOilFields01Mission1, EMissionVariant::Variant1_mar);
    // Read from the raw event list, not from Waves, so it also fixes that the event at index 0
    // carries the two seconds.
    EXPECT_EQ(assault.MissionEvents()[0]->EndTimeInSec(), 2.0f);
    // The opening wave ends by time, yet its kill percentage is still the full 1.0, as for the
    // time wave in the builder's test.
    EXPECT_EQ(Waves(assault)[0]->KillPercent(), 1.0f);
    EXPECT_EQ(Waves(assault)[1]->EndTimeInSec(), 9.0f);
    EXPECT_EQ(Waves(assault)[0]->Spawns().size(), 16u);
    EXPECT_EQ(assault.CombatPoints().size(), 24u);
    // Indices start at 0, so a list running unbroken from CoverPoint1 would have CoverPoint13
    // here. Together with the size this catches a point wrongly added or dropped near the front.
    EXPECT_EQ(assault.CombatPoints()[12], CoverPoint12);

    // The hideout's alarm: its first wave ends after ten seconds, whoever still stands, and the two after it are
    // kill waves.
    const auto& alarm = Registry().GetVariantConfig(EMissionId::AfghanistanHideout01Mission1, EMissionVariant::Variant5);
    // Stops the test before the indexing below if a wave is missing.
    ASSERT_EQ(Waves(alarm).size(), 3u);
    EXPECT_TRUE(Waves(alarm)[0]->EndInTime);
    EXPECT_EQ(Waves(alarm)[0]->EndTimeInSec(), 10.0f);
    EXPECT_FALSE(Waves(alarm)[1]->EndInTime);
    EXPECT_FALSE(Waves(alarm)[2]->EndInTime);
    // Looks at the whole mission: exactly one timed wave in Variant5, at the start, and none in
    // the other variants. The checks above cover only the alarm itself.
    ExpectTimedOpeningOnlyIn(EMissionId::AfghanistanHideout01Mission1, {EMissionVariant::Variant5}, 10.0f);
    // The hideout's men are the Afghan fighters and their weak ones, on foot and in every seat.
    ExpectOnlyCharacters(EMissionId::AfghanistanHideout01Mission1, {ECharacterId::AirportBasic, ECharacterId::AirportBasicWeak});

    // The river crash: its defence holds two allies in both of its defence waves, and only the alarm and the assault
    // open with a time wave, of three seconds.
    const auto river = EMissionId::AfghanistanRiverCrash01Mission1;
    // The 2 is the sum over all waves of the variant, not a number per wave. The common rules add
    // that both allies stand in the first wave.
    ExpectDefenceOnlyIn(river, EMissionVariant::Variant4, 2);
    // Both named variants must have exactly one timed wave, the first, with the same length of
    // three seconds.
    ExpectTimedOpeningOnlyIn(river, {EMissionVariant::Variant9, EMissionVariant::Variant1_mar}, 3.0f);

    // The power plant: its defence holds two allies through both of its defence waves, the alarm opens with waves
    // of three and two seconds, and the armoured push brings a tank in each of its waves, the first two three
    // seconds apart.
    struct SPlantVariant
    {
        EMissionVariant Variant;
        // One end time per wave in order, with 0 for a wave that ends by kills, so the length of
        // the list also fixes the number of waves.
        std::vector<float> Times;
        // Summed over the waves of the variant. Any value above 0 also means that all its waves
        // must be defence waves.
        int Allies;
        int Tanks;
    };
    // A table is used because ExpectTimedOpeningOnlyIn allows one timed wave per variant, and
    // Variant4 and Variant7 have two each. A lone {0} is a list with one element, a single kill
    // wave, not an empty list.
    const SPlantVariant plant[] = {
        {EMissionVariant::Default, {0}, 0, 0},
        {EMissionVariant::Variant1, {0, 0}, 0, 0},
        {EMissionVariant::Variant2, {0, 0}, 0, 0},
        {EMissionVariant::Variant3, {0, 0}, 2, 0},
        {EMissionVariant::Variant4, {3, 2, 0, 0, 0}, 0, 0},
        {EMissionVariant::Variant5, {0, 0}, 0, 0},
        {EMissionVariant::Variant6, {0, 0, 0}, 0, 0},
        {EMissionVariant::Variant7, {3, 3, 0}, 0, 3},
    };
    // The loop below visits only the rows, so equal sizes are needed to be sure that no variant of
    // the plant goes unchecked.
    ASSERT_EQ(Registry().GetVariantIdsForMissionOrEmpty(EMissionId::EuropePowerPlant01Mission1).size(), std::size(plant));
    for (const auto& expected : plant)
    {
        SCOPED_TRACE(Platform::EnumName(expected.Variant));
        const auto& config = Registry().GetVariantConfig(EMissionId::EuropePowerPlant01Mission1, expected.Variant);
        const auto waves = Waves(config);
        std::vector<float> times;
        int allies = 0;
        for (const auto* wave : waves)
        {
            times.push_back(wave->EndTimeInSec());
            // The type is derived from the ally count: Variant3 with 2 allies expects Defence in
            // both waves, the rows with 0 expect Normal throughout.
            EXPECT_EQ(wave->WaveType(), expected.Allies > 0 ? EMissionWaveType::Defence : EMissionWaveType::Normal);
            allies += CountAllies(*wave);
        }
        // Checks number, order and length together: {3, 2, 0, 0, 0} passes only for five waves of
        // which the first two are timed.
        EXPECT_EQ(times, expected.Times);
        EXPECT_EQ(allies, expected.Allies);
        EXPECT_EQ(CountTanks(config), expected.Tanks);
    }

    // The cartel villa: only its defence, in a single wave, brings allies, two of them.
    ExpectDefenceOnlyIn(EMissionId::SouthAmericaCartelMansion01Mission1, EMissionVariant::Variant3, 2);

    // The ammunition depot: only its gate's defence is fought beside two allies, in both of its waves; every wave
    // ends by kills.
    const auto depot = EMissionId::SiberiaAmmoWarehouse01Mission1;
    ExpectDefenceOnlyIn(depot, EMissionVariant::Variant3, 2);
    // With an empty list, no variant may have a timed wave and each first wave must report 0. The
    // seconds given here are not used, as they apply only to listed variants.
    ExpectTimedOpeningOnlyIn(depot, {}, 0.0f);

    // The dam: only its third variant opens with a time wave, of eleven seconds, and every wave is a plain one.
    ExpectTimedOpeningOnlyIn(EMissionId::EuropeDam01Mission1, {EMissionVariant::Variant3}, 11.0f);
    // A variant never equals an empty optional, so each one is expected to have normal waves and
    // no allies; the final 0 plays no part.
    ExpectDefenceOnlyIn(EMissionId::EuropeDam01Mission1, std::nullopt, 0);

    // The works: only the alarm opens with a time wave, of two seconds, and the brigade's fighters and their weak ones
    // fill every seat and every spawn.
    ExpectTimedOpeningOnlyIn(EMissionId::EuropeFactory01Mission1, {EMissionVariant::Variant4}, 2.0f);
    // The helper also accepts None, which is needed because a tank has an empty driver's seat and
    // other vehicles may have no special character.
    ExpectOnlyCharacters(EMissionId::EuropeFactory01Mission1,
                         {ECharacterId::ParamilitarySoldierBasic, ECharacterId::ParamilitarySoldierBasicWeak});

    // The embassy is checked by hand because two of its variants have defence waves, this one and
    // the rising below, while ExpectDefenceOnlyIn takes a single variant.
    const auto& defence = Registry().GetVariantConfig(EMissionId::IraqEmbassy01Mission1, EMissionVariant::Variant5);
    EXPECT_EQ(Waves(defence)[0]->WaveType(), EMissionWaveType::Defence);
    EXPECT_EQ(Waves(defence)[1]->WaveType(), EMissionWaveType::Defence);
    // Reaching the end of the list means the point was not found: CoverPoint3 must not be offered
    // in this variant.
    EXPECT_EQ(std::ranges::find(defence.CombatPoints(), CoverPoint3), defence.CombatPoints().end());

    // The first campaign mission: one wave of four weak guards on foot, and no barrel in the courtyard.
    const auto& first = Registry().GetVariantConfig(EMissionId::IraqEmbassy01Mission1, EMissionVariant::Variant4);
    EXPECT_EQ(first.ObjectsToDisable(), std::vector{ESceneObject::ExplosiveBarrel_02});
    EXPECT_EQ(first.CombatPoints().size(), 17u);
    // The loop below looks only at the first wave, so this is what makes it cover every man in the
    // mission.
    ASSERT_EQ(Waves(first).size(), 1u);
    for (const auto& spawn : Waves(first)[0]->Spawns())
    {
        EXPECT_EQ(spawn.TryGetInfo<CCharacterSpawn>(ESpawnInfo::CharacterSpawn)->CharacterId, ECharacterId::InsurgentBasicWeak);
    }

    // The embassy's rising opens with a defence that has no allies to guard; the waves after it are plain.
    const auto& rising = Registry().GetVariantConfig(EMissionId::IraqEmbassy01Mission1, EMissionVariant::Variant1_mar);
    ASSERT_EQ(Waves(rising).size(), 3u);
    EXPECT_EQ(Waves(rising)[0]->WaveType(), EMissionWaveType::Defence);
    EXPECT_EQ(Waves(rising)[1]->WaveType(), EMissionWaveType::Normal);
    EXPECT_EQ(Waves(rising)[2]->WaveType(), EMissionWaveType::Normal);
    // Absence of the friendly mark is what makes a spawn hostile to the helpers, so everyone in
    // this defence wave counts as an enemy.
    for (const auto& spawn : Waves(rising)[0]->Spawns())
    {
        EXPECT_EQ(spawn.TryGetInfo(ESpawnInfo::FriendlyFraction), nullptr);
    }

    // The river port: its humvee boss opens with a wave of two seconds and the next boss with two of three, every
    // other wave ends with its last kill, and only the jungle's gunmen fight there.
    const auto port = EMissionId::SouthAmericaRiverPort01Mission1;
    for (auto variant : Registry().GetVariantIdsForMissionOrEmpty(port))
    {
        // The times are collected for each variant because the boss variants differ in the number
        // and length of their timed waves, which the shared helper cannot express.
        std::vector<float> times;
        for (const auto* wave : Waves(Registry().GetVariantConfig(port, variant)))
        {
            times.push_back(wave->EndTimeInSec());
        }
        // The braces list the times of each wave, while the parentheses make as many zeros as
        // waves were found. For the other variants this therefore checks only that no wave is
        // timed; their wave counts are fixed by the shape table.
        const std::vector<float> expected = variant == EMissionVariant::Variant3   ? std::vector<float>{2, 0, 0}
                                            : variant == EMissionVariant::Variant4 ? std::vector<float>{3, 3, 0, 0}
                                                                                   : std::vector<float>(times.size(), 0.0f);
        EXPECT_EQ(times, expected) << Platform::EnumName(variant);
    }
    ExpectOnlyCharacters(port, {ECharacterId::InsurgentBasic, ECharacterId::InsurgentBasicWeak});
}
