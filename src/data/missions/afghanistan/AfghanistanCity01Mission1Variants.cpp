#include "data/missions/afghanistan/AfghanistanCity01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The Afghan town. The player lies on a half-built concrete block at the south edge of town, over the row of shops
// along the main road, which crosses the whole view from west to east. Across the road the bazaar's square opens
// on the west, a side street runs north between mud houses to the mosque's walled courtyard, a two-storey
// concrete block stands on the east corner and an east lot holds fuel drums and a burnt pickup. West of the street
// the mud houses' roofs climb in two heights, joined to the ground by earth stairs. The level's scene provides
// these waypoints:
//
//   SpawnPoint1           the door of the bazaar's back row
//   SpawnPoint2           inside the mosque's gate
//   SpawnPoint3, 4        the main road's west and east ends
//   SpawnPoint5           behind the burnt pickup in the east lot
//   SpawnPoint6           the door of the low house on the side street
//   SpawnPoint7           before the mosque's portal
//   SpawnPoint8           the stair hut on the high mud roof
//   SpawnPoint9           the stair hut on the east block's roof
//   StandPoint1           the road before the checkpoint
//   StandPoint2, 3, 4     the bazaar's middle, before its back row, by its west stalls
//   StandPoint5, 6        the side street's south end, and before the mosque
//   StandPoint7, 8        the mosque's courtyard, west and east
//   StandPoint9, 10       the low mud roof (3.4 up) and the high one (6.4 up)
//   StandPoint11          the road before the bazaar
//   StandPoint12, 13      the east lot and its back
//   StandPoint14 to 16    the east block's roof (6.9 up): its west corner, middle and back
//   CoverPoint1           behind the checkpoint's sandbags
//   CoverPoint2, 3        behind the bazaar's crates and its sacks
//   CoverPoint4           behind the courtyard's ablution basin
//   CoverPoint5           behind the sandbags on the high mud roof
//   CoverPoint6           behind the handcart in the side street
//   CoverPoint7           behind the concrete barrier on the road
//   CoverPoint8           behind the fuel drums of the east lot
//   CoverPoint9           behind the east block's parapet
//   VehicleSpawnPoint1, 3 the main road's west, out of sight (3 for the tank)
//   VehicleSpawnPoint2, 4 the main road's east, out of sight (4 for the tank)
//   VehicleMovePoint1, 2  the road from the west to the bazaar
//   VehicleMovePoint3, 4  the road from the east to the checkpoint
//   VehicleMovePoint5, 6  the road from the west, where the tank stops to face the perch
//   VehicleMovePoint7, 8  the road from the east, where the tank stops to face the perch
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in from the west, the rope-down over
//                         the bazaar and its way out to the east
//   DroneSpawnPoint2, DisembarkPoint2, DroneMovePoint2   from the east, over the side street, out to the west
//   ParachuteSpawnPoint1 to 3   the bazaar, the side street and the road by the checkpoint
//
// The east block's roof is a spawn group of its own (SpawnPoint9, StandPoint14 to 16, CoverPoint9); every other
// point lies in the ground's group.

namespace ServerData
{

namespace AfghanistanCityScript
{

using namespace ScriptWords;

constexpr auto Fighter = ECharacterId::AirportBasic;
constexpr auto WeakFighter = ECharacterId::AirportBasicWeak;

/// Every fighting position of the town, from the road to the mosque and up on the roofs.
std::vector<EWaypointId> AllCombatPoints()
{
    return Waypoints({WaypointRange(EWaypointId::StandPoint1, EWaypointId::StandPoint16),
                      WaypointRange(EWaypointId::CoverPoint1, EWaypointId::CoverPoint9)});
}

} // namespace AfghanistanCityScript

void CAfghanistanCity01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace AfghanistanCityScript;
    using enum EWaypointId;

