/*
 * Exercises the chained mission builder and the script base class that collects its variants. The
 * tests build a config and read its events, waves and spawns back, or provoke a refused call and
 * compare the error. The builder carries state between calls: Create opens a variant, a wave call
 * opens a wave, a spawn call opens a spawn, and later calls act on what was opened last, so order
 * within a chain matters. The helpers turn waves and spawns into lists and text for comparison,
 * and two small script classes feed the CMissionVariant test.
 */
#include "data/missions/MissionBuilder.h"

#include "platform/core/lifetime/Errors.h"
#include "engine/logging/OrvaneException.h"
#include "data/missions/MissionVariant.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

// The cast to a reference throws std::bad_cast when the event at that index is an animation or a
// hostage rescue. The index itself is not checked, so assert the number of events first. The
// result points into the config, which has to outlive it.
const CMissionWave& WaveAt(const CMissionVariantConfig& config, std::size_t index)
{
    return dynamic_cast<const CMissionWave&>(*config.MissionEvents()[index]);
}

// Keeps the order in which the spawn holds its entries, so comparing two of these lists checks the
// order as well as the presence of each kind.
std::vector<ESpawnInfo> Kinds(const CMissionSpawn& spawn)
{
    std::vector<ESpawnInfo> kinds;
    for (const auto& info : spawn.SpawnInfo())
    {
        kinds.push_back(info->Info());
    }
    return kinds;
}

/// Everything a spawn says, as text, so two spawns can be compared whole.
std::string Describe(const CMissionSpawn& spawn)
{
    std::string text = std::string(Platform::EnumName(spawn.WaypointId()));
    // Puts the space in front of each value, so the text starts with the waypoint and has no
    // trailing blank. Being generic, it takes waypoints, characters, vehicles and entry kinds
    // alike.
    auto add = [&](auto value) { text += " " + std::string(Platform::EnumName(value)); };
    for (const auto& info : spawn.SpawnInfo())
    {
        add(info->Info());
        // The concrete class decides which details follow the kind. An entry that matches none of
        // the three casts, such as the friendly mark, adds its kind name alone.
        if (const auto* character = dynamic_cast<const CCharacterSpawn*>(info.get()))
        {
            add(character->CharacterId);
            text += character->IsRequiredForMission ? " required" : " optional";
        }
        else if (const auto* vehicle = dynamic_cast<const CVehicleSpawn*>(info.get()))
        {
            add(vehicle->VehicleId);
            text += " health " + std::to_string(vehicle->Health);
            add(vehicle->DriverId);
            // This is the seat that SetGunner fills. It is written even when it is None, so an
            // empty seat and a taken one give different texts.
            add(vehicle->SpecialCharacterId);
            for (const auto& [passenger, required] : vehicle->PassengerCharacterIds())
            {
                add(passenger);
                text += required ? " required" : " optional";
            }
        }
        else if (const auto* path = dynamic_cast<const CMovementPathInfo*>(info.get()))
        {
            // The points are written in path order. Wait points stay out of the text, so two
            // spawns that differ only in those describe the same; the replacement test reads them
            // from the path directly.
            for (auto point : path->MovementPath)
            {
                add(point);
            }
        }
    }
    return text;
}

// One text per spawn, in spawn order, so a failed comparison shows which spawn differs. The config
// needs a wave as its first event, since WaveAt is called with index 0.
std::vector<std::string> DescribeFirstWave(const CMissionVariantConfig& config)
{
    std::vector<std::string> spawns;
    for (const auto& spawn : WaveAt(config, 0).Spawns())
    {
        spawns.push_back(Describe(spawn));
    }
    return spawns;
}

/// A script of two variants, made like every level's script.
class CTestMissionVariants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::Test_1; }

