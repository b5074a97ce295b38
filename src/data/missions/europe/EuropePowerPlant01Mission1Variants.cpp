#include "data/missions/europe/EuropePowerPlant01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The power plant. The player lies on the roof of the coal-handling office south of the plant, over the perimeter
// fence and the rail siding; beyond them the works road crosses the whole view, and north of it the concrete
// forecourt runs up to the loading terrace (1.2 up) along the front of the turbine hall, which only the hall's doors
// open onto. The coal yard with its heaps, crusher tower and conveyor lies west of the forecourt, the
// transformer yard behind its wire fence east of it, with the switch house at its back. The level's scene provides
// these waypoints:
//
//   SpawnPoint1, 2        the hall's west and east loading doors, on the terrace
//   SpawnPoint3           behind the crusher tower in the coal yard
//   SpawnPoint4           behind the switch house, north of the transformers' bay
//   SpawnPoint5, 6        the hall's west and east ends
//   StandPoint1 to 4      the works road, from west to east
//   StandPoint5, 6, 25    the strip between the siding and the road
//   StandPoint7, 8, 9     the coal yard: before the heaps, in the middle, by the crusher tower
//   StandPoint10, 24      the conveyor's foot and the yard west of the terrace
//   StandPoint11 to 14    the forecourt, near and far
//   StandPoint23, 26, 27  the forecourt's east side and both ends of the road's north edge
//   StandPoint28          the forecourt at the foot of the terrace
//   StandPoint15 to 18    the transformer yard, between its fence and the transformers' walled bay
//   StandPoint19 to 22    the loading terrace, from west to east
//   CoverPoint1           behind the coal yard's concrete blocks
//   CoverPoint2           behind the road barriers
//   CoverPoint3           behind the pallets on the forecourt
//   CoverPoint4, 5        behind the cable drums in the transformer yard
//   CoverPoint6, 7        behind the terrace's low walls
//   PoliceSpawnPoint1, 2  the allies' posts on the strip by the siding, below the office
//   VehicleSpawnPoint1, 3, 5   the road west, out of sight past the pines (3 and 5 for tanks)
//   VehicleSpawnPoint2, 4      the road east, out of sight past the pines (4 for the tank)
//   VehicleMovePoint1, 2  the road west to the coal yard's corner
//   VehicleMovePoint3, 4  the road east to the transformer yard's corner
//   VehicleMovePoint5, 6  the road west, where a tank halts facing the office
//   VehicleMovePoint7, 8  the road east, where a tank halts facing the office
//   VehicleMovePoint9, 10 the road west, then across the forecourt, where a tank halts facing the office
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in over the cooling towers, the
//                         rope-down over the forecourt and its way out to the west
//
// The points lie in two spawn groups: the yard, where the forecourt joins the road, the coal yard and the transformer
// yard, and the terrace with its doors.

namespace ServerData
{

namespace EuropePowerPlantScript
{

using namespace ScriptWords;

constexpr auto Soldier = ECharacterId::ParamilitarySoldierBasic;
constexpr auto WeakSoldier = ECharacterId::ParamilitarySoldierBasicWeak;
constexpr auto Ally = ECharacterId::AllySoldier;

/// Every fighting position of the plant, from the road to the loading terrace.
std::vector<EWaypointId> AllCombatPoints()
{
    return Waypoints({WaypointRange(EWaypointId::CoverPoint1, EWaypointId::CoverPoint7),
                      WaypointRange(EWaypointId::StandPoint1, EWaypointId::StandPoint28)});
}

} // namespace EuropePowerPlantScript

void CEuropePowerPlant01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace EuropePowerPlantScript;
    using enum EWaypointId;

