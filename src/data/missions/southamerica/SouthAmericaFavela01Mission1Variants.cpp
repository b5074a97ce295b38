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
    return CoverAndStandPoints(EWaypointId::CoverPoint8, EWaypointId::StandPoint24);
}

} // namespace SouthAmericaFavelaScript

void CSouthAmericaFavela01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace SouthAmericaFavelaScript;
    using enum EWaypointId;

    // The gang at its posts at every height: the street, the pitch, each row's roofs and lanes, and one walking
    // the first terrace.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakGunman, {StandPoint1, StandPoint4, CoverPoint1, StandPoint9})
                   .AddRunner(StandPoint11, WeakGunman, {StandPoint10})
                   .AddFighters(WeakGunman, {CoverPoint4})
                   .AddFighters(Gunman, {StandPoint15})
                   .AddFighters(WeakGunman, {StandPoint17})
                   .AddFighters(Gunman, {StandPoint19})
                   .AddFighters(WeakGunman, {StandPoint22})
                   .Build());

    // Lookouts on the roofs and the lanes, one coming out onto the first row's roofs and one down to the third
    // terrace's lane.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(SpawnPoint3, WeakGunman, {StandPoint7})
                   .AddFighters(WeakGunman, {StandPoint8, CoverPoint2, StandPoint5, StandPoint13})
                   .AddFighters(Gunman, {CoverPoint5})
                   .AddFighters(WeakGunman, {StandPoint16, StandPoint20})
                   .AddFighters(Gunman, {StandPoint23})
                   .AddRunner(SpawnPoint7, WeakGunman, {StandPoint21})
                   .Build());

    // A deal on the pitch and the street, watched from the parapets and the second row's far roof.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakGunman, {StandPoint3})
                   .AddFighters(Gunman, {StandPoint4})
                   .AddFighters(WeakGunman, {StandPoint6})
                   .AddRunner(StandPoint2, WeakGunman, {StandPoint1})
                   .AddFighters(WeakGunman, {CoverPoint3, StandPoint12})
                   .AddFighters(Gunman, {CoverPoint6})
                   .AddFighters(WeakGunman, {StandPoint18, CoverPoint7})
                   .Build());

    // Five on watch, then a humvee brings four along the road from the west, and last two come out of the second
    // terrace's doors.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakGunman, {StandPoint1, CoverPoint1, StandPoint14, StandPoint21})
                   .AddFighters(Gunman, {StandPoint9})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint1, Gunman, {WeakGunman, WeakGunman})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddKillWave()
                   .AddRunner(SpawnPoint5, Gunman, {CoverPoint6})
                   .AddRunner(SpawnPoint6, Gunman, {StandPoint17})
                   .Build());

    // Four on watch, then an explosive truck races in from the east with two aboard, and last a tank rolls in from
    // the west while three come out of the doors on the street and the terraces.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakGunman, {StandPoint5, CoverPoint2, StandPoint13, StandPoint24})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Gunman, {Gunman, WeakGunman})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddRunner(SpawnPoint1, Gunman, {StandPoint3})
                   .AddRunner(SpawnPoint4, Gunman, {StandPoint9})
                   .AddRunner(SpawnPoint8, Gunman, {StandPoint23})
                   .Build());

    // The boss fight: a tank comes along the road from the east with two hardened gunmen on the terraces, then a
    // helicopter comes in over the hill and ropes three down onto the pitch.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint7, VehicleMovePoint8})
                   .AddFighters(Gunman, {CoverPoint7, StandPoint16})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Gunman, {Gunman, Gunman, Gunman})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());
}

} // namespace ServerData
