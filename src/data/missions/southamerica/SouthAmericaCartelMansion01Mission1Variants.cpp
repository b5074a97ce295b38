#include "data/missions/southamerica/SouthAmericaCartelMansion01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The cartel villa. The player lies in a lookout on a jungle hill south of the valley; below it the valley road
// runs across the view along the foot of the estate. Behind the road the estate's wall with its gate and guard
// booth, then the drive to the fountain and the villa, whose first-floor balcony runs the width of its front over
// an arcade; the helipad and the garages on the west, the pool terrace and its pool house on the east. The level's
// scene provides these waypoints:
//
//   SpawnPoint1           the villa's front door, under the arcade
//   SpawnPoint2           the middle bay of the garages
//   SpawnPoint3           the pool house's door
//   SpawnPoint4, 7        the road west and east, past the wall's corners
//   SpawnPoint5           behind the guard booth outside the gate
//   SpawnPoint6           the east wing's side, by the pool
//   SpawnPoint8, 9        the French doors onto the balcony, west and east
//   StandPoint1, 2        the road's near side, either side of the drive
//   StandPoint3, 4        the road's far side by the wall, west and east
//   StandPoint20, 21      the road farther west and east
//   StandPoint19          the apron outside the gate
//   StandPoint5           the drive inside the gate
//   StandPoint6, 7        the lawns either side of the fountain
//   StandPoint8, 9        the helipad's north edge and its west side
//   StandPoint10, 11, 12  the pool terrace: by the loungers, its east end and its north side
//   StandPoint13, 14      before the garages, west and east
//   StandPoint15, 16      before the arcade, east and west
//   StandPoint17, 18      the east garden by the pool house and the west garden's corner
//   StandPoint22 to 25    along the balcony, west to east
//   CoverPoint1, 3        behind the hedges either side of the drive
//   CoverPoint2           behind the hedge before the helipad
//   CoverPoint4, 5        behind the concrete barriers outside the wall, east and west of the gate
//   CoverPoint6           behind the hedge on the west lawn
//   CoverPoint7           behind the hedge in the east garden
//   PoliceSpawnPoint1, 2  the road's near side before the gate, where the allies of the defence hold
//   VehicleSpawnPoint1, 3 the road west, round the bend (3 for the tank)
//   VehicleSpawnPoint2, 4 the road east, round the bend (4 for the tank)
//   VehicleMovePoint1, 2  the road west to the gate
//   VehicleMovePoint3, 4  the road east to the gate
//   VehicleMovePoint5, 6  the road west, where a tank stops by the wall's west end
//   VehicleMovePoint7, 8  the road east, where a tank stops by the wall's east end
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   a helicopter's way in over the east hills, the rope-down
//                         over the helipad and its way out to the west
//   DroneSpawnPoint2, DisembarkPoint3, DroneMovePoint2   a helicopter's way in over the west hills, the rope-down
//                         over the east lawn and its way out to the east
//   DroneSpawnPoint3, DisembarkPoint4, DroneMovePoint3   a helicopter's way in over the villa's roof, the rope-down
//                         onto the apron outside the gate and its way out to the west
//
// Two spawn groups: the ground, which the gate joins to the road, and the balcony, which no stair joins to the
// garden.

namespace ServerData
{

namespace SouthAmericaCartelMansionScript
{

using namespace ScriptWords;

constexpr auto Soldier = ECharacterId::ParamilitarySoldierBasic;
constexpr auto WeakSoldier = ECharacterId::ParamilitarySoldierBasicWeak;

/// The fighting positions of the estate's near half, from the road to the pool, and the balcony. The garages, the
/// arcade's front and the far gardens are posts and destinations of the scripts' paths but no place to fight from:
/// a fighter who wandered there from the road would cross the whole grounds under fire and stand farthest away.
std::vector<EWaypointId> AllCombatPoints()
{
    return Waypoints({WaypointRange(EWaypointId::CoverPoint1, EWaypointId::CoverPoint7),
                      WaypointRange(EWaypointId::StandPoint1, EWaypointId::StandPoint12),
                      WaypointRange(EWaypointId::StandPoint19, EWaypointId::StandPoint25)});
}

} // namespace SouthAmericaCartelMansionScript

void CSouthAmericaCartelMansion01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace SouthAmericaCartelMansionScript;
    using enum EWaypointId;

