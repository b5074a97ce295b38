/*
 * Checks the mission scripts through the registry that hands them out: which variants a mission
 * lists, how a failed lookup reads, and what all the scripts add up to. Registry() is the shared
 * registry without the proving grounds, and WithProvingGrounds() keeps a second one that has them,
 * so both states can be compared in one process. Duel maps and side jobs are checked by looking up
 * each script they name. Many expectations are exact lists and counts, so a change to a script or
 * to the waypoint enum has to be matched here.
 */
#include "data/missions/MissionVariants.h"

#include "engine/logging/OrvaneException.h"
#include "data/campaign/modes/DuelConfig.h"
#include "data/campaign/modes/SideJobConfig.h"
#include "data/missions/MissionBuilder.h"
#include "data/missions/afghanistan/AfghanistanBase01Mission1Variants.h"
#include "MissionScripts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace ServerData;
using namespace MissionTests;

namespace
{

// Turns the outcome of a lookup into text, so a test can compare the whole message in one line. A
// lookup that succeeds gives "no error", which then shows up as a mismatch with the expected
// message. An exception of another type is not caught and fails the test.
std::string LookupError(EMissionId missionId, EMissionVariant variantId)
{
    try
    {
        Registry().GetVariantConfig(missionId, variantId);
    }
    catch (const OrvaneEngine::COrvaneException& error)
    {
        // The text is copied into the returned string before the exception that owns it is
        // destroyed.
        return error.what();
    }
    return "no error";
}

/// The registry with the proving grounds, the scripts no campaign mission plays.
const CMissionVariants& WithProvingGrounds()
{
    static CMissionVariants registry;
    // The comma expression runs AddProvingGrounds() while a static is being initialised, so it
    // happens once however often this function is called. A plain statement would run on each
    // call, and the second one would throw for the duplicate scripts.
    static const bool added = (registry.AddProvingGrounds(), true);
    (void)added;
    return registry;
}

} // namespace

TEST(MissionVariants, LookupsAndTheirErrors)
{
    using enum EMissionVariant;
    // Vectors compare element by element, so the order of the variants is fixed here as well as
    // their set.
    EXPECT_EQ(Registry().GetVariantIdsForMissionOrEmpty(EMissionId::AfghanistanBase01Mission1),
              (std::vector{Default, Variant1, Variant2, Variant3, Variant4, Variant5}));
    EXPECT_EQ(
        Registry().GetVariantIdsForMissionOrEmpty(EMissionId::IraqOilFields01Mission1),
        (std::vector{Default, Variant1, Variant2, Variant3, Variant4, Variant5, Variant6, Variant7, Variant8, Variant9, Variant1_mar}));
    // Asking for the list of an unknown mission gives an empty one, while GetVariantConfig below
    // throws for the same ids.
    EXPECT_TRUE(Registry().GetVariantIdsForMissionOrEmpty(EMissionId::FakeDuelMission).empty());
    EXPECT_TRUE(Registry().GetVariantIdsForMissionOrEmpty(EMissionId::Test_1).empty());

    // An unknown mission is reported without naming the variant. The variant appears in the
    // message once the mission itself is known, as in the next check.
    EXPECT_EQ(LookupError(EMissionId::FakeDuelMission, VariantDuel1), "Unknown mission id: FakeDuelMission");
    EXPECT_EQ(LookupError(EMissionId::AfghanistanBase01Mission1, Variant6),
              "Unknown mission variant Variant6 for mission AfghanistanBase01Mission1");
    // A mission without a script fails the same way, whether it has none or lacks that variant.
    EXPECT_EQ(LookupError(EMissionId::Test_1, Default), "Unknown mission id: Test_1");
    EXPECT_EQ(LookupError(EMissionId::IraqEmbassy01Mission1, Variant10),
              "Unknown mission variant Variant10 for mission IraqEmbassy01Mission1");

    // A new registry already holds the air base's script, so adding it again is a duplicate and
    // must be refused. Using a separate one keeps the attempt away from the registry the other
    // tests read.
    CMissionVariants another;
    CMissionBuilder builder;
    EXPECT_THROW(another.AddVariant(CMissionVariant::Create<CAfghanistanBase01Mission1Variants>(builder)), std::invalid_argument);
}

