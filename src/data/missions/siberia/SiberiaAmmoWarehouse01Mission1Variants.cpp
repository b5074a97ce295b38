#include "data/missions/siberia/SiberiaAmmoWarehouse01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The ammunition depot. The player lies on a logged knoll south of the depot; below it the logging road runs across
// the view, and past it the barbed-wire fence with its gate. Inside, the rail spur crosses the depot with the
// loading ramp (1.2 up) beside it, the yard opens between two long warehouses, and at the back three earth-covered
// magazines stand in a bank whose top (4.2 up) a ramp climbs at its east end. The level's scene provides these
// waypoints:
//
//   SpawnPoint1, 2        the open doors of the west and east warehouses
//   SpawnPoint3, 4, 5     the doors of the west, middle and east magazines
//   SpawnPoint6           the top of the bank at its east end
//   SpawnPoint7           behind the goods wagon
//   SpawnPoint8           the pallets inside the fence, west of the gate
//   StandPoint1, 2        inside the gate, west and by the sentry hut
//   StandPoint3, 4, 5     the loading ramp: its middle, its east end and its west end
//   StandPoint6, 26       south of the track by the yard's track and east by the tower
//   StandPoint7           south of the track, west
//   StandPoint8, 9, 10    the yard: its middle, by the crates and its north end
//   StandPoint11, 12      before the west warehouse and its south-west corner
//   StandPoint13, 14      before the east warehouse, by the drums, and its south-east corner
//   StandPoint27, 28      west of the yard by the drums, and north of the flat wagon
//   StandPoint15, 16      the magazines' apron, west and east
//   StandPoint17, 18, 19  before the west, east and middle magazines' doors
//   StandPoint20, 21, 22  the top of the bank: west, middle and east
//   StandPoint23, 24      the logging road west and east of the gate
//   StandPoint25          outside the fence, west of the gate
//   CoverPoint1           behind the sandbags inside the gate
//   CoverPoint2, 3        behind the shell crates west of the yard and the drums east of it
//   CoverPoint4           behind the sandbags on the bank
//   CoverPoint5           behind the concrete blocks on the apron
//   CoverPoint6           behind the crate on the loading ramp
//   PoliceSpawnPoint1, 2  the gate, where the allies of the defence stand
//   VehicleSpawnPoint1, 3 the logging road west, in the forest (3 for the tank)
//   VehicleSpawnPoint2, 4 the logging road east, in the forest (4 for the tank)
//   VehicleMovePoint1, 2  the road west to the gate
//   VehicleMovePoint3, 4  the road east to the gate
//   VehicleMovePoint5     the road west of the gate, where a tank turns in
//   VehicleMovePoint7     the road east of the gate, where a tank turns in
//   VehicleMovePoint6, 8  the gate, and the yard north of the track, where a tank stops to fight
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in over the forest from the east, the
//                         rope-down over the yard between the warehouses and its way out to the west
//   ParachuteSpawnPoint1 to 6   over the yard and the track
//
// Every point lies in one spawn group: the gate joins the road to the depot, and ramps the yard to the loading ramp
// and to the bank's top.

namespace ServerData
{

namespace SiberiaAmmoWarehouseScript
{

using namespace ScriptWords;

constexpr auto Soldier = ECharacterId::WhiteCamoSoldier;
constexpr auto WeakSoldier = ECharacterId::WhiteCamoSoldierWeak;

/// Every fighting position of the depot, from the logging road to the top of the magazines' bank.
std::vector<EWaypointId> AllCombatPoints()
{
    return CoverAndStandPoints(EWaypointId::CoverPoint6, EWaypointId::StandPoint28);
}

} // namespace SiberiaAmmoWarehouseScript

void CSiberiaAmmoWarehouse01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace SiberiaAmmoWarehouseScript;
    using enum EWaypointId;