protected:
    void CreateVariants(CMissionBuilder& builder) override
    {
        // Variant2 goes in ahead of Default on purpose for the test: GetVariantIds is expected to
        // return the ids in the order they were added here.
        AddVariant(builder.Create(EMissionVariant::Variant2, {EWaypointId::StandPoint1}).Build());
        // The same builder serves both variants. Each chain ends in Build before the next Create
        // starts, and the differing combat points let the test tell the two configs apart.
        AddVariant(builder.Create(EMissionVariant::Default, {EWaypointId::StandPoint2}).Build());
    }
};

// Adds the same variant id twice, which CMissionVariant::Create is expected to turn into
// std::invalid_argument.
class CDoubledVariants final : public CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::Test_2; }

protected:
    void CreateVariants(CMissionBuilder& builder) override
    {
        AddVariant(builder.Create(EMissionVariant::Variant1, {}).Build());
        AddVariant(builder.Create(EMissionVariant::Variant1, {}).Build());
    }
};

} // namespace

TEST(MissionBuilder, WavesEndByKillsOrByTime)
{
    // One chain holds four kinds of event in a known order: index 0 is the time wave, 1 the kill
    // wave, 2 the animation and 3 the hostage rescue. The checks below rely on these positions.
    CMissionBuilder builder;
    auto config = builder.Create(EMissionVariant::Default, {EWaypointId::StandPoint1})
                      .AddTimeWave(3.0f, EMissionWaveType::Normal)
                      .AddKillWave(0.5f, EMissionWaveType::Defence)
                      .AddAnimation(EMissionAnimationId::None, 4.0f)
                      .AddHostageRescue(EHostageId::FemaleIraq)
                      .Build();
    // Has to be an assertion that stops the test, because the lines below index up to 3 without a
    // bounds check.
    ASSERT_EQ(config.MissionEvents().size(), 4u);
    EXPECT_TRUE(WaveAt(config, 0).EndInTime);
    EXPECT_EQ(WaveAt(config, 0).EndTimeInSec(), 3.0f);
    // A time wave still carries a kill percentage, the full 1.0, while the kill wave below reports
    // an end time of 0. EndInTime is therefore what tells the two sorts apart, not the percentage.
    EXPECT_EQ(WaveAt(config, 0).KillPercent(), 1.0f);
    EXPECT_EQ(WaveAt(config, 1).EndTimeInSec(), 0.0f);
    EXPECT_EQ(WaveAt(config, 1).KillPercent(), 0.5f);
    EXPECT_EQ(WaveAt(config, 1).WaveType(), EMissionWaveType::Defence);
    // The animation and the rescue are not waves, so they are read through the event base; WaveAt
    // would throw for these two indices.
    EXPECT_EQ(config.MissionEvents()[2]->EndTimeInSec(), 4.0f);
    EXPECT_EQ(config.MissionEvents()[3]->EndTimeInSec(), 0.0f);
    EXPECT_TRUE(config.IsHostageMission());
    EXPECT_EQ(CKeyDroneSpawnEvent().EndTimeInSec(), 0.0f);
}

