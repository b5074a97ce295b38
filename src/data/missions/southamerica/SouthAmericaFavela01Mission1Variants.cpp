#include "data/missions/southamerica/SouthAmericaFavela01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The hillside favela. The player lies on a rooftop south of the road; across it the street runs along the foot of
// the hill with the football pitch at its west end, and above it the houses climb in rows whose flat roofs lie level
// with the lane behind them, making three terraces 6, 12 and 18 up, joined by stairways in the alleys. The level's
// scene provides these waypoints:
//
//   SpawnPoint1, 2        doors of the first row, on the street
//   SpawnPoint3, 4        doors on the first terrace's lane, west and east
//   SpawnPoint5, 6        doors on the second terrace's lane, west and east
//   SpawnPoint7, 8        doors on the third terrace's lane, west and east
//   StandPoint1, 2, 6     the street: before the middle houses and by the bus shelter
//   StandPoint3           the street by the pitch's east goal
//   StandPoint4, 5        the pitch: its east half and its back by the benches
//   StandPoint7, 8, 9     the first row's roofs: middle, west and east
//   StandPoint10, 11, 12  the first terrace's lane: west, east and above the pitch
//   StandPoint13, 14, 18  the second row's roofs: west, middle and far east
//   StandPoint15, 16, 17  the second terrace's lane: west, middle and east
//   StandPoint19, 20, 24  the third row's roofs: east, west and middle
//   StandPoint21, 22, 23  the third terrace's lane: middle, west and east
//   CoverPoint1, 2, 3     behind the first row's parapets: middle, east and west
//   CoverPoint4, 5, 6     behind the second row's parapets: middle, east and west
//   CoverPoint7, 8        behind the third row's parapets: west and east
//   VehicleSpawnPoint1, 3 the road west, out of sight (3 for the tank)
//   VehicleSpawnPoint2, 4 the road east, out of sight (4 for the tank)
//   VehicleMovePoint1, 2  the road's east-bound lane to below the middle houses
//   VehicleMovePoint3, 4  the road's west-bound lane to below the middle houses
//   VehicleMovePoint5, 6  the east-bound lane, where a tank stops below the west stairway
//   VehicleMovePoint7, 8  the west-bound lane, where a tank stops before the bus bay
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in from the east, the rope-down over
//                         the pitch and its way out to the west
//
// Every point lies in one spawn group: the alleys' stairways join the street to each terrace.

namespace ServerData
{

namespace SouthAmericaFavelaScript
{

using namespace ScriptWords;

constexpr auto Gunman = ECharacterId::AirportBasic;
constexpr auto WeakGunman = ECharacterId::AirportBasicWeak;

/// Every fighting position of the favela, from the street to the third terrace.
std::vector<EWaypointId> AllCombatPoints()
{
    return Waypoints({WaypointRange(EWaypointId::CoverPoint1, EWaypointId::CoverPoint8),
                      WaypointRange(EWaypointId::StandPoint1, EWaypointId::StandPoint24)});
}

} // namespace SouthAmericaFavelaScript

void CSouthAmericaFavela01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace SouthAmericaFavelaScript;
    using enum EWaypointId;

    // The gang at its posts at every height: the street, the pitch, each row's roofs and lanes, and one walking
    // the first terrace.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakGunman, Required)
                   .AddSpawn(StandPoint4, WeakGunman, Required)
                   .AddSpawn(CoverPoint1, WeakGunman, Required)
                   .AddSpawn(StandPoint9, WeakGunman, Required)
                   .AddSpawn(StandPoint11, WeakGunman, Required)
                   .SetMovementPath({StandPoint10})
                   .AddSpawn(CoverPoint4, WeakGunman, Required)
                   .AddSpawn(StandPoint15, Gunman, Required)
                   .AddSpawn(StandPoint17, WeakGunman, Required)
                   .AddSpawn(StandPoint19, Gunman, Required)
                   .AddSpawn(StandPoint22, WeakGunman, Required)
                   .Build());

    // Lookouts on the roofs and the lanes, one coming out onto the first row's roofs and one down to the third
    // terrace's lane.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint3, WeakGunman, Required)
                   .SetMovementPath({StandPoint7})
                   .AddSpawn(StandPoint8, WeakGunman, Required)
                   .AddSpawn(CoverPoint2, WeakGunman, Required)
                   .AddSpawn(StandPoint5, WeakGunman, Required)
                   .AddSpawn(StandPoint13, WeakGunman, Required)
                   .AddSpawn(CoverPoint5, Gunman, Required)
                   .AddSpawn(StandPoint16, WeakGunman, Required)
                   .AddSpawn(StandPoint20, WeakGunman, Required)
                   .AddSpawn(StandPoint23, Gunman, Required)
                   .AddSpawn(SpawnPoint7, WeakGunman, Required)
                   .SetMovementPath({StandPoint21})
                   .Build());

    // A deal on the pitch and the street, watched from the parapets and the second row's far roof.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint3, WeakGunman, Required)
                   .AddSpawn(StandPoint4, Gunman, Required)
                   .AddSpawn(StandPoint6, WeakGunman, Required)
                   .AddSpawn(StandPoint2, WeakGunman, Required)
                   .SetMovementPath({StandPoint1})
                   .AddSpawn(CoverPoint3, WeakGunman, Required)
                   .AddSpawn(StandPoint12, WeakGunman, Required)
                   .AddSpawn(CoverPoint6, Gunman, Required)
                   .AddSpawn(StandPoint18, WeakGunman, Required)
                   .AddSpawn(CoverPoint7, WeakGunman, Required)
                   .Build());

    // Five on watch, then a humvee brings four along the road from the west, and last two come out of the second
    // terrace's doors.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakGunman, Required)
                   .AddSpawn(CoverPoint1, WeakGunman, Required)
                   .AddSpawn(StandPoint14, WeakGunman, Required)
                   .AddSpawn(StandPoint21, WeakGunman, Required)
                   .AddSpawn(StandPoint9, Gunman, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Gunman)
                   .SetGunner(Gunman)
                   .AddPassenger(WeakGunman, Required)
                   .AddPassenger(WeakGunman, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint5, Gunman, Required)
                   .SetMovementPath({CoverPoint6})
                   .AddSpawn(SpawnPoint6, Gunman, Required)
                   .SetMovementPath({StandPoint17})
                   .Build());

    // Four on watch, then an explosive truck races in from the east with two aboard, and last a tank rolls in from
    // the west while three come out of the doors on the street and the terraces.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint5, WeakGunman, Required)
                   .AddSpawn(CoverPoint2, WeakGunman, Required)
                   .AddSpawn(StandPoint13, WeakGunman, Required)
                   .AddSpawn(StandPoint24, WeakGunman, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Gunman)
                   .AddPassenger(Gunman, Required)
                   .AddPassenger(WeakGunman, Required)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddSpawn(SpawnPoint1, Gunman, Required)
                   .SetMovementPath({StandPoint3})
                   .AddSpawn(SpawnPoint4, Gunman, Required)
                   .SetMovementPath({StandPoint9})
                   .AddSpawn(SpawnPoint8, Gunman, Required)
                   .SetMovementPath({StandPoint23})
                   .Build());

    // The boss fight: a tank comes along the road from the east with two hardened gunmen on the terraces, then a
    // helicopter comes in over the hill and ropes three down onto the pitch.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddSpawn(CoverPoint7, Gunman, Required)
                   .AddSpawn(StandPoint16, Gunman, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Gunman)
                   .AddPassenger(Gunman, Required)
                   .AddPassenger(Gunman, Required)
                   .AddPassenger(Gunman, Required)
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());
}

} // namespace ServerData
