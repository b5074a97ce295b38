#include "data/missions/siberia/SiberiaSubmarineDock01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The submarine base. The player lies on an observation post on the fjord's south cliff, over the outer reach of
// water that runs out to the sea in the west; from it the fjord runs north between two quays to the submarine pen in
// the head cliff. The black submarine lies at the west quay under a portal crane, with two warehouses behind; the
// east quay holds a pontoon, a gantry crane, a dry dock with a workshop, and the road from the south-east that passes
// the fuel farm to the barracks block. The level's scene provides these waypoints:
//
//   SpawnPoint1, 2        the doors of the north and south warehouses on the west quay
//   SpawnPoint3           the barracks' door
//   SpawnPoint4           behind the fuel farm, east of the road
//   SpawnPoint5           the workshop's door by the dry dock
//   SpawnPoint6           the stair hut on the barracks' roof
//   StandPoint1           the west quay's south end over the outer reach
//   StandPoint2           the west quay by the south warehouse
//   StandPoint3, 5        the west quay's edge by the submarine's stern and abreast of its sail
//   StandPoint4           under the portal crane
//   StandPoint6, 7        the west quay's north end, by the north warehouse and before the pen
//   StandPoint8, 9        the submarine's deck, forward of the gangway and under the sail
//   StandPoint10          the east quay's south end under the gantry crane
//   StandPoint11, 12      the east quay's apron and the containers
//   StandPoint13, 14, 15  the dry dock's south wall, its head and its north wall
//   StandPoint16          the road by the fuel farm
//   StandPoint17          the east quay's north end before the pen
//   StandPoint18          by the fuel farm's pipe
//   StandPoint19, 20, 21  the barracks' roof: its front corner, its west side and its front
//   CoverPoint1           behind the crates on the west quay
//   CoverPoint2           behind the drums at the west quay's edge
//   CoverPoint3           behind the sandbags at the west quay's south end
//   CoverPoint4           behind the crates by the pontoon
//   CoverPoint5           behind the concrete barriers by the containers
//   CoverPoint6           behind the sandbags at the barracks' corner
//   CoverPoint7           behind the barracks' parapet
//   VehicleSpawnPoint1, 2 the road south-east, round the bluff (2 for the tank)
//   VehicleMovePoint1, 2, 3   the road in past the fuel farm to the dry dock's head
//   VehicleMovePoint4     where a tank stops on the road to face the post
//   VehicleSpawnPoint3, VehicleMovePoint5, 6, 7, DisembarkPoint2   a boat's way out of the pen's east mouth, down
//                         the fjord past the submarine to the east quay's pontoon, where its crew goes ashore
//   VehicleSpawnPoint4, VehicleMovePoint8, 9, 10, DisembarkPoint3   a boat's way in from the sea along the outer
//                         reach and into the fjord, to the west quay's edge south of the submarine
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   a helicopter's way in over the east wall, the rope-down over
//                         the east quay's apron and its way out to the west
//   DroneSpawnPoint2, DisembarkPoint4, DroneMovePoint2   a helicopter's way in over the west wall, the rope-down on
//                         the west quay's north end and its way out to the east
//
// The water parts the quays and no stair joins the barracks' roof to the ground, so each is a spawn group of its own.

namespace ServerData
{

namespace SiberiaSubmarineDockScript
{

using namespace ScriptWords;

constexpr auto Soldier = ECharacterId::WhiteCamoSoldier;
constexpr auto WeakSoldier = ECharacterId::WhiteCamoSoldierWeak;

/// Every fighting position of the base: both quays, the submarine's deck and the barracks' roof.
std::vector<EWaypointId> AllCombatPoints()
{
    return Waypoints({WaypointRange(EWaypointId::CoverPoint1, EWaypointId::CoverPoint7),
                      WaypointRange(EWaypointId::StandPoint1, EWaypointId::StandPoint21)});
}

} // namespace SiberiaSubmarineDockScript

void CSiberiaSubmarineDock01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace SiberiaSubmarineDockScript;
    using enum EWaypointId;