TEST(MissionBuilder, AFreshVariantHasItsDefaults)
{
    CMissionBuilder builder;
    auto config = builder.Create(EMissionVariant::Variant3, {EWaypointId::CoverPoint1, EWaypointId::StandPoint2}).Build();
    EXPECT_EQ(config.VariantId(), EMissionVariant::Variant3);
    EXPECT_EQ(config.CombatPoints(), (std::vector{EWaypointId::CoverPoint1, EWaypointId::StandPoint2}));
    // Leaving out the third argument of Create gives no drone points at all, which is distinct
    // from an empty list.
    EXPECT_FALSE(config.DroneCombatPoints().has_value());
    EXPECT_TRUE(config.MissionEvents().empty());
    EXPECT_TRUE(config.RandomSpawns().empty());
    EXPECT_TRUE(config.ObjectsToDisable().empty());
    EXPECT_TRUE(config.ObjectsToEnable().empty());
    EXPECT_TRUE(config.ForcedBulletTimeWaypoints().empty());
    EXPECT_TRUE(config.ForcedBulletTimeExplosives().empty());
    // EXPECT_EQ compares floats exactly, so the defaults have to be these very values and not
    // merely close to them.
    EXPECT_EQ(config.ShootableStats().Damage, 0.2f);
    EXPECT_EQ(config.ShootableStats().Accuracy, 0.35f);
    EXPECT_EQ(config.ShootableStats().Knockback, 1.0f);
    EXPECT_FALSE(config.IsHostageMission());

    // Starts a second variant on the used builder, this time filling each optional part. The
    // enabled and disabled lists get different objects so that a mix-up between them would show.
    auto dressed = builder.Create(EMissionVariant::Variant4, {}, std::vector{EWaypointId::DroneCombatPoint1})
                       .SetEnabledSceneObjects({ESceneObject::PoliceCar_01})
                       .SetDisabledSceneObjects({ESceneObject::ExplosiveVan_10})
                       .SetForcedBulletTimeWaypoints({EWaypointId::MountPoint1})
                       .SetForcedBulletTimeExplosives({ESceneObject::ExplosiveBarrel_03})
                       .OverrideCurrentMountableStats(0.5f, 0.6f, 2.0f)
                       .Build();
    // Compares an optional with a plain vector, which holds only if the optional has a value and
    // that value is equal.
    EXPECT_EQ(dressed.DroneCombatPoints(), std::vector{EWaypointId::DroneCombatPoint1});
    EXPECT_EQ(dressed.ObjectsToEnable(), std::vector{ESceneObject::PoliceCar_01});
    EXPECT_EQ(dressed.ObjectsToDisable(), std::vector{ESceneObject::ExplosiveVan_10});
    EXPECT_EQ(dressed.ForcedBulletTimeWaypoints(), std::vector{EWaypointId::MountPoint1});
    EXPECT_EQ(dressed.ForcedBulletTimeExplosives(), std::vector{ESceneObject::ExplosiveBarrel_03});
    EXPECT_EQ(dressed.ShootableStats().Knockback, 2.0f);
    // Without a variant being built the stats override is ignored.
    EXPECT_NO_THROW(builder.OverrideCurrentMountableStats(1.0f, 1.0f, 1.0f));
}

TEST(MissionBuilder, SpawnsNeedAWave)
{
    const std::string message = "Cannot add spawn to a mission event that is not a wave.";
    CMissionBuilder builder;
    // A variant is open but has no event yet, the first of three states in which a spawn has no
    // wave to go to. The other two follow: the latest event is a hostage rescue, then an
    // animation.
    builder.Create(EMissionVariant::Default, {});
    EXPECT_EQ(TestSupport::ErrorOf([&] { builder.AddSpawn(EWaypointId::SpawnPoint1, ECharacterId::InsurgentBasic, true); }), message);
    builder.AddHostageRescue(EHostageId::FemaleIraq);
    EXPECT_EQ(TestSupport::ErrorOf([&] { builder.AddTank(EWaypointId::VehicleSpawnPoint1); }), message);
    // The refused spawn is still the current one.
    EXPECT_NO_THROW(builder.SetMovementPath({EWaypointId::MovePoint1}));
    // The animation becomes the latest event, so the vehicle below is refused with the same
    // message as the character and the tank.
    builder.AddAnimation(EMissionAnimationId::None, 1.0f);
    EXPECT_EQ(TestSupport::ErrorOf([&] { builder.AddVehicle(EWaypointId::VehicleSpawnPoint1, EVehicleId::Humvee, 1); }), message);

    // Without a variant being built every other call fails loudly, and so does Build.
    CMissionBuilder idle;
    // No Create has run on this builder, so adding a wave, setting objects, changing a spawn and
    // building each have to throw std::logic_error, unlike the stats override, which is silently
    // ignored in that state.
    EXPECT_THROW(idle.AddKillWave(1.0f, EMissionWaveType::Normal), std::logic_error);
    EXPECT_THROW(idle.SetDisabledSceneObjects({}), std::logic_error);
    EXPECT_THROW(idle.SetFriendly(), std::logic_error);
    EXPECT_THROW(idle.Build(), std::logic_error);
    // The failed calls leave the builder usable. Now there is a variant and a wave but still no
    // spawn, so SetDriver has nothing to act on and throws again.
    idle.Create(EMissionVariant::Default, {}).AddKillWave(1.0f, EMissionWaveType::Normal);
    EXPECT_THROW(idle.SetDriver(ECharacterId::InsurgentBasic), std::logic_error);
}

