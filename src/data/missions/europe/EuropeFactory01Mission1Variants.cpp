#include "data/missions/europe/EuropeFactory01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The old works. The player lies on the boiler house's roof at the south edge of the site; below it the works road
// runs from gate to gate, and north of it the cobbled yard with its rail track, a flatcar of girders, stacks of beams
// and pallets under the gantry crane. The loading dock (1.2 up) runs along the warehouse on the west, with a lorry
// backed up to it; the tank farm stands on the east; at the back the main hall and, before the east hall, the coal
// stage (4 up), each raised floor joined to the yard by a ramp. The level's scene provides these waypoints:
//
//   SpawnPoint1           before the main hall's door
//   SpawnPoint2           on the loading dock before the warehouse's door
//   SpawnPoint3           before the east hall's door
//   SpawnPoint4           the tank farm's south-east corner
//   SpawnPoint5           the road inside the west gate
//   SpawnPoint6           on the coal stage before the weighman's hut
//   SpawnPoint7           before the lorry's cab
//   SpawnPoint8           the lane between the main hall and the east hall
//   StandPoint1, 2        the yard north of the rail track, west and east
//   StandPoint3, 19       under the crane's girder
//   StandPoint4, 9        the yard's east side, by the beams and before the tall tank
//   StandPoint5           the yard west of the crane's west leg
//   StandPoint6, 20       the middle of the yard and by the coal stage's ramp
//   StandPoint7           before the main hall
//   StandPoint8, 18       the tank farm, south and between the tanks
//   StandPoint10          by the lorry's bonnet
//   StandPoint11, 12      the rail track's south side, west and east
//   StandPoint13, 14      the loading dock, east and west
//   StandPoint15, 16, 17  the coal stage: the head of its ramp, its middle and its east end
//   CoverPoint1           behind the flatcar
//   CoverPoint2, 3        behind the beam stacks, west and east
//   CoverPoint4           on the dock behind its crates
//   CoverPoint5           on the coal stage behind its sandbags
//   CoverPoint6, 7        behind the pallet stacks, east and west of the crane
//   CoverPoint8           behind the crate by the dock's ramp
//   VehicleSpawnPoint1, 3 the road west, outside the gate (3 for the tank)
//   VehicleSpawnPoint2, 4 the road east, outside the gate (4 for the tank)
//   VehicleMovePoint1, 2  the road west to the loading bay's corner
//   VehicleMovePoint3, 4  the road east to the tank farm's corner
//   VehicleMovePoint5, 6  the road west, where a tank stops turned to the boiler house
//   VehicleMovePoint7, 8  the road east, where a tank stops turned to the boiler house
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in over the east hills, the rope-down
//                         over the yard south of the crane and its way out to the west
//   ParachuteSpawnPoint1 to 4   over the yard
//
// Every point lies in one spawn group: the ramps join the dock and the coal stage to the yard, and the yard the road.

namespace ServerData
{

namespace EuropeFactoryScript
{

using namespace ScriptWords;

constexpr auto Soldier = ECharacterId::ParamilitarySoldierBasic;
constexpr auto WeakSoldier = ECharacterId::ParamilitarySoldierBasicWeak;

/// Every fighting position of the works, from the rail track to the coal stage.
std::vector<EWaypointId> AllCombatPoints()
{
    return CoverAndStandPoints(EWaypointId::CoverPoint8, EWaypointId::StandPoint20);
}

} // namespace EuropeFactoryScript

void CEuropeFactory01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace EuropeFactoryScript;
    using enum EWaypointId;

    // The works' guard at its posts: the dock, the beams, the crane, the coal stage, the tank farm, the main hall's
    // door, and one walking the rail track.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint13, CoverPoint2, StandPoint3})
                   .AddFighters(Soldier, {StandPoint15})
                   .AddFighters(WeakSoldier, {CoverPoint5, StandPoint8})
                   .AddRunner(StandPoint11, WeakSoldier, {StandPoint11, StandPoint12})
                   .AddFighters(Soldier, {StandPoint7})
                   .AddFighters(WeakSoldier, {CoverPoint6, StandPoint10})
                   .Build());

    // A watch spread from the dock to the coal stage with one coming out of the main hall, then a humvee comes in
    // through the west gate with three aboard.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {CoverPoint1, StandPoint5, StandPoint14})
                   .AddFighters(Soldier, {StandPoint17})
                   .AddRunner(SpawnPoint1, WeakSoldier, {StandPoint19})
                   .AddFighters(WeakSoldier, {StandPoint9, CoverPoint8})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint1, Soldier, {WeakSoldier})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());

    // Six about the beams, the tanks and the coal stage, one stepping out onto the dock, then an explosive truck races
    // in through the east gate with three aboard.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint2, CoverPoint3})
                   .AddFighters(Soldier, {StandPoint16})
                   .AddFighters(WeakSoldier, {StandPoint18})
                   .AddRunner(SpawnPoint2, WeakSoldier, {CoverPoint4})
                   .AddFighters(WeakSoldier, {CoverPoint7})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Soldier, {Soldier, WeakSoldier, WeakSoldier})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .Build());

    // Six on watch, one coming down from the weighman's hut, then a helicopter comes in over the hills and ropes
    // three down into the yard.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint1, StandPoint4})
                   .AddFighters(Soldier, {CoverPoint5})
                   .AddFighters(WeakSoldier, {StandPoint20, StandPoint6})
                   .AddRunner(SpawnPoint6, WeakSoldier, {StandPoint17})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, Soldier, WeakSoldier})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // The alarm: four at their posts, and two seconds later four more run out of the halls and from behind the
    // lorry; last a humvee comes in through the east gate with three aboard.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddTimeWave(2.0f, Normal)
                   .AddFighters(WeakSoldier, {StandPoint12, CoverPoint1, StandPoint13})
                   .AddFighters(Soldier, {StandPoint15})
                   .AddKillWave()
                   .AddRunner(SpawnPoint1, WeakSoldier, {CoverPoint7})
                   .AddRunner(SpawnPoint3, Soldier, {StandPoint20})
                   .AddRunner(SpawnPoint7, WeakSoldier, {StandPoint10})
                   .AddFighters(WeakSoldier, {CoverPoint3})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint2, Soldier, {WeakSoldier})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .Build());

    // A strong watch with one walking the rail track, then a tank rolls in through the west gate while two come in
    // from the gate and the tank farm.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint14})
                   .AddFighters(Soldier, {CoverPoint2})
                   .AddFighters(WeakSoldier, {StandPoint9, StandPoint16})
                   .AddFighters(Soldier, {StandPoint3})
                   .AddFighters(WeakSoldier, {CoverPoint6})
                   .AddRunner(StandPoint12, WeakSoldier, {StandPoint12, StandPoint2})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddRunner(SpawnPoint5, Soldier, {StandPoint11})
                   .AddRunner(SpawnPoint4, Soldier, {StandPoint8})
                   .Build());

    // Two hardened soldiers on the coal stage and the dock, then four parachute into the yard.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Soldier, {StandPoint17, CoverPoint4})
                   .AddKillWave()
                   .AddFighters(Soldier, {ParachuteSpawnPoint1, ParachuteSpawnPoint2, ParachuteSpawnPoint3, ParachuteSpawnPoint4})
                   .Build());
}

} // namespace ServerData