TEST(MissionVariants, ProvingGroundsJoinTheAirBaseOnlyWhenAsked)
{
    using enum EMissionVariant;
    const auto base = EMissionId::AfghanistanBase01Mission1;
    // The added variants go behind the existing ones, and the numbers may leave a gap: Variant5 is
    // followed by Variant12.
    EXPECT_EQ(WithProvingGrounds().GetVariantIdsForMissionOrEmpty(base),
              (std::vector{Default, Variant1, Variant2, Variant3, Variant4, Variant5, Variant12, Variant13}));
    // The proving grounds extend a mission that is already there, so the set of mission ids stays
    // the same.
    EXPECT_EQ(WithProvingGrounds().GetMissionIds(), Registry().GetMissionIds());
    // LookupError asks Registry(), so this shows that filling the second registry leaves the
    // shared one as it was.
    EXPECT_EQ(LookupError(base, Variant12), "Unknown mission variant Variant12 for mission AfghanistanBase01Mission1");

    const auto& targets = WithProvingGrounds().GetVariantConfig(base, Variant12);
    // This has to be fatal, since the next lines index into the waves.
    ASSERT_EQ(Waves(targets).size(), 3u);
    EXPECT_EQ(Waves(targets)[0]->WaveType(), EMissionWaveType::TargetElimination);
    EXPECT_EQ(Waves(targets)[1]->WaveType(), EMissionWaveType::PrisonEscape);
    EXPECT_EQ(CountEnemies(targets), 7);
    const auto& drones = WithProvingGrounds().GetVariantConfig(base, Variant13);
    EXPECT_TRUE(drones.DroneCombatPoints().has_value());
    EXPECT_EQ(Waves(drones).size(), 2u);

    // WithProvingGrounds() returns a const registry shared between tests, so the double call needs
    // one of its own.
    CMissionVariants twice;
    twice.AddProvingGrounds();
    EXPECT_THROW(twice.AddProvingGrounds(), std::invalid_argument);
}

TEST(MissionVariants, DuelMapsAndSideJobsPlayWrittenScripts)
{
    CDuelConfig duel;
    // Without this check an empty list of maps would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(duel.DuelMaps().empty());
    for (const auto& map : duel.DuelMaps())
    {
        SCOPED_TRACE(Platform::EnumName(map.MissionId) + " " + Platform::EnumName(map.Variant));
        const auto& config = Registry().GetVariantConfig(map.MissionId, map.Variant);
        EXPECT_FALSE(config.IsHostageMission());
        // Tank and drone kills score nothing in a duel.
        for (const auto* wave : Waves(config))
        {
            for (const auto& spawn : wave->Spawns())
            {
                const auto* vehicle = spawn.TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn);
                // A null pointer means that the spawn is no transport, which is fine. Drones are
                // ruled out twice, as a vehicle here and as a spawn kind of their own in the next
                // line.
                EXPECT_TRUE(vehicle == nullptr || (vehicle->VehicleId != EVehicleId::Tank && vehicle->VehicleId != EVehicleId::Drone));
                EXPECT_EQ(spawn.TryGetInfo(ESpawnInfo::DroneSpawn), nullptr);
            }
        }
        EXPECT_GT(CountEnemies(config), 0);
    }

    CSideJobConfig sideJob;
    for (auto type : {EMissionType::Survive, EMissionType::Target})
    {
        for (const auto& mission : sideJob.GetMissions(type))
        {
            // For side jobs it is enough that the script exists. The ids are streamed so that a
            // failure tells which mission lacks one.
            EXPECT_NO_THROW(Registry().GetVariantConfig(mission.Id(), mission.VariantId()))
                << Platform::EnumName(mission.Id()) << " " << Platform::EnumName(mission.VariantId());
        }
    }
}

TEST(WaypointIds, NamesFollowTheBlocks)
{
    using enum EWaypointId;
    auto entries = Platform::EnumEntries<EWaypointId>();
    EXPECT_EQ(entries.size(), 437u);
    // Collects the distinct values. Two names that shared a number would leave the set smaller
    // than the list of entries.
    std::set<EWaypointId> values;
    for (const auto& entry : entries)
    {
        EXPECT_EQ(Platform::EnumParse<EWaypointId>(entry.Name), entry.Value) << entry.Name;
        values.insert(entry.Value);
    }
    EXPECT_EQ(values.size(), entries.size());

    const std::pair<EWaypointId, std::string_view> names[] = {
        {None, "None"},
        {SpawnPoint90, "SpawnPoint90"},
        {PoliceSpawnPoint1, "PoliceSpawnPoint1"},
        {StandPoint60, "StandPoint60"},
        {DroneKeySpawnPoint3, "DroneKeySpawnPoint3"},
        {SpawnPoint1105, "SpawnPoint1105"},
        {MountPoint1, "MountPoint1"},
        {ParachuteSpawnPoint17, "ParachuteSpawnPoint17"},
    };
    for (auto [value, name] : names)
    {
        EXPECT_EQ(Platform::EnumName(value), name);
    }
    EXPECT_EQ(static_cast<int>(SpawnPoint1105), 1105);
    EXPECT_EQ(static_cast<int>(MountPoint1), 1200);
    EXPECT_EQ(static_cast<int>(ParachuteSpawnPoint17), 1316);
    EXPECT_EQ(static_cast<int>(TutorialCoverPoint1), 1011);
    // A number without an enumerator is printed as its digits instead of failing.
    EXPECT_EQ(Platform::EnumName(static_cast<EWaypointId>(100)), "100");

    // A range includes both of its ends, so 3 to 5 gives three points.
    EXPECT_EQ(WaypointRange(StandPoint3, StandPoint5), (std::vector{StandPoint3, StandPoint4, StandPoint5}));
    // Both ends must belong to the same block of names, and the first may not come after the last.
    EXPECT_THROW(WaypointRange(SpawnPoint90, PoliceSpawnPoint1), std::invalid_argument);
    EXPECT_THROW(WaypointRange(StandPoint5, StandPoint3), std::invalid_argument);
    // Waypoints joins its lists in the order given, so single points and ranges can be mixed.
    EXPECT_EQ(Waypoints({{CoverPoint1}, WaypointRange(StandPoint1, StandPoint2)}), (std::vector{CoverPoint1, StandPoint1, StandPoint2}));
}