    // The depot's guard at its posts: the gate, the loading ramp, the yard, the warehouses, the magazines and the
    // bank, with a patrol walking from the ramp down to the yard.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint1, CoverPoint1})
                   .AddRunner(StandPoint3, WeakSoldier, {StandPoint8})
                   .AddFighters(WeakSoldier, {CoverPoint2, StandPoint13, StandPoint11})
                   .AddFighters(Soldier, {StandPoint19})
                   .AddFighters(WeakSoldier, {StandPoint17})
                   .AddFighters(Soldier, {StandPoint21})
                   .AddFighters(WeakSoldier, {StandPoint24})
                   .Build());

    // A thin guard about the track and the magazines, one walking out of the west warehouse, then an explosive
    // truck comes down the logging road from the west with two aboard.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint4, StandPoint6, CoverPoint3, StandPoint15})
                   .AddFighters(Soldier, {CoverPoint4})
                   .AddRunner(SpawnPoint1, WeakSoldier, {StandPoint11})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());

    // The guard spread from the road to the bank, then a tank comes down the road from the east and through the
    // gate into the yard while three come out of the magazines.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint23, StandPoint2, StandPoint5, StandPoint10})
                   .AddFighters(Soldier, {StandPoint12})
                   .AddFighters(WeakSoldier, {CoverPoint5})
                   .AddFighters(Soldier, {StandPoint22})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint6, VehicleMovePoint8})
                   .AddRunner(SpawnPoint3, Soldier, {StandPoint17})
                   .AddRunner(SpawnPoint4, Soldier, {StandPoint19})
                   .AddRunner(SpawnPoint5, WeakSoldier, {StandPoint16})
                   .Build());

    // Two allies hold the gate: four of the guard fire on them from the track and the yard, then a humvee brings
    // three more down the road from the west.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Defence)
                   .AddAlly(PoliceSpawnPoint1)
                   .AddAlly(PoliceSpawnPoint2)
                   .AddFighters(WeakSoldier, {StandPoint3, CoverPoint2})
                   .AddFighters(Soldier, {StandPoint13})
                   .AddRunner(SpawnPoint7, WeakSoldier, {StandPoint28})
                   .AddKillWave(1.0f, Defence)
                   .AddHumvee(VehicleSpawnPoint1, Soldier, {WeakSoldier})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());

    // Five on watch, then an explosive truck races in from the east with two aboard, and last a helicopter comes in
    // over the forest and ropes two down into the yard.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint7, CoverPoint6, StandPoint14})
                   .AddFighters(Soldier, {StandPoint18})
                   .AddFighters(WeakSoldier, {StandPoint20})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // The boss fight: a strong guard about the yard and the magazines, then a tank comes down the road from the
    // west and through the gate while three parachute into the yard.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint25, StandPoint4, StandPoint27})
                   .AddFighters(Soldier, {CoverPoint3})
                   .AddFighters(WeakSoldier, {StandPoint9})
                   .AddFighters(Soldier, {StandPoint16, CoverPoint4})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6, VehicleMovePoint8})
                   .AddFighters(Soldier, {ParachuteSpawnPoint1, ParachuteSpawnPoint4})
                   .AddFighters(WeakSoldier, {ParachuteSpawnPoint5})
                   .Build());

    // Six on watch, then a tank rolls in through the gate from the east while the warehouses and the bank send
    // three more.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint26, StandPoint5, CoverPoint1, StandPoint10, StandPoint17})
                   .AddFighters(Soldier, {StandPoint22})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint6, VehicleMovePoint8})
                   .AddRunner(SpawnPoint1, Soldier, {StandPoint12})
                   .AddRunner(SpawnPoint2, Soldier, {StandPoint14})
                   .AddRunner(SpawnPoint6, Soldier, {StandPoint21})
                   .Build());

    // The alarm: two hardened soldiers at the east magazine and on the bank above it, two parachute onto the track,
    // and last one more runs out of the middle magazine.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Soldier, {StandPoint18, StandPoint22})
                   .AddKillWave()
                   .AddFighters(Soldier, {ParachuteSpawnPoint2, ParachuteSpawnPoint6})
                   .AddKillWave()
                   .AddRunner(SpawnPoint4, Soldier, {CoverPoint5})
                   .Build());
}

} // namespace ServerData
