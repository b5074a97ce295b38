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
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakFighter, Required)
                   .AddSpawn(CoverPoint1, WeakFighter, Required)
                   .AddSpawn(StandPoint2, WeakFighter, Required)
                   .SetMovementPath({StandPoint4, StandPoint2})
                   .AddSpawn(CoverPoint3, WeakFighter, Required)
                   .AddSpawn(StandPoint3, WeakFighter, Required)
                   .AddSpawn(StandPoint5, WeakFighter, Required)
                   .SetMovementPath({StandPoint6, StandPoint5})
                   .AddSpawn(CoverPoint6, WeakFighter, Required)
                   .AddSpawn(StandPoint7, Fighter, Required)
                   .AddSpawn(StandPoint9, WeakFighter, Required)
                   .AddSpawn(StandPoint10, Fighter, Required)
                   .AddSpawn(StandPoint12, WeakFighter, Required)
                   .AddSpawn(StandPoint14, Fighter, Required)
                   .Build());

    // Guards in the bazaar, the street, the courtyard and the east lot, one walking up the road to the barrier;
    // then a humvee comes in along the road from the west as two come out of the bazaar's back row and the mosque.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint2, WeakFighter, Required)
                   .AddSpawn(CoverPoint2, WeakFighter, Required)
                   .AddSpawn(StandPoint6, WeakFighter, Required)
                   .AddSpawn(StandPoint8, WeakFighter, Required)
                   .AddSpawn(StandPoint15, Fighter, Required)
                   .AddSpawn(CoverPoint8, WeakFighter, Required)
                   .AddSpawn(StandPoint11, WeakFighter, Required)
                   .SetMovementPath({CoverPoint7})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Fighter)
                   .SetGunner(Fighter)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddSpawn(SpawnPoint1, Fighter, Required)
                   .SetMovementPath({StandPoint3})
                   .AddSpawn(SpawnPoint7, Fighter, Required)
                   .SetMovementPath({StandPoint7})
                   .Build());

    // Men by the stalls and on the roofs at every height, then a helicopter comes over from the west and ropes
    // four down into the bazaar.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint4, WeakFighter, Required)
                   .AddSpawn(CoverPoint3, WeakFighter, Required)
                   .AddSpawn(StandPoint5, WeakFighter, Required)
                   .AddSpawn(CoverPoint4, Fighter, Required)
                   .AddSpawn(StandPoint10, WeakFighter, Required)
                   .AddSpawn(StandPoint13, WeakFighter, Required)
                   .AddSpawn(CoverPoint9, Fighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // A thin watch; then an explosive truck races in from the east to the checkpoint as two more come out of the
    // mosque's gate and the bazaar's back row; last a tank rolls in from the west, with one from the side street's house and one onto the
    // east block's roof.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakFighter, Required)
                   .AddSpawn(StandPoint3, WeakFighter, Required)
                   .AddSpawn(CoverPoint6, WeakFighter, Required)
                   .AddSpawn(StandPoint9, WeakFighter, Required)
                   .AddSpawn(StandPoint12, WeakFighter, Required)
                   .AddSpawn(StandPoint16, Fighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddSpawn(SpawnPoint2, Fighter, Required)
                   .SetMovementPath({StandPoint7})
                   .AddSpawn(SpawnPoint1, Fighter, Required)
                   .SetMovementPath({StandPoint2})
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddSpawn(SpawnPoint6, Fighter, Required)
                   .SetMovementPath({StandPoint6})
                   .AddSpawn(SpawnPoint9, Fighter, Required)
                   .SetMovementPath({StandPoint14})
                   .Build());

    // Six on watch; then the houses empty onto the roofs, the bazaar and the east lot; last a helicopter from
    // the east ropes four into the side street while a tank comes along the road from the east.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(CoverPoint1, WeakFighter, Required)
                   .AddSpawn(StandPoint2, WeakFighter, Required)
                   .AddSpawn(CoverPoint2, WeakFighter, Required)
                   .AddSpawn(StandPoint7, WeakFighter, Required)
                   .AddSpawn(StandPoint10, Fighter, Required)
                   .AddSpawn(StandPoint15, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint1, Fighter, Required)
                   .SetMovementPath({CoverPoint3})
                   .AddSpawn(SpawnPoint8, Fighter, Required)
                   .SetMovementPath({CoverPoint5})
                   .AddSpawn(SpawnPoint5, WeakFighter, Required)
                   .SetMovementPath({CoverPoint8})
                   .AddSpawn(SpawnPoint9, Fighter, Required)
                   .SetMovementPath({CoverPoint9})
                   .AddSpawn(SpawnPoint6, WeakFighter, Required)
                   .SetMovementPath({StandPoint5})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint2, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({DisembarkPoint2, DroneMovePoint2})
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .Build());

    // Five at the bazaar, the street, the courtyard, the east lot and the east block; then an explosive truck comes
    // along the road from the west and stops before the bazaar as one comes out onto the high mud roof.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint3, WeakFighter, Required)
                   .AddSpawn(StandPoint6, WeakFighter, Required)
                   .SetMovementPath({StandPoint5, StandPoint6})
                   .AddSpawn(CoverPoint4, WeakFighter, Required)
                   .AddSpawn(StandPoint12, WeakFighter, Required)
                   .AddSpawn(StandPoint14, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddSpawn(SpawnPoint8, Fighter, Required)
                   .SetMovementPath({CoverPoint5})
                   .Build());

    // Three hardened men on the low roof, the east block and in the courtyard; then a tank rolls in from the west
    // as one runs out of the mosque's gate, and last one comes out of the bazaar.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint9, Fighter, Required)
                   .AddSpawn(CoverPoint9, Fighter, Required)
                   .AddSpawn(StandPoint8, Fighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddSpawn(SpawnPoint2, Fighter, Required)
                   .SetMovementPath({StandPoint7})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint1, Fighter, Required)
                   .SetMovementPath({StandPoint2})
                   .Build());
}

} // namespace ServerData