TEST(MissionBuilder, RandomWavesTakeTheFollowingSpawns)
{
    CMissionBuilder builder;
    // A spawn joins the wave opened last, whether plain or random: the first goes to the kill
    // wave, the next two to the random one.
    auto config = builder.Create(EMissionVariant::Default, {})
                      .AddKillWave(1.0f, EMissionWaveType::Normal)
                      .AddSpawn(EWaypointId::SpawnPoint1, ECharacterId::InsurgentBasic, true)
                      .AddRandomWave(0.5f, EMissionWaveType::Normal)
                      .AddSpawn(EWaypointId::SpawnPoint2, ECharacterId::InsurgentBasic, true)
                      .AddSpawn(EWaypointId::SpawnPoint3, ECharacterId::InsurgentBasic, true)
                      .Build();
    // The random wave does not count as a mission event. It is kept in RandomSpawns, so four wave
    // and spawn calls after the first wave still leave one event here.
    ASSERT_EQ(config.MissionEvents().size(), 1u);
    EXPECT_EQ(WaveAt(config, 0).Spawns().size(), 1u);
    ASSERT_EQ(config.RandomSpawns().size(), 1u);
    EXPECT_EQ(config.RandomSpawns()[0]->Spawns().size(), 2u);
    EXPECT_EQ(config.RandomSpawns()[0]->KillPercent(), 0.5f);
}

TEST(MissionBuilder, SpawnEntriesAreReplacedAndKeptInOrder)
{
    CMissionBuilder builder;
    builder.Create(EMissionVariant::Default, {}).AddKillWave(1.0f, EMissionWaveType::Normal);
    builder.AddSpawn(EWaypointId::SpawnPoint1, ECharacterId::AllySoldier, true);
    // The current spawn has a character entry but no path yet, and a wait point needs a path to
    // belong to. The message names the type through Platform::TypeName, so the test does not
    // depend on how that name is spelled.
    EXPECT_EQ(TestSupport::ErrorOf([&] { builder.AddWaitPoint(EWaypointId::MovePoint2, 1.5f); }),
              "Adding wait point " + Platform::TypeName<CWaitPoint>() + " failed, because movement path info is not set");
    builder.SetMovementPath({EWaypointId::MovePoint1, EWaypointId::MovePoint2})
        .AddWaitPoint(EWaypointId::MovePoint1, 2.0f)
        .AddWaitPoint(EWaypointId::MovePoint2, 1.5f)
        .SetFriendly()
        .SetSpecialPoints({EWaypointId::StandPoint4});
    auto waited = builder.Build();
    // A reference into the built config, so the config is kept in a variable for as long as the
    // spawn is read.
    const auto& first = WaveAt(waited, 0).Spawns()[0];
    EXPECT_EQ(first.WaypointId(), EWaypointId::SpawnPoint1);
    // Entries stand in call order. The two wait points live inside the path entry, so five calls
    // after the spawn leave four kinds, not six.
    EXPECT_EQ(Kinds(first),
              (std::vector{ESpawnInfo::CharacterSpawn, ESpawnInfo::MovementPath, ESpawnInfo::FriendlyFraction, ESpawnInfo::SpecialPoints}));
    const auto* path = first.TryGetInfo<CMovementPathInfo>(ESpawnInfo::MovementPath);
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->WaitPoints.size(), 2u);
    EXPECT_EQ(path->WaitPoints[0].WaypointId, EWaypointId::MovePoint1);
    EXPECT_EQ(path->WaitPoints[1].WaitTimeInSeconds, 1.5f);

    // A second path goes last and drops the wait points of the first.
    auto replaced = builder.Create(EMissionVariant::Default, {})
                        .AddKillWave(1.0f, EMissionWaveType::Normal)
                        .AddSpawn(EWaypointId::SpawnPoint2, ECharacterId::InsurgentBasic, false)
                        .SetMovementPath({EWaypointId::MovePoint1})
                        .AddWaitPoint(EWaypointId::MovePoint1, 2.0f)
                        .SetFriendly()
                        .SetMovementPath({EWaypointId::MovePoint3})
                        .Build();
    // The entries were character, path, friendly mark before the second path. Setting it removes
    // the old path and appends the new one, which leaves character, friendly mark, path.
    const auto& second = WaveAt(replaced, 0).Spawns()[0];
    EXPECT_EQ(Kinds(second), (std::vector{ESpawnInfo::CharacterSpawn, ESpawnInfo::FriendlyFraction, ESpawnInfo::MovementPath}));
    const auto* newPath = second.TryGetInfo<CMovementPathInfo>(ESpawnInfo::MovementPath);
    EXPECT_EQ(newPath->MovementPath, std::vector{EWaypointId::MovePoint3});
    // The wait point of 2 seconds belonged to the first path entry and went with it.
    EXPECT_TRUE(newPath->WaitPoints.empty());
    const auto* character = second.TryGetInfo<CCharacterSpawn>(ESpawnInfo::CharacterSpawn);
    EXPECT_EQ(character->CharacterId, ECharacterId::InsurgentBasic);
    EXPECT_FALSE(character->IsRequiredForMission);
    EXPECT_FALSE(character->IsSpecialSpawn());
    EXPECT_EQ(second.TryGetInfo(ESpawnInfo::TransportSpawn), nullptr);
}

