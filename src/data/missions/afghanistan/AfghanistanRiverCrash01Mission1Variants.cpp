#include "data/missions/afghanistan/AfghanistanRiverCrash01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The river crash. The player lies on top of the gorge's south cliff; below it a gravel shelf on the near bank,
// then the river, crossed by a gravel ford and, to the east, a stone bridge. On the far bank lies the broken
// transport plane between the water and the road; a jetty runs out into the river west of it, a stone terrace
// behind the road holds a hamlet of three mud houses, and east of the wreck a rock ledge 7 up carries a lookout.
// The level's scene provides these waypoints:
//
//   SpawnPoint1, 2, 3     the doors of the hamlet's west, middle and east houses
//   SpawnPoint4           behind the lookout's tarp
//   SpawnPoint5           behind the wreck, by the road
//   SpawnPoint6           the road west, by the checkpoint
//   SpawnPoint7           the near shelf's track, behind the boulder by the bridge
//   SpawnPoint8           the bridge's far end
//   PoliceSpawnPoint1, 2  the allies' post on the near shelf, by the stone shelter and the boulder
//   StandPoint1           out on the jetty
//   StandPoint2           under the wreck's wing
//   StandPoint3           the head of the jetty
//   StandPoint4, 21       the road at the ramp's foot and east of the checkpoint
//   StandPoint5, 22       the road east of the wreck and by the ledge's ramp
//   StandPoint6           the ford's far end, by the wreck's nose
//   StandPoint7, 28       the bank west of the jetty and by the jetty's crates
//   StandPoint24          the road below the terrace's ramp
//   StandPoint8, 9, 26    the near shelf: by the ford, west and in the middle
//   StandPoint10          the near shelf's edge at the water
//   StandPoint11, 12, 13  before the hamlet's three houses
//   StandPoint14, 15, 23  before the west house's corner, the head of the terrace's ramp and its east end
//   StandPoint16, 17, 25  the lookout's west and east ends and its back
//   StandPoint18          by the salvage tarp behind the wreck
//   StandPoint19          the road on its way to the bridge
//   StandPoint27          the bank east of the road
//   StandPoint20          the middle of the ford
//   CoverPoint1           behind the checkpoint's sandbags
//   CoverPoint2           behind the crates by the jetty
//   CoverPoint3           behind the fuel drums east of the wreck
//   CoverPoint4, 5        behind the terrace's parapet, west and east
//   CoverPoint6           behind the lookout's sandbags
//   CoverPoint7, 8        the near shelf, behind the shelter's stones and the boulder
//   VehicleSpawnPoint1, 3 the road west, round the gorge's wall (3 for the tank)
//   VehicleSpawnPoint2, 4 the road east, round the gorge's wall (4 for the tank)
//   VehicleSpawnPoint5, 6 the river upstream, round the gorge's wall
//   VehicleMovePoint1, 2  the road west to the checkpoint's boom
//   VehicleMovePoint3, 4  the road east to the wreck
//   VehicleMovePoint5, 6  the road west, where the tank stops to face the cliff
//   VehicleMovePoint7, 8  the road east, where the tank stops by the bridge
//   VehicleMovePoint9, 10, 11, DisembarkPoint2   a boat's way down the river to the jetty, where its crew goes
//                         ashore
//   VehicleMovePoint12, 13, 14   a boat's way down the river to where it stops midstream to fight (13 before the
//                         wreck, 14 off the bank west of the jetty)
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in over the east peaks, the rope-down
//                         over the road before the wreck and its way out to the west
//   ParachuteSpawnPoint1 to 8   over the far bank and the road
//
// Every point lies in one spawn group: the ford and the bridge join the banks, and ramps the terrace and the ledge.

namespace ServerData
{

namespace AfghanistanRiverCrashScript
{

using namespace ScriptWords;

constexpr auto Fighter = ECharacterId::AirportBasic;
constexpr auto WeakFighter = ECharacterId::AirportBasicWeak;
constexpr auto Ally = ECharacterId::AllySoldier;

/// Every fighting position of the gorge, from the near shelf to the lookout.
std::vector<EWaypointId> AllCombatPoints()
{
    return Waypoints({WaypointRange(EWaypointId::CoverPoint1, EWaypointId::CoverPoint8),
                      WaypointRange(EWaypointId::StandPoint1, EWaypointId::StandPoint28)});
}

} // namespace AfghanistanRiverCrashScript

void CAfghanistanRiverCrash01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace AfghanistanRiverCrashScript;
    using enum EWaypointId;