    // The town's watch from the road to the mosque: a patrol across the bazaar, one up the side street, the
    // checkpoint's guards, men on the mud roofs and one on the east block.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint1, CoverPoint1})
                   .AddRunner(StandPoint2, WeakFighter, {StandPoint4, StandPoint2})
                   .AddFighters(WeakFighter, {CoverPoint3, StandPoint3})
                   .AddRunner(StandPoint5, WeakFighter, {StandPoint6, StandPoint5})
                   .AddFighters(WeakFighter, {CoverPoint6})
                   .AddFighters(Fighter, {StandPoint7})
                   .AddFighters(WeakFighter, {StandPoint9})
                   .AddFighters(Fighter, {StandPoint10})
                   .AddFighters(WeakFighter, {StandPoint12})
                   .AddFighters(Fighter, {StandPoint14})
                   .Build());

    // Guards in the bazaar, the street, the courtyard and the east lot, one walking up the road to the barrier;
    // then a humvee comes in along the road from the west as two come out of the bazaar's back row and the mosque.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint2, CoverPoint2, StandPoint6, StandPoint8})
                   .AddFighters(Fighter, {StandPoint15})
                   .AddFighters(WeakFighter, {CoverPoint8})
                   .AddRunner(StandPoint11, WeakFighter, {CoverPoint7})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint1, Fighter)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddRunner(SpawnPoint1, Fighter, {StandPoint3})
                   .AddRunner(SpawnPoint7, Fighter, {StandPoint7})
                   .Build());

    // Men by the stalls and on the roofs at every height, then a helicopter comes over from the west and ropes
    // four down into the bazaar.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint4, CoverPoint3, StandPoint5})
                   .AddFighters(Fighter, {CoverPoint4})
                   .AddFighters(WeakFighter, {StandPoint10, StandPoint13})
                   .AddFighters(Fighter, {CoverPoint9})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Fighter, {Fighter, Fighter, Fighter})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // A thin watch; then an explosive truck races in from the east to the checkpoint as two more come out of the
    // mosque's gate and the bazaar's back row; last a tank rolls in from the west, with one from the side street's house and one onto the
    // east block's roof.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint1, StandPoint3, CoverPoint6, StandPoint9, StandPoint12})
                   .AddFighters(Fighter, {StandPoint16})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Fighter, {Fighter, Fighter})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddRunner(SpawnPoint2, Fighter, {StandPoint7})
                   .AddRunner(SpawnPoint1, Fighter, {StandPoint2})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddRunner(SpawnPoint6, Fighter, {StandPoint6})
                   .AddRunner(SpawnPoint9, Fighter, {StandPoint14})
                   .Build());

    // Six on watch; then the houses empty onto the roofs, the bazaar and the east lot; last a helicopter from
    // the east ropes four into the side street while a tank comes along the road from the east.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {CoverPoint1, StandPoint2, CoverPoint2, StandPoint7})
                   .AddFighters(Fighter, {StandPoint10})
                   .AddFighters(WeakFighter, {StandPoint15})
                   .AddKillWave()
                   .AddRunner(SpawnPoint1, Fighter, {CoverPoint3})
                   .AddRunner(SpawnPoint8, Fighter, {CoverPoint5})
                   .AddRunner(SpawnPoint5, WeakFighter, {CoverPoint8})
                   .AddRunner(SpawnPoint9, Fighter, {CoverPoint9})
                   .AddRunner(SpawnPoint6, WeakFighter, {StandPoint5})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint2, EVehicleId::MilitaryHelicopter, Fighter, {Fighter, Fighter, Fighter})
                   .SetMovementPath({DisembarkPoint2, DroneMovePoint2})
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .Build());

    // Five at the bazaar, the street, the courtyard, the east lot and the east block; then an explosive truck comes
    // along the road from the west and stops before the bazaar as one comes out onto the high mud roof.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint3})
                   .AddRunner(StandPoint6, WeakFighter, {StandPoint5, StandPoint6})
                   .AddFighters(WeakFighter, {CoverPoint4, StandPoint12, StandPoint14})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Fighter, {Fighter, Fighter})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddRunner(SpawnPoint8, Fighter, {CoverPoint5})
                   .Build());

    // Three hardened men on the low roof, the east block and in the courtyard; then a tank rolls in from the west
    // as one runs out of the mosque's gate, and last one comes out of the bazaar.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Fighter, {StandPoint9, CoverPoint9, StandPoint8})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddRunner(SpawnPoint2, Fighter, {StandPoint7})
                   .AddKillWave()
                   .AddRunner(SpawnPoint1, Fighter, {StandPoint2})
                   .Build());
}

} // namespace ServerData