    // The guard at its posts: the coal yard, the terrace, the transformer yard, a patrol down the forecourt to the
    // road, one walking the road and a sentry by the siding.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint7, WeakSoldier, Required)
                   .AddSpawn(CoverPoint1, WeakSoldier, Required)
                   .AddSpawn(StandPoint19, WeakSoldier, Required)
                   .AddSpawn(CoverPoint6, WeakSoldier, Required)
                   .AddSpawn(StandPoint16, WeakSoldier, Required)
                   .AddSpawn(CoverPoint4, WeakSoldier, Required)
                   .AddSpawn(StandPoint12, Soldier, Required)
                   .SetMovementPath({StandPoint11, StandPoint26})
                   .AddSpawn(StandPoint2, WeakSoldier, Required)
                   .SetMovementPath({StandPoint3})
                   .AddSpawn(StandPoint22, WeakSoldier, Required)
                   .AddSpawn(StandPoint5, WeakSoldier, Required)
                   .Build());

    // A thin watch with one coming out of the hall onto the terrace, then an explosive truck races in from the west
    // with two aboard.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint8, WeakSoldier, Required)
                   .AddSpawn(CoverPoint2, WeakSoldier, Required)
                   .AddSpawn(StandPoint21, WeakSoldier, Required)
                   .AddSpawn(StandPoint17, WeakSoldier, Required)
                   .AddSpawn(SpawnPoint1, Soldier, Required)
                   .SetMovementPath({StandPoint20})
                   .AddSpawn(StandPoint6, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(WeakSoldier, Required)
                   .AddPassenger(WeakSoldier, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());

    // Guards spread from the road to the terrace, one walking up from the road, then a humvee comes in from the east
    // with its gunner up.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakSoldier, Required)
                   .SetMovementPath({StandPoint26})
                   .AddSpawn(CoverPoint3, WeakSoldier, Required)
                   .AddSpawn(StandPoint9, WeakSoldier, Required)
                   .AddSpawn(StandPoint24, WeakSoldier, Required)
                   .AddSpawn(CoverPoint7, WeakSoldier, Required)
                   .AddSpawn(StandPoint15, Soldier, Required)
                   .AddSpawn(StandPoint25, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::Humvee, 1)
                   .SetDriver(Soldier)
                   .SetGunner(Soldier)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .Build());

    // The defence: two allies hold the strip by the siding against three in the yard, then an explosive truck comes
    // in from the east with two more.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Defence)
                   .AddSpawn(PoliceSpawnPoint1, Ally, Required)
                   .SetFriendly()
                   .SetMovementPath({PoliceSpawnPoint1})
                   .AddSpawn(PoliceSpawnPoint2, Ally, Required)
                   .SetFriendly()
                   .SetMovementPath({PoliceSpawnPoint2})
                   .AddSpawn(StandPoint13, Soldier, Required)
                   .AddSpawn(CoverPoint5, WeakSoldier, Required)
                   .AddSpawn(StandPoint10, WeakSoldier, Required)
                   .AddKillWave(1.0f, Defence)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(WeakSoldier, Required)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .Build());

    // The alarm: the terrace and the coal yard, then two run out from behind the crusher tower and the switch house
    // before the first are down, three more take the forecourt and the transformer yard, an explosive truck races
    // in from the west, and last a helicopter comes in over the towers and ropes two down onto the forecourt.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddTimeWave(3.0f, Normal)
                   .AddSpawn(StandPoint19, WeakSoldier, Required)
                   .AddSpawn(StandPoint22, WeakSoldier, Required)
                   .AddSpawn(CoverPoint1, WeakSoldier, Required)
                   .AddTimeWave(2.0f, Normal)
                   .AddSpawn(SpawnPoint3, WeakSoldier, Required)
                   .SetMovementPath({StandPoint9})
                   .AddSpawn(SpawnPoint4, WeakSoldier, Required)
                   .SetMovementPath({StandPoint18})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint11, WeakSoldier, Required)
                   .AddSpawn(CoverPoint4, WeakSoldier, Required)
                   .AddSpawn(StandPoint28, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(WeakSoldier, Required)
                   .AddPassenger(WeakSoldier, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(WeakSoldier, Required)
                   .AddPassenger(WeakSoldier, Required)
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // Six about the terrace, the coal yard, the transformers and the road, one walking east along it, then a humvee
    // comes in from the west as two more come out of the hall's loading doors.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint14, WeakSoldier, Required)
                   .AddSpawn(CoverPoint6, WeakSoldier, Required)
                   .AddSpawn(StandPoint8, WeakSoldier, Required)
                   .AddSpawn(StandPoint16, WeakSoldier, Required)
                   .AddSpawn(StandPoint4, WeakSoldier, Required)
                   .SetMovementPath({StandPoint27})
                   .AddSpawn(CoverPoint2, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Soldier)
                   .SetGunner(WeakSoldier)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddSpawn(SpawnPoint1, WeakSoldier, Required)
                   .SetMovementPath({StandPoint19})
                   .AddSpawn(SpawnPoint2, WeakSoldier, Required)
                   .SetMovementPath({StandPoint22})
                   .Build());

    // Five on watch, then an explosive truck comes in from the east with two aboard, and last three more come
    // out of the hall to the terrace, the yard west of it and the transformers.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint20, WeakSoldier, Required)
                   .AddSpawn(CoverPoint7, WeakSoldier, Required)
                   .AddSpawn(StandPoint7, WeakSoldier, Required)
                   .AddSpawn(StandPoint15, WeakSoldier, Required)
                   .AddSpawn(StandPoint23, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(WeakSoldier, Required)
                   .AddPassenger(WeakSoldier, Required)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint1, Soldier, Required)
                   .SetMovementPath({StandPoint21})
                   .AddSpawn(SpawnPoint5, WeakSoldier, Required)
                   .SetMovementPath({StandPoint24})
                   .AddSpawn(SpawnPoint6, WeakSoldier, Required)
                   .SetMovementPath({StandPoint17})
                   .Build());

    // The armoured push: a tank rolls in from the west, another from the east three seconds behind it, and three
    // seconds later a third leaves the road and crosses the forecourt; each halts facing the office.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddTimeWave(3.0f, Normal)
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddTimeWave(3.0f, Normal)
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint5)
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10})
                   .Build());
}

} // namespace ServerData