    // The salvagers at the wreck and their guards: two at the jetty, the hamlet's watch, the lookout, a patrol
    // along the road and one on the near shelf.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakFighter, Required)
                   .AddSpawn(StandPoint3, WeakFighter, Required)
                   .AddSpawn(CoverPoint2, WeakFighter, Required)
                   .AddSpawn(StandPoint18, Fighter, Required)
                   .AddSpawn(StandPoint12, WeakFighter, Required)
                   .AddSpawn(CoverPoint5, WeakFighter, Required)
                   .AddSpawn(StandPoint16, Fighter, Required)
                   .AddSpawn(StandPoint6, WeakFighter, Required)
                   .SetMovementPath({StandPoint5, StandPoint6})
                   .AddSpawn(StandPoint9, WeakFighter, Required)
                   .Build());

    // A thin watch with one crossing the ford, then a boat comes down the river and puts three ashore at the jetty
    // as one comes out from behind the wreck.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint7, WeakFighter, Required)
                   .AddSpawn(StandPoint2, WeakFighter, Required)
                   .AddSpawn(CoverPoint4, Fighter, Required)
                   .AddSpawn(StandPoint13, WeakFighter, Required)
                   .AddSpawn(CoverPoint6, WeakFighter, Required)
                   .AddSpawn(StandPoint20, WeakFighter, Required)
                   .SetMovementPath({StandPoint6})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint5, EVehicleId::Boat, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint11, DisembarkPoint2})
                   .AddSpawn(SpawnPoint5, Fighter, Required)
                   .SetMovementPath({StandPoint5})
                   .Build());

    // Guards along the road, the terrace and the lookout, then a humvee comes in from the east as two come out of
    // the hamlet's houses.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint4, WeakFighter, Required)
                   .SetMovementPath({StandPoint21, StandPoint4})
                   .AddSpawn(CoverPoint1, WeakFighter, Required)
                   .AddSpawn(StandPoint11, WeakFighter, Required)
                   .AddSpawn(StandPoint15, Fighter, Required)
                   .AddSpawn(StandPoint17, WeakFighter, Required)
                   .AddSpawn(CoverPoint3, WeakFighter, Required)
                   .AddSpawn(StandPoint26, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::Humvee, 1)
                   .SetDriver(Fighter)
                   .SetGunner(Fighter)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddSpawn(SpawnPoint2, Fighter, Required)
                   .SetMovementPath({StandPoint12})
                   .AddSpawn(SpawnPoint3, Fighter, Required)
                   .SetMovementPath({StandPoint13})
                   .Build());

    // Six on watch at every height, then an explosive truck races in from the west as one comes to the checkpoint,
    // and last a humvee from the east while the hamlet and the lookout send one more each.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint14, WeakFighter, Required)
                   .AddSpawn(StandPoint23, WeakFighter, Required)
                   .AddSpawn(CoverPoint8, WeakFighter, Required)
                   .AddSpawn(StandPoint19, WeakFighter, Required)
                   .AddSpawn(StandPoint25, Fighter, Required)
                   .AddSpawn(StandPoint28, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddSpawn(SpawnPoint6, Fighter, Required)
                   .SetMovementPath({CoverPoint1})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::Humvee, 1)
                   .SetDriver(Fighter)
                   .SetGunner(Fighter)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddSpawn(SpawnPoint1, Fighter, Required)
                   .SetMovementPath({StandPoint11})
                   .AddSpawn(SpawnPoint4, Fighter, Required)
                   .SetMovementPath({StandPoint17})
                   .Build());

    // Two allies hold the near shelf below the cliff: three fighters on the far bank fire on them, then a boat
    // brings three more down the river to the jetty.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave(1.0f, Defence)
                   .AddSpawn(PoliceSpawnPoint1, Ally, Required)
                   .SetFriendly()
                   .SetMovementPath({PoliceSpawnPoint1})
                   .AddSpawn(PoliceSpawnPoint2, Ally, Required)
                   .SetFriendly()
                   .SetMovementPath({PoliceSpawnPoint2})
                   .AddSpawn(StandPoint1, Fighter, Required)
                   .AddSpawn(CoverPoint4, WeakFighter, Required)
                   .AddSpawn(StandPoint16, WeakFighter, Required)
                   .AddKillWave(1.0f, Defence)
                   .AddVehicle(VehicleSpawnPoint5, EVehicleId::Boat, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint11, DisembarkPoint2})
                   .Build());

    // A strong watch on both banks, then a tank comes along the road from the west and the houses empty onto the
    // terrace and the lookout.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint2, WeakFighter, Required)
                   .AddSpawn(StandPoint3, WeakFighter, Required)
                   .AddSpawn(CoverPoint1, WeakFighter, Required)
                   .AddSpawn(StandPoint12, Fighter, Required)
                   .AddSpawn(CoverPoint5, WeakFighter, Required)
                   .AddSpawn(StandPoint17, WeakFighter, Required)
                   .AddSpawn(StandPoint8, WeakFighter, Required)
                   .AddSpawn(StandPoint24, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddSpawn(SpawnPoint1, Fighter, Required)
                   .SetMovementPath({StandPoint11})
                   .AddSpawn(SpawnPoint2, Fighter, Required)
                   .SetMovementPath({CoverPoint4})
                   .AddSpawn(SpawnPoint3, Fighter, Required)
                   .SetMovementPath({StandPoint13})
                   .AddSpawn(SpawnPoint4, Fighter, Required)
                   .SetMovementPath({CoverPoint6})
                   .Build());

    // Five about the wreck and the jetty, two more come out of the hamlet onto the terrace, then a boat stops in
    // midstream before the wreck and its crew fights from the deck, and last two come over the bridge and from the
    // near shelf's track.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakFighter, Required)
                   .AddSpawn(StandPoint7, WeakFighter, Required)
                   .AddSpawn(CoverPoint2, WeakFighter, Required)
                   .AddSpawn(StandPoint18, WeakFighter, Required)
                   .AddSpawn(StandPoint22, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint1, WeakFighter, Required)
                   .SetMovementPath({StandPoint14})
                   .AddSpawn(SpawnPoint3, Fighter, Required)
                   .SetMovementPath({StandPoint13})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint6, EVehicleId::Boat, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({VehicleMovePoint12, VehicleMovePoint13})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint8, Fighter, Required)
                   .SetMovementPath({StandPoint19})
                   .AddSpawn(SpawnPoint7, WeakFighter, Required)
                   .SetMovementPath({StandPoint10})
                   .Build());

    // The boss fight: four hardened guards while a humvee comes in from the west with a runner from the checkpoint,
    // then a helicopter ropes three down on the road before the wreck as a tank rolls up to the bridge from the east
    // and two come out from behind the wreck and over the bridge.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint6, Fighter, Required)
                   .AddSpawn(CoverPoint4, Fighter, Required)
                   .AddSpawn(StandPoint16, Fighter, Required)
                   .AddSpawn(StandPoint27, WeakFighter, Required)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Fighter)
                   .SetGunner(Fighter)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddSpawn(SpawnPoint6, Fighter, Required)
                   .SetMovementPath({CoverPoint1})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddSpawn(SpawnPoint8, Fighter, Required)
                   .SetMovementPath({StandPoint19})
                   .AddSpawn(SpawnPoint5, Fighter, Required)
                   .SetMovementPath({StandPoint18})
                   .Build());

    // Three on the jetty, by the fuel drums and before the hamlet, two more come to the terrace and the ford, then an
    // explosive truck comes in from the east with two aboard, and last one runs out from behind the wreck.
    AddVariant(builder.Create(EMissionVariant::Variant8, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint3, WeakFighter, Required)
                   .AddSpawn(CoverPoint3, WeakFighter, Required)
                   .AddSpawn(StandPoint11, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint2, Fighter, Required)
                   .SetMovementPath({CoverPoint5})
                   .AddSpawn(SpawnPoint7, WeakFighter, Required)
                   .SetMovementPath({StandPoint20})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint5, Fighter, Required)
                   .SetMovementPath({StandPoint18})
                   .Build());

    // The alarm: three seconds after the first two are seen a humvee comes up the west road; a tank follows it
    // while the hamlet and the lookout send one each, and last two come from the near shelf's track and the
    // checkpoint.
    AddVariant(builder.Create(EMissionVariant::Variant9, AllCombatPoints())
                   .AddTimeWave(3.0f, Normal)
                   .AddSpawn(StandPoint2, WeakFighter, Required)
                   .AddSpawn(StandPoint12, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Fighter)
                   .SetGunner(Fighter)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddSpawn(SpawnPoint2, Fighter, Required)
                   .SetMovementPath({CoverPoint4})
                   .AddSpawn(SpawnPoint4, Fighter, Required)
                   .SetMovementPath({StandPoint16})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint7, Fighter, Required)
                   .SetMovementPath({StandPoint10})
                   .AddSpawn(SpawnPoint6, Fighter, Required)
                   .SetMovementPath({StandPoint4})
                   .Build());

    // The assault on the crash site, the heaviest of the game: thirteen weak fighters hold every part of the gorge,
    // and three seconds on a boat, an explosive truck and a humvee bring more of them in together, with a tank
    // behind them, while eight parachute onto the far bank and a hardened one runs out from behind the wreck. The
    // scene's every fighting position is open, so the thirty-five never outnumber them, and they walk no paths of
    // their own.
    AddVariant(builder.Create(EMissionVariant::Variant1_mar, AllCombatPoints())
                   .AddTimeWave(3.0f, Normal)
                   .AddSpawn(StandPoint1, WeakFighter, Required)
                   .AddSpawn(StandPoint3, WeakFighter, Required)
                   .AddSpawn(StandPoint5, WeakFighter, Required)
                   .AddSpawn(StandPoint7, WeakFighter, Required)
                   .AddSpawn(StandPoint11, WeakFighter, Required)
                   .AddSpawn(StandPoint13, WeakFighter, Required)
                   .AddSpawn(StandPoint16, WeakFighter, Required)
                   .AddSpawn(StandPoint18, WeakFighter, Required)
                   .AddSpawn(StandPoint20, WeakFighter, Required)
                   .AddSpawn(CoverPoint1, WeakFighter, Required)
                   .AddSpawn(CoverPoint4, WeakFighter, Required)
                   .AddSpawn(CoverPoint6, WeakFighter, Required)
                   .AddSpawn(CoverPoint8, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint6, EVehicleId::Boat, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(WeakFighter, Required)
                   .AddPassenger(WeakFighter, Required)
                   .AddPassenger(WeakFighter, Required)
                   .SetMovementPath({VehicleMovePoint12, VehicleMovePoint14})
                   .AddSpawn(SpawnPoint7, WeakFighter, Required)
                   .SetMovementPath({StandPoint10})
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(WeakFighter, Required)
                   .AddPassenger(WeakFighter, Required)
                   .AddPassenger(WeakFighter, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::Humvee, 1)
                   .SetDriver(Fighter)
                   .SetGunner(WeakFighter)
                   .AddPassenger(WeakFighter, Required)
                   .AddPassenger(WeakFighter, Required)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddSpawn(ParachuteSpawnPoint1, WeakFighter, Required)
                   .AddSpawn(ParachuteSpawnPoint2, WeakFighter, Required)
                   .AddSpawn(ParachuteSpawnPoint3, WeakFighter, Required)
                   .AddSpawn(ParachuteSpawnPoint4, WeakFighter, Required)
                   .AddSpawn(ParachuteSpawnPoint5, WeakFighter, Required)
                   .AddSpawn(ParachuteSpawnPoint6, WeakFighter, Required)
                   .AddSpawn(ParachuteSpawnPoint7, WeakFighter, Required)
                   .AddSpawn(ParachuteSpawnPoint8, WeakFighter, Required)
                   .AddSpawn(SpawnPoint5, Fighter, Required)
                   .SetMovementPath({StandPoint22})
                   .Build());
}

} // namespace ServerData
