#include "data/missions/siberia/SiberiaArcticBase01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The arctic base. The player lies on a snow ridge south of a channel of open sea, which runs askew from the
// north-west down to the ridge's east foot; below the ridge the near shore, then the water, crossed by a concrete
// causeway and, to the west, a steel bridge. On the far shore a concrete pier runs out beside the cranes,
// containers stand by the base road, a concrete terrace behind the road holds three barracks huts, and west of
// them, at the back of the view, a rock spur 7 up carries the radar dome and its cabin. The level's scene provides
// these waypoints:
//
//   SpawnPoint1, 2, 3     the doors of the east, middle and west barracks
//   SpawnPoint4           behind the radar's cabin
//   SpawnPoint5           behind the containers, by the road
//   SpawnPoint6           the road east, by the checkpoint
//   SpawnPoint7           the near shore's track, behind the boulder by the bridge
//   SpawnPoint8           the bridge's far end
//   StandPoint1           out on the pier
//   StandPoint2           by the containers' west end
//   StandPoint3           the head of the pier
//   StandPoint4, 21       the road at the ramp's foot and west of the checkpoint
//   StandPoint5, 22       the road west of the containers and by the spur's ramp
//   StandPoint6           the causeway's far end
//   StandPoint7, 28       the shore east of the pier and by the pier's crates
//   StandPoint24          the road below the terrace's ramp
//   StandPoint8, 9, 26    the near shore: by the causeway, east and in the middle
//   StandPoint10          the near shore's edge at the ice
//   StandPoint11, 12, 13  before the three barracks
//   StandPoint14, 15, 23  the terrace's east corner, the head of its ramp and its west end
//   StandPoint16, 17, 25  the spur's east and west ends and its back by the cabin
//   StandPoint18          the road by the tower crane
//   StandPoint19          the road on its way to the bridge
//   StandPoint27          the shore west of the road
//   StandPoint20          the middle of the causeway
//   CoverPoint1           behind the checkpoint's concrete blocks
//   CoverPoint2           behind the crates by the pier
//   CoverPoint3           behind the fuel drums west of the containers
//   CoverPoint4, 5        behind the terrace's barrier wall, east and west
//   CoverPoint6           behind the spur's sandbags
//   CoverPoint7, 8        the near shore, behind the guard hut's sandbags and the boulder
//   VehicleSpawnPoint1, 3 the road east, round the bluff (3 for the tank)
//   VehicleSpawnPoint2, 4 the road west, round the bluff (4 for the tank)
//   VehicleSpawnPoint5    the channel east, behind the headland
//   VehicleMovePoint1, 2  the road east to the checkpoint's boom
//   VehicleMovePoint3, 4  the road west to the containers
//   VehicleMovePoint5, 6  the road east, where a tank stops to face the ridge
//   VehicleMovePoint7, 8  the road west, where a tank stops by the bridge
//   VehicleMovePoint9, 10, 11, DisembarkPoint2   the boat's way up the channel to the pier, where its crew goes
//                         ashore
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in over the west peaks, the rope-down
//                         over the road before the containers and its way out to the east
//   ParachuteSpawnPoint1 to 8   over the far shore and the road
//
// Every point lies in one spawn group: the causeway and the bridge join the shores, and ramps the terrace and the
// spur.

namespace ServerData
{

namespace SiberiaArcticBaseScript
{

using namespace ScriptWords;

constexpr auto Soldier = ECharacterId::WhiteCamoSoldier;
constexpr auto WeakSoldier = ECharacterId::WhiteCamoSoldierWeak;

/// Every fighting position of the base, from the near shore to the radar spur.
std::vector<EWaypointId> AllCombatPoints()
{
    return CoverAndStandPoints(EWaypointId::CoverPoint8, EWaypointId::StandPoint28);
}

} // namespace SiberiaArcticBaseScript

void CSiberiaArcticBase01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace SiberiaArcticBaseScript;
    using enum EWaypointId;