TEST(MissionBuilder, VehiclesAndTheirCrews)
{
    CMissionBuilder builder;
    // Crew calls act on the latest spawn. The spawns come out as 0 humvee, 1 key drone, 2 and 3
    // tanks, 4 man on foot, 5 combat drone, and the checks below use those indices.
    auto config = builder.Create(EMissionVariant::Default, {})
                      .AddKillWave(1.0f, EMissionWaveType::Normal)
                      .AddVehicle(EWaypointId::VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                      .SetDriver(ECharacterId::InsurgentBasic)
                      .SetGunner(ECharacterId::InsurgentBasicWeak)
                      .AddPassenger(ECharacterId::InsurgentBasic, true)
                      .AddPassenger(ECharacterId::InsurgentBasicWeak, false)
                      .AddVehicle(EWaypointId::DroneKeySpawnPoint1, EVehicleId::KeyDrone, 1)
                      .SetDriver(ECharacterId::InsurgentBasic)
                      .SetGunner(ECharacterId::InsurgentBasic)
                      .AddPassenger(ECharacterId::InsurgentBasic, true)
                      .AddTank(EWaypointId::VehicleSpawnPoint2)
                      .AddVehicle(EWaypointId::VehicleSpawnPoint2, EVehicleId::Tank, 2)
                      .AddSpawn(EWaypointId::SpawnPoint1, ECharacterId::InsurgentBasic, true)
                      .SetDriver(ECharacterId::InsurgentBasic)
                      .AddVehicle(EWaypointId::DroneSpawnPoint1, EVehicleId::Drone, 1)
                      .SetDriver(ECharacterId::InsurgentBasic)
                      .Build();
    const auto& spawns = WaveAt(config, 0).Spawns();
    ASSERT_EQ(spawns.size(), 6u);

    // A combat drone is a drone spawn too, which the wave flies as a drone; it takes no crew either.
    EXPECT_EQ(spawns[5].TryGetInfo(ESpawnInfo::TransportSpawn), nullptr);
    // Drones use the same CVehicleSpawn class as ground vehicles but are filed under another kind,
    // so a search for TransportSpawn misses them.
    const auto* combatDrone = spawns[5].TryGetInfo<CVehicleSpawn>(ESpawnInfo::DroneSpawn);
    ASSERT_NE(combatDrone, nullptr);
    EXPECT_EQ(combatDrone->VehicleId, EVehicleId::Drone);
    // SetDriver was called on this spawn, yet the seat stays empty and no error is raised.
    EXPECT_EQ(combatDrone->DriverId, ECharacterId::None);

    const auto* humvee = spawns[0].TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn);
    ASSERT_NE(humvee, nullptr);
    EXPECT_EQ(humvee->VehicleId, EVehicleId::Humvee);
    EXPECT_EQ(humvee->Health, 1);
    EXPECT_EQ(humvee->DriverId, ECharacterId::InsurgentBasic);
    EXPECT_EQ(humvee->SpecialCharacterId, ECharacterId::InsurgentBasicWeak);
    // Holds the passengers together with their required flags; the driver and the gunner are kept
    // in their own fields and do not appear here.
    EXPECT_EQ(humvee->PassengerCharacterIds(),
              (CVehicleSpawn::CPassengers{{ECharacterId::InsurgentBasic, true}, {ECharacterId::InsurgentBasicWeak, false}}));
    EXPECT_EQ(humvee->DriverAgentType(), EShowAgentType::None);
    // Naming a driver does not make him required: the humvee has one and this still reads false.
    EXPECT_FALSE(humvee->DriverRequired());

    // The key drone is a drone spawn and takes no crew.
    EXPECT_EQ(spawns[1].TryGetInfo(ESpawnInfo::TransportSpawn), nullptr);
    const auto* drone = spawns[1].TryGetInfo<CVehicleSpawn>(ESpawnInfo::DroneSpawn);
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->DriverId, ECharacterId::None);
    EXPECT_EQ(drone->SpecialCharacterId, ECharacterId::None);
    EXPECT_TRUE(drone->PassengerCharacterIds().empty());

    // AddTank is AddVehicle with a tank of health 2.
    const auto* tank = spawns[2].TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn);
    const auto* sameTank = spawns[3].TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn);
    EXPECT_EQ(spawns[2].WaypointId(), spawns[3].WaypointId());
    EXPECT_EQ(tank->VehicleId, sameTank->VehicleId);
    EXPECT_EQ(tank->Health, 2);
    EXPECT_EQ(Kinds(spawns[2]), Kinds(spawns[3]));

    // Crew calls on a character change nothing.
    EXPECT_EQ(Kinds(spawns[4]), std::vector{ESpawnInfo::CharacterSpawn});
}

