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
    return CoverAndStandPoints(EWaypointId::CoverPoint7, EWaypointId::StandPoint21);
}

} // namespace SiberiaSubmarineDockScript

void CSiberiaSubmarineDock01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace SiberiaSubmarineDockScript;
    using enum EWaypointId;

    // The base at its posts: the submarine's watch on its deck and under the crane, guards at both quays' ends and
    // the dry dock, a patrol on the road, one walking the east apron and one up the west quay, a lookout on the roof.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint1, StandPoint8})
                   .AddFighters(Soldier, {StandPoint4})
                   .AddFighters(WeakSoldier, {CoverPoint1, StandPoint10, StandPoint13})
                   .AddFighters(Soldier, {StandPoint16})
                   .AddRunner(StandPoint12, WeakSoldier, {StandPoint11})
                   .AddFighters(WeakSoldier, {StandPoint19})
                   .AddRunner(StandPoint6, WeakSoldier, {StandPoint7})
                   .Build());

    // The watch changes: one walks up the west quay abreast of the submarine's sail, one comes out of the workshop
    // to the dry dock's north wall, and the rest hold the crane, the deck, the drums by the quay's edge, the
    // containers and their barriers, the dock's head and the road.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint4})
                   .AddRunner(StandPoint3, WeakSoldier, {StandPoint5})
                   .AddFighters(WeakSoldier, {StandPoint9, CoverPoint2})
                   .AddFighters(Soldier, {StandPoint12})
                   .AddFighters(WeakSoldier, {CoverPoint5, StandPoint14})
                   .AddRunner(SpawnPoint5, WeakSoldier, {StandPoint15})
                   .AddFighters(WeakSoldier, {StandPoint16})
                   .Build());

    // The stores are loaded: one comes out of the south warehouse, guards stand along the west quay and by the fuel
    // farm, two by the pontoon and the pen, and two on the barracks' roof.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(SpawnPoint2, WeakSoldier, {StandPoint2})
                   .AddFighters(WeakSoldier, {StandPoint5})
                   .AddFighters(Soldier, {CoverPoint2})
                   .AddFighters(WeakSoldier, {StandPoint7, StandPoint18})
                   .AddFighters(Soldier, {CoverPoint4})
                   .AddFighters(WeakSoldier, {StandPoint17, StandPoint20, StandPoint21})
                   .Build());

    // Six on watch at every height, then a patrol boat comes out of the pen and puts three ashore at the pontoon
    // as one comes out of the barracks.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint1, StandPoint8})
                   .AddFighters(Soldier, {CoverPoint1})
                   .AddFighters(WeakSoldier, {StandPoint11, StandPoint14, StandPoint19})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint3, EVehicleId::Boat, Soldier, {Soldier, Soldier})
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6, VehicleMovePoint7, DisembarkPoint2})
                   .AddRunner(SpawnPoint3, WeakSoldier, {CoverPoint6})
                   .Build());

    // Seven about both quays and the roof, then a helicopter comes in over the east wall and ropes three down onto
    // the east quay.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint3, StandPoint4})
                   .AddFighters(Soldier, {StandPoint9})
                   .AddFighters(WeakSoldier, {CoverPoint3, StandPoint12, StandPoint16})
                   .AddFighters(Soldier, {CoverPoint7})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, Soldier, WeakSoldier})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // A thin watch, then an explosive truck races in along the road with two aboard, and last a tank rolls up to
    // face the post while two come out of the barracks, one onto its roof.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint2, StandPoint6, StandPoint13, StandPoint18})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint2)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint4})
                   .AddRunner(SpawnPoint3, Soldier, {CoverPoint6})
                   .AddRunner(SpawnPoint6, Soldier, {StandPoint20})
                   .Build());

    // Six on watch, then a humvee comes along the road to the dry dock's head as two come out of the warehouses.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint1, StandPoint5})
                   .AddFighters(Soldier, {StandPoint8})
                   .AddFighters(WeakSoldier, {StandPoint10, StandPoint15, StandPoint21})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint1, Soldier)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3})
                   .AddRunner(SpawnPoint1, WeakSoldier, {StandPoint6})
                   .AddRunner(SpawnPoint2, WeakSoldier, {StandPoint2})
                   .Build());

    // The alarm, wave after wave: two hardened soldiers on the submarine's deck and the dry dock's wall, two run out
    // of the warehouses to the crates and the quay's edge, a boat comes in from the sea and lands one at the west
    // quay, and last one comes out of the workshop onto the dock's north wall.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Soldier, {StandPoint8, StandPoint13})
                   .AddKillWave()
                   .AddRunner(SpawnPoint2, Soldier, {CoverPoint1})
                   .AddRunner(SpawnPoint1, Soldier, {StandPoint5})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint4, EVehicleId::Boat, Soldier, {Soldier})
                   .SetMovementPath({VehicleMovePoint8, VehicleMovePoint9, VehicleMovePoint10, DisembarkPoint3})
                   .AddKillWave()
                   .AddRunner(SpawnPoint5, Soldier, {StandPoint15})
                   .Build());

    // Four on watch, then a helicopter comes in over the west wall and ropes two down by the north warehouse.
    AddVariant(builder.Create(EMissionVariant::Variant8, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint3})
                   .AddFighters(Soldier, {CoverPoint1})
                   .AddFighters(WeakSoldier, {StandPoint12, StandPoint19})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint2, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({DisembarkPoint4, DroneMovePoint2})
                   .Build());
}

} // namespace ServerData