    // The garrison at its posts: two on the pier, the barracks' watch, the radar spur, a patrol along the road and
    // one on the near shore below the ridge.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint1, StandPoint3, CoverPoint2, StandPoint12, CoverPoint5})
                   .AddFighters(Soldier, {StandPoint16})
                   .AddRunner(StandPoint18, Soldier, {StandPoint5, StandPoint2})
                   .AddFighters(WeakSoldier, {StandPoint6, StandPoint9})
                   .Build());

    // A thin watch with one crossing the causeway, then an explosive truck races in from the east with two aboard.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint7, StandPoint2})
                   .AddFighters(Soldier, {CoverPoint4})
                   .AddFighters(WeakSoldier, {StandPoint13, CoverPoint6, StandPoint10})
                   .AddRunner(StandPoint20, WeakSoldier, {StandPoint6})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());

    // Guards along the road, the terrace and the spur, one walking down from the barracks, then a humvee comes in
    // from the west with two aboard.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(StandPoint21, WeakSoldier, {StandPoint21, StandPoint4})
                   .AddFighters(WeakSoldier, {CoverPoint1, StandPoint14})
                   .AddRunner(SpawnPoint2, Soldier, {StandPoint15})
                   .AddFighters(WeakSoldier, {StandPoint17})
                   .AddFighters(Soldier, {CoverPoint3})
                   .AddFighters(WeakSoldier, {StandPoint8})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint2, Soldier)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .Build());

    // Six on watch at every height, then an explosive truck races in from the west with two aboard, and last a
    // helicopter comes in over the peaks and ropes three down onto the road.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint3, StandPoint11})
                   .AddFighters(Soldier, {CoverPoint6})
                   .AddFighters(WeakSoldier, {StandPoint25, StandPoint19, CoverPoint7})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, Soldier, WeakSoldier})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // A strong watch on both shores, then a tank comes along the road from the east while the barracks send two
    // more onto the terrace.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint1})
                   .AddFighters(Soldier, {CoverPoint2})
                   .AddFighters(WeakSoldier, {StandPoint2, StandPoint12})
                   .AddFighters(Soldier, {CoverPoint4})
                   .AddFighters(WeakSoldier, {StandPoint16, StandPoint19, StandPoint9})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddRunner(SpawnPoint1, Soldier, {CoverPoint4})
                   .AddRunner(SpawnPoint3, Soldier, {StandPoint13})
                   .Build());

    // The boss fight: five about the pier, the road and the spur, then a patrol boat comes up the channel from
    // behind the headland and puts its crew ashore at the pier as one comes out of the east barracks.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint28, StandPoint24})
                   .AddFighters(Soldier, {CoverPoint5})
                   .AddFighters(WeakSoldier, {StandPoint22})
                   .AddFighters(Soldier, {StandPoint17})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint5, EVehicleId::Boat, Soldier, {Soldier, Soldier})
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint11, DisembarkPoint2})
                   .AddRunner(SpawnPoint1, WeakSoldier, {StandPoint11})
                   .Build());

    // Five on watch, then a humvee comes from the east to the checkpoint as two come out of the barracks, and last a tank rolls up to the
    // bridge from the west while two come out from behind the containers and over the bridge.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint3, StandPoint15})
                   .AddFighters(Soldier, {CoverPoint6})
                   .AddFighters(WeakSoldier, {StandPoint5, CoverPoint8})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint1, Soldier)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddRunner(SpawnPoint2, WeakSoldier, {StandPoint12})
                   .AddRunner(SpawnPoint3, WeakSoldier, {StandPoint13})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddRunner(SpawnPoint5, Soldier, {StandPoint18})
                   .AddRunner(SpawnPoint8, Soldier, {StandPoint19})
                   .Build());

    // The alarm: two hardened soldiers at the radar and the pier, two parachute onto the road, and last two more run
    // out of the barracks to the terrace.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Soldier, {StandPoint25, CoverPoint2})
                   .AddKillWave()
                   .AddFighters(Soldier, {ParachuteSpawnPoint2, ParachuteSpawnPoint5})
                   .AddKillWave()
                   .AddRunner(SpawnPoint1, Soldier, {StandPoint11})
                   .AddRunner(SpawnPoint3, Soldier, {CoverPoint5})
                   .Build());
}

} // namespace ServerData