    // The base at its posts: the submarine's watch on its deck and under the crane, guards at both quays' ends and
    // the dry dock, a patrol on the road, one walking the east apron and one up the west quay, a lookout on the roof.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakSoldier, Required)
                   .AddSpawn(StandPoint8, WeakSoldier, Required)
                   .AddSpawn(StandPoint4, Soldier, Required)
                   .AddSpawn(CoverPoint1, WeakSoldier, Required)
                   .AddSpawn(StandPoint10, WeakSoldier, Required)
                   .AddSpawn(StandPoint13, WeakSoldier, Required)
                   .AddSpawn(StandPoint16, Soldier, Required)
                   .AddSpawn(StandPoint12, WeakSoldier, Required)
                   .SetMovementPath({StandPoint11})
                   .AddSpawn(StandPoint19, WeakSoldier, Required)
                   .AddSpawn(StandPoint6, WeakSoldier, Required)
                   .SetMovementPath({StandPoint7})
                   .Build());

    // The watch changes: one walks up the west quay abreast of the submarine's sail, one comes out of the workshop
    // to the dry dock's north wall, and the rest hold the crane, the deck, the drums by the quay's edge, the
    // containers and their barriers, the dock's head and the road.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint4, WeakSoldier, Required)
                   .AddSpawn(StandPoint3, WeakSoldier, Required)
                   .SetMovementPath({StandPoint5})
                   .AddSpawn(StandPoint9, WeakSoldier, Required)
                   .AddSpawn(CoverPoint2, WeakSoldier, Required)
                   .AddSpawn(StandPoint12, Soldier, Required)
                   .AddSpawn(CoverPoint5, WeakSoldier, Required)
                   .AddSpawn(StandPoint14, WeakSoldier, Required)
                   .AddSpawn(SpawnPoint5, WeakSoldier, Required)
                   .SetMovementPath({StandPoint15})
                   .AddSpawn(StandPoint16, WeakSoldier, Required)
                   .Build());

    // The stores are loaded: one comes out of the south warehouse, guards stand along the west quay and by the fuel
    // farm, two by the pontoon and the pen, and two on the barracks' roof.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint2, WeakSoldier, Required)
                   .SetMovementPath({StandPoint2})
                   .AddSpawn(StandPoint5, WeakSoldier, Required)
                   .AddSpawn(CoverPoint2, Soldier, Required)
                   .AddSpawn(StandPoint7, WeakSoldier, Required)
                   .AddSpawn(StandPoint18, WeakSoldier, Required)
                   .AddSpawn(CoverPoint4, Soldier, Required)
                   .AddSpawn(StandPoint17, WeakSoldier, Required)
                   .AddSpawn(StandPoint20, WeakSoldier, Required)
                   .AddSpawn(StandPoint21, WeakSoldier, Required)
                   .Build());

    // Six on watch at every height, then a patrol boat comes out of the pen and puts three ashore at the pontoon
    // as one comes out of the barracks.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakSoldier, Required)
                   .AddSpawn(StandPoint8, WeakSoldier, Required)
                   .AddSpawn(CoverPoint1, Soldier, Required)
                   .AddSpawn(StandPoint11, WeakSoldier, Required)
                   .AddSpawn(StandPoint14, WeakSoldier, Required)
                   .AddSpawn(StandPoint19, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint3, EVehicleId::Boat, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(Soldier, Required)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6, VehicleMovePoint7, DisembarkPoint2})
                   .AddSpawn(SpawnPoint3, WeakSoldier, Required)
                   .SetMovementPath({CoverPoint6})
                   .Build());

    // Seven about both quays and the roof, then a helicopter comes in over the east wall and ropes three down onto
    // the east quay.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint3, WeakSoldier, Required)
                   .AddSpawn(StandPoint4, WeakSoldier, Required)
                   .AddSpawn(StandPoint9, Soldier, Required)
                   .AddSpawn(CoverPoint3, WeakSoldier, Required)
                   .AddSpawn(StandPoint12, WeakSoldier, Required)
                   .AddSpawn(StandPoint16, WeakSoldier, Required)
                   .AddSpawn(CoverPoint7, Soldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(WeakSoldier, Required)
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // A thin watch, then an explosive truck races in along the road with two aboard, and last a tank rolls up to
    // face the post while two come out of the barracks, one onto its roof.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint2, WeakSoldier, Required)
                   .AddSpawn(StandPoint6, WeakSoldier, Required)
                   .AddSpawn(StandPoint13, WeakSoldier, Required)
                   .AddSpawn(StandPoint18, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(WeakSoldier, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3})
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint2)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint4})
                   .AddSpawn(SpawnPoint3, Soldier, Required)
                   .SetMovementPath({CoverPoint6})
                   .AddSpawn(SpawnPoint6, Soldier, Required)
                   .SetMovementPath({StandPoint20})
                   .Build());

    // Six on watch, then a humvee comes along the road to the dry dock's head as two come out of the warehouses.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakSoldier, Required)
                   .AddSpawn(StandPoint5, WeakSoldier, Required)
                   .AddSpawn(StandPoint8, Soldier, Required)
                   .AddSpawn(StandPoint10, WeakSoldier, Required)
                   .AddSpawn(StandPoint15, WeakSoldier, Required)
                   .AddSpawn(StandPoint21, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Soldier)
                   .SetGunner(Soldier)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3})
                   .AddSpawn(SpawnPoint1, WeakSoldier, Required)
                   .SetMovementPath({StandPoint6})
                   .AddSpawn(SpawnPoint2, WeakSoldier, Required)
                   .SetMovementPath({StandPoint2})
                   .Build());

    // The alarm, wave after wave: two hardened soldiers on the submarine's deck and the dry dock's wall, two run out
    // of the warehouses to the crates and the quay's edge, a boat comes in from the sea and lands one at the west
    // quay, and last one comes out of the workshop onto the dock's north wall.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint8, Soldier, Required)
                   .AddSpawn(StandPoint13, Soldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint2, Soldier, Required)
                   .SetMovementPath({CoverPoint1})
                   .AddSpawn(SpawnPoint1, Soldier, Required)
                   .SetMovementPath({StandPoint5})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint4, EVehicleId::Boat, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(Soldier, Required)
                   .SetMovementPath({VehicleMovePoint8, VehicleMovePoint9, VehicleMovePoint10, DisembarkPoint3})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint5, Soldier, Required)
                   .SetMovementPath({StandPoint15})
                   .Build());

    // Four on watch, then a helicopter comes in over the west wall and ropes two down by the north warehouse.
    AddVariant(builder.Create(EMissionVariant::Variant8, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint3, WeakSoldier, Required)
                   .AddSpawn(CoverPoint1, Soldier, Required)
                   .AddSpawn(StandPoint12, WeakSoldier, Required)
                   .AddSpawn(StandPoint19, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint2, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(WeakSoldier, Required)
                   .SetMovementPath({DisembarkPoint4, DroneMovePoint2})
                   .Build());
}

} // namespace ServerData