TEST(MissionVariants, TheCampaignsScriptsAddUpToTheirTotals)
{
    int variants = 0;
    std::map<EMissionWaveType, int> killWaves;
    std::map<float, int> timeWaves;
    int characterSpawns = 0;
    int friendly = 0;
    int passengers = 0;
    int humveesWithPassengers = 0;
    std::map<EVehicleId, int> vehicles;
    // Each script is walked once and feeds all the counters, which are compared after the walk.
    ForEachScript(
        [&](EMissionId, const CMissionVariantConfig& config)
        {
            ++variants;
            for (const auto* wave : Waves(config))
            {
                // Waves that end by the clock are counted by their length and the others by their
                // type, so each wave lands in exactly one of the two maps.
                if (wave->EndInTime)
                {
                    EXPECT_EQ(wave->WaveType(), EMissionWaveType::Normal);
                    ++timeWaves[wave->EndTimeInSec()];
                }
                else
                {
                    ++killWaves[wave->WaveType()];
                }
                for (const auto& spawn : wave->Spawns())
                {
                    const auto point = Platform::EnumName(spawn.WaypointId());
                    if (spawn.TryGetInfo(ESpawnInfo::CharacterSpawn) != nullptr)
                    {
                        ++characterSpawns;
                        friendly += spawn.TryGetInfo(ESpawnInfo::FriendlyFraction) != nullptr;
                        // A character spawn is done here. Whatever gets past this point must be a
                        // transport, which the assertion below demands.
                        continue;
                    }
                    const auto* vehicle = spawn.TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn);
                    // A fatal assertion returns from the lambda and not from the test, so it skips
                    // the rest of this script alone.
                    ASSERT_NE(vehicle, nullptr);
                    ++vehicles[vehicle->VehicleId];
                    const int aboard = static_cast<int>(vehicle->PassengerCharacterIds().size());
                    passengers += aboard;
                    // The condition counts as 0 or 1, so a Humvee with three passengers adds one
                    // here and three to the passengers.
                    humveesWithPassengers += vehicle->VehicleId == EVehicleId::Humvee && aboard > 0;
                    if (vehicle->VehicleId != EVehicleId::MilitaryHelicopter)
                    {
                        continue;
                    }
                    // A helicopter flies between drop and flight points only, and drops its troops at one of them.
                    const auto* path = spawn.TryGetInfo<CMovementPathInfo>(ESpawnInfo::MovementPath);
                    ASSERT_NE(path, nullptr) << point;
                    bool drops = false;
                    for (auto waypoint : path->MovementPath)
                    {
                        const auto name = Platform::EnumName(waypoint);
                        drops = drops || name.starts_with("DisembarkPoint");
                        EXPECT_TRUE(name.starts_with("DisembarkPoint") || name.starts_with("DroneMovePoint")) << name;
                    }
                    EXPECT_TRUE(drops) << point;
                }
            }
        });
    EXPECT_EQ(variants, 133);
    EXPECT_EQ(killWaves, (std::map<EMissionWaveType, int>{{EMissionWaveType::Normal, 258}, {EMissionWaveType::Defence, 10}}));
    // The float keys are whole seconds, which a float holds exactly, so comparing them for
    // equality works. The counts add up to 14 timed waves beside the 268 above.
    EXPECT_EQ(timeWaves, (std::map<float, int>{{2.0f, 4}, {3.0f, 7}, {9.0f, 1}, {10.0f, 1}, {11.0f, 1}}));
    EXPECT_EQ(characterSpawns, 980);
    // These ten are part of the 980 character spawns and do not come on top of them.
    EXPECT_EQ(friendly, 10);
    EXPECT_EQ(passengers, 189);
    EXPECT_EQ(humveesWithPassengers, 15);
    // Comparing whole maps also fails when a script brings in a vehicle that is not listed, not
    // just when a count is off.
    EXPECT_EQ(vehicles, (std::map<EVehicleId, int>{{EVehicleId::Humvee, 34},
                                                   {EVehicleId::MilitaryTruck_Explosive, 30},
                                                   {EVehicleId::MilitaryHelicopter, 25},
                                                   {EVehicleId::Boat, 14},
                                                   {EVehicleId::Tank, 32}}));
}
