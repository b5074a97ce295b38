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

/// Every fighting position of the plant, from the road to the loading terrace.
std::vector<EWaypointId> AllCombatPoints()
{
    return CoverAndStandPoints(EWaypointId::CoverPoint7, EWaypointId::StandPoint28);
}

} // namespace EuropePowerPlantScript

void CEuropePowerPlant01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace EuropePowerPlantScript;
    using enum EWaypointId;

    // The guard at its posts: the coal yard, the terrace, the transformer yard, a patrol down the forecourt to the
    // road, one walking the road and a sentry by the siding.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint7, CoverPoint1, StandPoint19, CoverPoint6, StandPoint16, CoverPoint4})
                   .AddRunner(StandPoint12, Soldier, {StandPoint11, StandPoint26})
                   .AddRunner(StandPoint2, WeakSoldier, {StandPoint3})
                   .AddFighters(WeakSoldier, {StandPoint22, StandPoint5})
                   .Build());

    // A thin watch with one coming out of the hall onto the terrace, then an explosive truck races in from the west
    // with two aboard.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint8, CoverPoint2, StandPoint21, StandPoint17})
                   .AddRunner(SpawnPoint1, Soldier, {StandPoint20})
                   .AddFighters(WeakSoldier, {StandPoint6})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Soldier, {WeakSoldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());

    // Guards spread from the road to the terrace, one walking up from the road, then a humvee comes in from the east
    // with its gunner up.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(StandPoint1, WeakSoldier, {StandPoint26})
                   .AddFighters(WeakSoldier, {CoverPoint3, StandPoint9, StandPoint24, CoverPoint7})
                   .AddFighters(Soldier, {StandPoint15})
                   .AddFighters(WeakSoldier, {StandPoint25})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint2, Soldier)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .Build());

    // The defence: two allies hold the strip by the siding against three in the yard, then an explosive truck comes
    // in from the east with two more.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Defence)
                   .AddAlly(PoliceSpawnPoint1)
                   .AddAlly(PoliceSpawnPoint2)
                   .AddFighters(Soldier, {StandPoint13})
                   .AddFighters(WeakSoldier, {CoverPoint5, StandPoint10})
                   .AddKillWave(1.0f, Defence)
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .Build());

    // The alarm: the terrace and the coal yard, then two run out from behind the crusher tower and the switch house
    // before the first are down, three more take the forecourt and the transformer yard, an explosive truck races
    // in from the west, and last a helicopter comes in over the towers and ropes two down onto the forecourt.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddTimeWave(3.0f, Normal)
                   .AddFighters(WeakSoldier, {StandPoint19, StandPoint22, CoverPoint1})
                   .AddTimeWave(2.0f, Normal)
                   .AddRunner(SpawnPoint3, WeakSoldier, {StandPoint9})
                   .AddRunner(SpawnPoint4, WeakSoldier, {StandPoint18})
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint11, CoverPoint4, StandPoint28})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Soldier, {WeakSoldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Soldier, {WeakSoldier, WeakSoldier})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // Six about the terrace, the coal yard, the transformers and the road, one walking east along it, then a humvee
    // comes in from the west as two more come out of the hall's loading doors.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint14, CoverPoint6, StandPoint8, StandPoint16})
                   .AddRunner(StandPoint4, WeakSoldier, {StandPoint27})
                   .AddFighters(WeakSoldier, {CoverPoint2})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::Humvee, Soldier, {})
                   .SetGunner(WeakSoldier)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddRunner(SpawnPoint1, WeakSoldier, {StandPoint19})
                   .AddRunner(SpawnPoint2, WeakSoldier, {StandPoint22})
                   .Build());

    // Five on watch, then an explosive truck comes in from the east with two aboard, and last three more come
    // out of the hall to the terrace, the yard west of it and the transformers.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint20, CoverPoint7, StandPoint7, StandPoint15, StandPoint23})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Soldier, {WeakSoldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddKillWave()
                   .AddRunner(SpawnPoint1, Soldier, {StandPoint21})
                   .AddRunner(SpawnPoint5, WeakSoldier, {StandPoint24})
                   .AddRunner(SpawnPoint6, WeakSoldier, {StandPoint17})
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
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint5)
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10})
                   .Build());
}

} // namespace ServerData