TEST(MissionBuilder, TheScriptsBlocksStandForTheirChains)
{
    using enum EWaypointId;
    constexpr auto Fighter = ECharacterId::InsurgentBasic;
    constexpr auto Weak = ECharacterId::InsurgentBasicWeak;
    CMissionBuilder builder;
    // Each short call here stands for a longer chain below. The points, characters and order must
    // match in both, because the comparison is made spawn by spawn.
    auto blocks = builder.Create(EMissionVariant::Default, {})
                      .AddKillWave()
                      .AddFighters(Weak, {StandPoint1, CoverPoint2})
                      .AddRunner(SpawnPoint1, Fighter, {StandPoint2, CoverPoint1})
                      .AddAlly(PoliceSpawnPoint1)
                      .AddTransport(VehicleSpawnPoint1, EVehicleId::Boat, Fighter, {Fighter, Weak})
                      .SetMovementPath({VehicleMovePoint1})
                      .AddHumvee(VehicleSpawnPoint2, Weak)
                      .AddHumvee(VehicleSpawnPoint3, Fighter, {Weak})
                      .SetGunner(Weak)
                      .Build();
    // The long form shows what the blocks fill in: fighters, runner, ally and passengers are
    // required, transports and humvees have health 1, and the ally is marked friendly before its
    // path is set. The humvee given only Weak has him as driver and gunner.
    auto chains = builder.Create(EMissionVariant::Default, {})
                      .AddKillWave(1.0f, EMissionWaveType::Normal)
                      .AddSpawn(StandPoint1, Weak, true)
                      .AddSpawn(CoverPoint2, Weak, true)
                      .AddSpawn(SpawnPoint1, Fighter, true)
                      .SetMovementPath({StandPoint2, CoverPoint1})
                      .AddSpawn(PoliceSpawnPoint1, ECharacterId::AllySoldier, true)
                      .SetFriendly()
                      .SetMovementPath({PoliceSpawnPoint1})
                      .AddVehicle(VehicleSpawnPoint1, EVehicleId::Boat, 1)
                      .SetDriver(Fighter)
                      .AddPassenger(Fighter, true)
                      .AddPassenger(Weak, true)
                      .SetMovementPath({VehicleMovePoint1})
                      .AddVehicle(VehicleSpawnPoint2, EVehicleId::Humvee, 1)
                      .SetDriver(Weak)
                      .SetGunner(Weak)
                      .AddVehicle(VehicleSpawnPoint3, EVehicleId::Humvee, 1)
                      .SetDriver(Fighter)
                      .SetGunner(Weak)
                      .AddPassenger(Weak, true)
                      .Build();
    // On the third humvee the passenger and the gunner are set in opposite orders in the two
    // chains. The texts still agree, since both belong to one vehicle entry.
    EXPECT_EQ(DescribeFirstWave(blocks), DescribeFirstWave(chains));
    // AddKillWave was called without arguments, so these two checks pin its defaults.
    EXPECT_EQ(WaveAt(blocks, 0).KillPercent(), 1.0f);
    EXPECT_EQ(WaveAt(blocks, 0).WaveType(), EMissionWaveType::Normal);
    // Index 3 is the ally: two fighters and the runner come before him. His path consists of his
    // own spawn point, which keeps him at his post.
    EXPECT_EQ(DescribeFirstWave(blocks)[3],
              "PoliceSpawnPoint1 CharacterSpawn AllySoldier required FriendlyFraction MovementPath PoliceSpawnPoint1");

    // The fighting positions of a level numbered from one: cover points first, then stand points.
    EXPECT_EQ(CoverAndStandPoints(CoverPoint2, StandPoint3),
              (std::vector{CoverPoint1, CoverPoint2, StandPoint1, StandPoint2, StandPoint3}));
    // The first argument has to be a cover point; a stand point in its place is refused rather
    // than read as an empty cover range.
    EXPECT_THROW(CoverAndStandPoints(StandPoint2, StandPoint3), std::invalid_argument);
}

TEST(MissionVariant, ScriptsBuildInASecondPhase)
{
    CMissionBuilder builder;
    // Virtual calls made in a base constructor do not reach the derived class, so the variants
    // cannot be filled in there. Scripts are therefore made through Create, which returns them
    // with their variants in place.
    auto script = CMissionVariant::Create<CTestMissionVariants>(builder);
    EXPECT_EQ(script->GetVariantIds(), (std::vector{EMissionVariant::Variant2, EMissionVariant::Default}));
    EXPECT_EQ(script->GetVariant(EMissionVariant::Default).CombatPoints(), std::vector{EWaypointId::StandPoint2});
    try
    {
        // Variant6 was never added, so the lookup has to throw. The exception is caught by hand
        // because its text is compared, and FAIL reports the case where nothing is thrown.
        script->GetVariant(EMissionVariant::Variant6);
        FAIL() << "no error";
    }
    catch (const OrvaneEngine::COrvaneException& error)
    {
        EXPECT_STREQ(error.what(), "Unknown mission variant Variant6 for mission Test_1");
    }
    EXPECT_THROW(CMissionVariant::Create<CDoubledVariants>(builder), std::invalid_argument);
}
