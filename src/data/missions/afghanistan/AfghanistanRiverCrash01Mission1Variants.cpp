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

/// Every fighting position of the gorge, from the near shelf to the lookout.
std::vector<EWaypointId> AllCombatPoints()
{
    return CoverAndStandPoints(EWaypointId::CoverPoint8, EWaypointId::StandPoint28);
}

} // namespace AfghanistanRiverCrashScript

void CAfghanistanRiverCrash01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace AfghanistanRiverCrashScript;
    using enum EWaypointId;

    // The salvagers at the wreck and their guards: two at the jetty, the hamlet's watch, the lookout, a patrol
    // along the road and one on the near shelf.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint1, StandPoint3, CoverPoint2})
                   .AddFighters(Fighter, {StandPoint18})
                   .AddFighters(WeakFighter, {StandPoint12, CoverPoint5})
                   .AddFighters(Fighter, {StandPoint16})
                   .AddRunner(StandPoint6, WeakFighter, {StandPoint5, StandPoint6})
                   .AddFighters(WeakFighter, {StandPoint9})
                   .Build());

    // A thin watch with one crossing the ford, then a boat comes down the river and puts three ashore at the jetty
    // as one comes out from behind the wreck.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint7, StandPoint2})
                   .AddFighters(Fighter, {CoverPoint4})
                   .AddFighters(WeakFighter, {StandPoint13, CoverPoint6})
                   .AddRunner(StandPoint20, WeakFighter, {StandPoint6})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint5, EVehicleId::Boat, Fighter, {Fighter, Fighter})
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint11, DisembarkPoint2})
                   .AddRunner(SpawnPoint5, Fighter, {StandPoint5})
                   .Build());

    // Guards along the road, the terrace and the lookout, then a humvee comes in from the east as two come out of
    // the hamlet's houses.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(StandPoint4, WeakFighter, {StandPoint21, StandPoint4})
                   .AddFighters(WeakFighter, {CoverPoint1, StandPoint11})
                   .AddFighters(Fighter, {StandPoint15})
                   .AddFighters(WeakFighter, {StandPoint17, CoverPoint3, StandPoint26})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint2, Fighter)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddRunner(SpawnPoint2, Fighter, {StandPoint12})
                   .AddRunner(SpawnPoint3, Fighter, {StandPoint13})
                   .Build());

    // Six on watch at every height, then an explosive truck races in from the west as one comes to the checkpoint,
    // and last a humvee from the east while the hamlet and the lookout send one more each.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint14, StandPoint23, CoverPoint8, StandPoint19})
                   .AddFighters(Fighter, {StandPoint25})
                   .AddFighters(WeakFighter, {StandPoint28})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Fighter, {Fighter, Fighter})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddRunner(SpawnPoint6, Fighter, {CoverPoint1})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint2, Fighter)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddRunner(SpawnPoint1, Fighter, {StandPoint11})
                   .AddRunner(SpawnPoint4, Fighter, {StandPoint17})
                   .Build());

    // Two allies hold the near shelf below the cliff: three fighters on the far bank fire on them, then a boat
    // brings three more down the river to the jetty.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave(1.0f, Defence)
                   .AddAlly(PoliceSpawnPoint1)
                   .AddAlly(PoliceSpawnPoint2)
                   .AddFighters(Fighter, {StandPoint1})
                   .AddFighters(WeakFighter, {CoverPoint4, StandPoint16})
                   .AddKillWave(1.0f, Defence)
                   .AddTransport(VehicleSpawnPoint5, EVehicleId::Boat, Fighter, {Fighter, Fighter})
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint11, DisembarkPoint2})
                   .Build());

    // A strong watch on both banks, then a tank comes along the road from the west and the houses empty onto the
    // terrace and the lookout.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint2, StandPoint3, CoverPoint1})
                   .AddFighters(Fighter, {StandPoint12})
                   .AddFighters(WeakFighter, {CoverPoint5, StandPoint17, StandPoint8, StandPoint24})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddRunner(SpawnPoint1, Fighter, {StandPoint11})
                   .AddRunner(SpawnPoint2, Fighter, {CoverPoint4})
                   .AddRunner(SpawnPoint3, Fighter, {StandPoint13})
                   .AddRunner(SpawnPoint4, Fighter, {CoverPoint6})
                   .Build());

    // Five about the wreck and the jetty, two more come out of the hamlet onto the terrace, then a boat stops in
    // midstream before the wreck and its crew fights from the deck, and last two come over the bridge and from the
    // near shelf's track.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint1, StandPoint7, CoverPoint2, StandPoint18, StandPoint22})
                   .AddKillWave()
                   .AddRunner(SpawnPoint1, WeakFighter, {StandPoint14})
                   .AddRunner(SpawnPoint3, Fighter, {StandPoint13})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint6, EVehicleId::Boat, Fighter, {Fighter, Fighter, Fighter})
                   .SetMovementPath({VehicleMovePoint12, VehicleMovePoint13})
                   .AddKillWave()
                   .AddRunner(SpawnPoint8, Fighter, {StandPoint19})
                   .AddRunner(SpawnPoint7, WeakFighter, {StandPoint10})
                   .Build());

    // The boss fight: four hardened guards while a humvee comes in from the west with a runner from the checkpoint,
    // then a helicopter ropes three down on the road before the wreck as a tank rolls up to the bridge from the east
    // and two come out from behind the wreck and over the bridge.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Fighter, {StandPoint6, CoverPoint4, StandPoint16})
                   .AddFighters(WeakFighter, {StandPoint27})
                   .AddHumvee(VehicleSpawnPoint1, Fighter)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddRunner(SpawnPoint6, Fighter, {CoverPoint1})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Fighter, {Fighter, Fighter, Fighter})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddRunner(SpawnPoint8, Fighter, {StandPoint19})
                   .AddRunner(SpawnPoint5, Fighter, {StandPoint18})
                   .Build());

    // Three on the jetty, by the fuel drums and before the hamlet, two more come to the terrace and the ford, then an
    // explosive truck comes in from the east with two aboard, and last one runs out from behind the wreck.
    AddVariant(builder.Create(EMissionVariant::Variant8, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint3, CoverPoint3, StandPoint11})
                   .AddKillWave()
                   .AddRunner(SpawnPoint2, Fighter, {CoverPoint5})
                   .AddRunner(SpawnPoint7, WeakFighter, {StandPoint20})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Fighter, {Fighter, Fighter})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddKillWave()
                   .AddRunner(SpawnPoint5, Fighter, {StandPoint18})
                   .Build());

    // The alarm: three seconds after the first two are seen a humvee comes up the west road; a tank follows it
    // while the hamlet and the lookout send one each, and last two come from the near shelf's track and the
    // checkpoint.
    AddVariant(builder.Create(EMissionVariant::Variant9, AllCombatPoints())
                   .AddTimeWave(3.0f, Normal)
                   .AddFighters(WeakFighter, {StandPoint2, StandPoint12})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint1, Fighter)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddRunner(SpawnPoint2, Fighter, {CoverPoint4})
                   .AddRunner(SpawnPoint4, Fighter, {StandPoint16})
                   .AddKillWave()
                   .AddRunner(SpawnPoint7, Fighter, {StandPoint10})
                   .AddRunner(SpawnPoint6, Fighter, {StandPoint4})
                   .Build());

    // The assault on the crash site, the heaviest of the game: thirteen weak fighters hold every part of the gorge,
    // and three seconds on a boat, an explosive truck and a humvee bring more of them in together, with a tank
    // behind them, while eight parachute onto the far bank and a hardened one runs out from behind the wreck. The
    // scene's every fighting position is open, so the thirty-five never outnumber them, and they walk no paths of
    // their own.
    AddVariant(builder.Create(EMissionVariant::Variant1_mar, AllCombatPoints())
                   .AddTimeWave(3.0f, Normal)
                   .AddFighters(WeakFighter, {StandPoint1, StandPoint3, StandPoint5, StandPoint7, StandPoint11, StandPoint13, StandPoint16,
                                              StandPoint18, StandPoint20, CoverPoint1, CoverPoint4, CoverPoint6, CoverPoint8})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint6, EVehicleId::Boat, Fighter, {WeakFighter, WeakFighter, WeakFighter})
                   .SetMovementPath({VehicleMovePoint12, VehicleMovePoint14})
                   .AddRunner(SpawnPoint7, WeakFighter, {StandPoint10})
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Fighter, {WeakFighter, WeakFighter, WeakFighter})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::Humvee, Fighter, {WeakFighter, WeakFighter})
                   .SetGunner(WeakFighter)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddFighters(WeakFighter, {ParachuteSpawnPoint1, ParachuteSpawnPoint2, ParachuteSpawnPoint3, ParachuteSpawnPoint4,
                                              ParachuteSpawnPoint5, ParachuteSpawnPoint6, ParachuteSpawnPoint7, ParachuteSpawnPoint8})
                   .AddRunner(SpawnPoint5, Fighter, {StandPoint22})
                   .Build());
}

} // namespace ServerData