    // The boss's young guards at their posts: the drive, the lawns, the pool and the helipad, two on the balcony,
    // one behind the hedge and a patrol walking the road before the gate.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint5, StandPoint6, StandPoint10, CoverPoint2, StandPoint22, StandPoint25, CoverPoint1})
                   .AddRunner(StandPoint20, WeakSoldier, {StandPoint1, StandPoint2})
                   .AddFighters(WeakSoldier, {StandPoint12})
                   .Build());

    // Seven on watch about the grounds as a helicopter comes in over the east hills and ropes three down onto the
    // helipad.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint19, CoverPoint3, StandPoint11})
                   .AddFighters(Soldier, {StandPoint14})
                   .AddFighters(WeakSoldier, {StandPoint23, StandPoint18, StandPoint3})
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // The alarm: guards run out of the house, the garages, the pool house and onto the balcony to join those at
    // their posts.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint7, CoverPoint4, StandPoint9, StandPoint17})
                   .AddRunner(SpawnPoint1, Soldier, {StandPoint16})
                   .AddRunner(SpawnPoint2, WeakSoldier, {StandPoint13})
                   .AddRunner(SpawnPoint3, WeakSoldier, {StandPoint12})
                   .AddRunner(SpawnPoint8, WeakSoldier, {StandPoint22})
                   .AddRunner(SpawnPoint9, WeakSoldier, {StandPoint24})
                   .AddRunner(StandPoint21, WeakSoldier, {StandPoint2, StandPoint4})
                   .Build());

    // The defence: two allies hold the road before the gate while the villa's guards come out against them.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Defence)
                   .AddAlly(PoliceSpawnPoint1)
                   .AddAlly(PoliceSpawnPoint2)
                   .AddRunner(SpawnPoint1, WeakSoldier, {StandPoint5})
                   .AddRunner(SpawnPoint3, WeakSoldier, {StandPoint11})
                   .AddRunner(SpawnPoint2, Soldier, {StandPoint14})
                   .AddFighters(WeakSoldier, {StandPoint8, StandPoint24})
                   .AddFighters(Soldier, {CoverPoint2})
                   .Build());

    // Seven about the grounds and the road, then a humvee comes along the road from the east to the gate with a
    // gunner and one more aboard.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint15, CoverPoint6, StandPoint10, StandPoint25})
                   .AddFighters(Soldier, {CoverPoint5})
                   .AddFighters(WeakSoldier, {StandPoint1})
                   .AddRunner(SpawnPoint5, WeakSoldier, {StandPoint19})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint2, Soldier, {WeakSoldier})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .Build());

    // Six on watch, then a helicopter comes in over the west hills and ropes three down onto the east lawn.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint6, StandPoint13, CoverPoint7})
                   .AddFighters(Soldier, {StandPoint23})
                   .AddFighters(WeakSoldier, {StandPoint4, StandPoint16})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint2, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, Soldier, WeakSoldier})
                   .SetMovementPath({DisembarkPoint3, DroneMovePoint2})
                   .Build());

    // Five at their posts, then an explosive truck races in from the west with two aboard, and last a tank rolls up
    // from the east while four more run out of the house, the garages and onto the balcony.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint7, StandPoint9, StandPoint12, StandPoint22, CoverPoint4})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Soldier, {Soldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddRunner(SpawnPoint1, Soldier, {StandPoint15})
                   .AddRunner(SpawnPoint2, Soldier, {CoverPoint6})
                   .AddRunner(SpawnPoint6, WeakSoldier, {StandPoint10})
                   .AddRunner(SpawnPoint9, Soldier, {StandPoint25})
                   .Build());

    // Six about the gate and the pool, then a helicopter comes in low over the villa's roof and ropes two down onto
    // the apron outside the gate.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {CoverPoint5, StandPoint2})
                   .AddFighters(Soldier, {StandPoint11})
                   .AddFighters(WeakSoldier, {StandPoint14, StandPoint24})
                   .AddRunner(SpawnPoint7, WeakSoldier, {StandPoint21})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint3, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, Soldier})
                   .SetMovementPath({DisembarkPoint4, DroneMovePoint3})
                   .Build());

    // The boss's bodyguards: three hardened men at the drive, the east garden and the helipad, and last two more
    // step out onto the balcony.
    AddVariant(builder.Create(EMissionVariant::Variant8, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Soldier, {CoverPoint1, StandPoint17, StandPoint9})
                   .AddKillWave()
                   .AddRunner(SpawnPoint8, Soldier, {StandPoint23})
                   .AddRunner(SpawnPoint9, Soldier, {StandPoint24})
                   .Build());
}

} // namespace ServerData
