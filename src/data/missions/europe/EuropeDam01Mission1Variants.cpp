#include "data/missions/europe/EuropeDam01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The dam. The player lies on a lookout on a crag downstream; below it the valley floor with the power house at the
// dam's foot and its yard, where the valley road comes in from the west. Beyond it the curved wall, 14 high, with a
// road along its crest between two tunnel portals, the control tower standing in the reservoir behind the crest on
// its bridge, and a landing stage running out from the crest into the water. The level's scene provides these
// waypoints:
//
//   SpawnPoint1, 2        the crest road at the west and east tunnel portals
//   SpawnPoint3           the control tower's door, on its bridge
//   SpawnPoint4           the crest road by the checkpoint's sentry box
//   SpawnPoint5           the power house's roller door
//   SpawnPoint6           the yard's west gate on the valley road
//   SpawnPoint7           the transformers east of the power house
//   SpawnPoint8           the hatch on the control tower's roof
//   StandPoint1, 12       the crest's west half, by the landing stage and toward the west portal
//   StandPoint2, 11       the crest before the tower's bridge, and the bridge
//   StandPoint3, 4        the crest by the checkpoint and east of it
//   StandPoint5, 13       the crest above the penstocks
//   StandPoint6, 7, 14    the crest over the spillway's bays
//   StandPoint8           the crest's east half, toward the east portal
//   StandPoint9, 10       the head of the landing stage and out on it
//   StandPoint15, 16      the control tower's roof
//   StandPoint20, 21, 22  the yard before the power house, west, middle and by the transformers
//   StandPoint23, 25, 27  the yard's west side, its middle and the west gate
//   StandPoint24, 26, 28  the yard's east side, by the river bank and its south edge
//   CoverPoint1, 2        behind the checkpoint's concrete blocks on the crest
//   CoverPoint3           behind the concrete blocks at the yard's south edge
//   CoverPoint4, 6        behind the crates in the yard, east and west
//   CoverPoint5           behind the parapet of the control tower's roof
//   VehicleSpawnPoint1, VehicleMovePoint1, 2   out of the east tunnel along the crest, short of the spillway
//   VehicleSpawnPoint2, VehicleMovePoint3, 4   out of the west tunnel along the crest, to the tower
//   VehicleSpawnPoint4, VehicleMovePoint5, 6   the tank's way out of the west tunnel, to the landing stage
//   VehicleSpawnPoint3, VehicleMovePoint7, 8   up the valley road from the west into the yard
//   VehicleSpawnPoint5, VehicleMovePoint9, 10  the tank's way up the valley road, to the yard's south edge
//   VehicleSpawnPoint6, VehicleMovePoint11, 12, DisembarkPoint2   a boat's way down the reservoir's west shore
//                         to the landing stage, where its crew goes ashore
//   VehicleSpawnPoint7, VehicleMovePoint13    a boat's way down the reservoir's middle, joining the same approach
//   VehicleMovePoint14    midstream before the boom, where a boat stops to fight
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in over the east ridge, the rope-down
//                         over the yard and its way out to the west
//   ParachuteSpawnPoint1 to 3   over the yard
//
// No way on foot joins the crest, the tower's roof and the yard: each is a spawn group of its own.

namespace ServerData
{

namespace EuropeDamScript
{

using namespace ScriptWords;

constexpr auto Soldier = ECharacterId::ParamilitarySoldierBasic;
constexpr auto WeakSoldier = ECharacterId::ParamilitarySoldierBasicWeak;

/// Every fighting position of the dam: the crest, the tower's roof and the yard below.
std::vector<EWaypointId> AllCombatPoints()
{
    return Waypoints({WaypointRange(EWaypointId::CoverPoint1, EWaypointId::CoverPoint6),
                      WaypointRange(EWaypointId::StandPoint1, EWaypointId::StandPoint16),
                      WaypointRange(EWaypointId::StandPoint20, EWaypointId::StandPoint28)});
}

} // namespace EuropeDamScript

void CEuropeDam01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace EuropeDamScript;
    using enum EWaypointId;

    // The guard at its posts: the crest from the checkpoint to the spillway, one on the tower's roof, one out on the
    // landing stage, a patrol along the crest's west half and three in the yard below.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint3, StandPoint5, CoverPoint1, StandPoint8})
                   .AddFighters(Soldier, {StandPoint15})
                   .AddFighters(WeakSoldier, {StandPoint10})
                   .AddRunner(StandPoint1, Soldier, {StandPoint12, StandPoint1})
                   .AddFighters(WeakSoldier, {StandPoint21, StandPoint26, CoverPoint6})
                   .Build());

    // A light guard, and a humvee that comes out of the east tunnel with three aboard and stops short of the spillway.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint2, CoverPoint2, StandPoint13, StandPoint24})
                   .AddFighters(Soldier, {StandPoint16})
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::Humvee, Soldier, {WeakSoldier})
                   .SetGunner(WeakSoldier)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());

    // Five on watch on the crest, the bridge and the yard while a patrol boat comes down the reservoir and lands four
    // at the landing stage.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint4, StandPoint7, StandPoint11, StandPoint20, CoverPoint4})
                   .AddTransport(VehicleSpawnPoint6, EVehicleId::Boat, Soldier, {WeakSoldier, WeakSoldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint11, VehicleMovePoint12, DisembarkPoint2})
                   .Build());

    // Three on watch for eleven seconds before two come out of the power house and the west gate, then an explosive
    // truck races up the valley road into the yard, and last one more climbs onto the tower's roof.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddTimeWave(11.0f, Normal)
                   .AddFighters(WeakSoldier, {StandPoint3, StandPoint6, StandPoint22})
                   .AddKillWave()
                   .AddRunner(SpawnPoint5, WeakSoldier, {StandPoint25})
                   .AddRunner(SpawnPoint6, WeakSoldier, {StandPoint27})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint3, EVehicleId::MilitaryTruck_Explosive, Soldier, {WeakSoldier})
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddKillWave()
                   .AddRunner(SpawnPoint8, WeakSoldier, {CoverPoint5})
                   .Build());

    // Four about the crest and the yard, then a boat comes down the reservoir's middle and lands three at the
    // landing stage, and last a tank rolls out of the west tunnel while two come out onto the crest.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint1, StandPoint14, StandPoint23, CoverPoint3})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint7, EVehicleId::Boat, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint13, VehicleMovePoint12, DisembarkPoint2})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddRunner(SpawnPoint1, Soldier, {StandPoint12})
                   .AddRunner(SpawnPoint3, Soldier, {StandPoint11})
                   .Build());

    // Four on watch at every height, then a humvee comes up the valley road with four aboard and stops in the yard.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint4, StandPoint8, StandPoint15, StandPoint28})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint3, Soldier, {WeakSoldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .Build());

    // The boss fight: three hardened guards on the crest and the tower while two parachute into the yard, then a
    // helicopter comes in over the east ridge and ropes three more down into it.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Soldier, {StandPoint2, CoverPoint1, StandPoint16, ParachuteSpawnPoint1, ParachuteSpawnPoint3})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, Soldier, WeakSoldier})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // The alarm: three hardened soldiers on the crest, the tower and in the yard, then a tank comes up the valley
    // road while a patrol boat stops before the boom to fire from the water.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Soldier, {StandPoint5, StandPoint25, CoverPoint5})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint5)
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10})
                   .AddTransport(VehicleSpawnPoint7, EVehicleId::Boat, Soldier, {Soldier})
                   .SetMovementPath({VehicleMovePoint14})
                   .Build());
}

} // namespace ServerData
