#include "data/missions/southamerica/SouthAmericaRiverPort01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The river port. The player lies on the gallery over the cement silos at the port's south end, looking north; the
// wide river runs away on the left. Along its east bank lies the concrete wharf with the coaster moored alongside,
// her gangway and the portal crane; south of the wharf two jetties on stilts run out from the mud bank. Behind the
// wharf the yard holds two warehouses, the office with its balcony by the gate, and a fuel depot; the muddy road
// comes in through the gate from the jungle to the north-east. The level's scene provides these waypoints:
//
//   SpawnPoint1, 2        before the west warehouse's wide door and at its south door
//   SpawnPoint3           the north warehouse's door
//   SpawnPoint4           the office's door under the balcony
//   SpawnPoint5           the coaster's superstructure door
//   SpawnPoint6           the road at the gate
//   SpawnPoint7           behind the containers at the wharf's north end
//   SpawnPoint8           behind the fuel depot
//   StandPoint1, 2        the first jetty's head and middle
//   StandPoint3           the second jetty by its shed
//   StandPoint4, 5        the bank at the jetties' root and by the weighbridge
//   StandPoint6, 7, 8, 9  the wharf: its south end, the gangway's foot, the edge by the bow, the north end
//   StandPoint10, 11, 13  the coaster's deck: the port side by the fore hatch, between the hatches, the starboard
//                         side by the stair
//   StandPoint12          the walkway before the coaster's wheelhouse, 7.4 up
//   StandPoint14, 15      the yard road before the west warehouse and at its end by the wharf
//   StandPoint16          before the north warehouse
//   StandPoint17, 18      inside the gate and by the guard hut
//   StandPoint19          south of the fuel depot
//   StandPoint20, 21      the yard before the west warehouse and behind the crane
//   StandPoint22, 23      the office's balcony, 3.2 up
//   CoverPoint1           behind the crate on the wharf's south end
//   CoverPoint2           behind the drums at the wharf's north end
//   CoverPoint3           behind the drums by the fuel depot
//   CoverPoint4           behind the gate's sandbags
//   CoverPoint5           behind the crates at the first jetty's root
//   CoverPoint6           behind the pallet by the forklift
//   VehicleSpawnPoint1, 2 the road in the jungle north-east of the gate (3, farther back, for the tanks)
//   VehicleMovePoint1, 2, 3, 4   the road down to the gate and the humvee's halt before the west warehouse
//   VehicleMovePoint5, 6  the tanks' halts inside the gate and on the yard road
//   VehicleSpawnPoint5, 6 the river upstream, round the bend
//   VehicleMovePoint9, 10 a boat's way down the river past the far bank's huts
//   VehicleMovePoint11, DisembarkPoint2   the turn in to the wharf's south end, where its crew goes ashore
//   VehicleMovePoint12, DisembarkPoint3   the way in past the second jetty to the first one's north side by its head,
//                         where the boat noses onto the planks and its crew goes ashore
//   VehicleMovePoint13, 14   midstream off the coaster and off the wharf's south end, where a boat stops to fight
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in over the far jungle, the rope-down
//                         over the yard and its way out to the east
//
// Every point lies in one spawn group: the bank joins the jetties to the yard, the gangway the wharf to the
// coaster's deck, and stairs the walkway and the balcony.

namespace ServerData
{

namespace SouthAmericaRiverPortScript
{

using namespace ScriptWords;

constexpr auto Gunman = ECharacterId::InsurgentBasic;
constexpr auto WeakGunman = ECharacterId::InsurgentBasicWeak;

/// Every fighting position of the port, from the jetties to the office's balcony.
std::vector<EWaypointId> AllCombatPoints()
{
    return Waypoints({WaypointRange(EWaypointId::StandPoint1, EWaypointId::StandPoint23),
                      WaypointRange(EWaypointId::CoverPoint1, EWaypointId::CoverPoint6)});
}

} // namespace SouthAmericaRiverPortScript

void CSouthAmericaRiverPort01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace SouthAmericaRiverPortScript;
    using enum EWaypointId;

    // The smugglers at their posts: the jetty's head, the wharf, the coaster's deck and wheelhouse walkway, the
    // yard road, the office's balcony and the fuel depot, and one walking the wharf from the containers.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakGunman, {StandPoint1, StandPoint6, CoverPoint1, StandPoint10})
                   .AddFighters(Gunman, {StandPoint12})
                   .AddFighters(WeakGunman, {StandPoint14, StandPoint22, StandPoint19})
                   .AddRunner(SpawnPoint7, WeakGunman, {StandPoint9, StandPoint7})
                   .Build());

    // Six on watch, while a boat comes down the river and puts two ashore at the wharf's south end.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakGunman, {StandPoint3, StandPoint8})
                   .AddFighters(Gunman, {CoverPoint2})
                   .AddFighters(WeakGunman, {StandPoint11, StandPoint17, StandPoint20})
                   .AddTransport(VehicleSpawnPoint5, EVehicleId::Boat, Gunman, {Gunman, WeakGunman})
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint11, DisembarkPoint2})
                   .Build());

    // Five about the jetty, the coaster, the north warehouse, the balcony and the fuel drums, while a humvee comes
    // in through the gate with two aboard.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakGunman, {StandPoint2, StandPoint13, StandPoint16})
                   .AddFighters(Gunman, {StandPoint23})
                   .AddFighters(WeakGunman, {CoverPoint3})
                   .AddHumvee(VehicleSpawnPoint1, Gunman, {WeakGunman, WeakGunman})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3, VehicleMovePoint4})
                   .Build());

    // The boss fight: four on watch, two seconds later a humvee races in through the gate while the warehouse and
    // the coaster send two more out, and last a tank rolls up to the gate with two running to the office and the
    // sandbags.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddTimeWave(2.0f, Normal)
                   .AddFighters(WeakGunman, {StandPoint6})
                   .AddFighters(Gunman, {StandPoint10})
                   .AddFighters(WeakGunman, {CoverPoint5, StandPoint18})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint1, Gunman, {Gunman})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3, VehicleMovePoint4})
                   .AddRunner(SpawnPoint1, Gunman, {StandPoint20})
                   .AddRunner(SpawnPoint5, Gunman, {StandPoint12})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3, VehicleMovePoint5})
                   .AddRunner(SpawnPoint4, Gunman, {StandPoint22})
                   .AddRunner(SpawnPoint6, Gunman, {CoverPoint4})
                   .Build());

    // The boss fight: three on watch, three seconds later a boat comes down the river with four aboard for the
    // first jetty, three seconds after that two come out of the warehouse and from behind the fuel depot, and last
    // a tank rolls in along the yard road while two more take the north warehouse and the coaster's deck.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddTimeWave(3.0f, Normal)
                   .AddFighters(WeakGunman, {StandPoint1, StandPoint15})
                   .AddFighters(Gunman, {StandPoint21})
                   .AddTimeWave(3.0f, Normal)
                   .AddTransport(VehicleSpawnPoint5, EVehicleId::Boat, Gunman, {Gunman, WeakGunman, Gunman})
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint12, DisembarkPoint3})
                   .AddKillWave()
                   .AddRunner(SpawnPoint2, Gunman, {StandPoint14})
                   .AddRunner(SpawnPoint8, WeakGunman, {StandPoint19})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3, VehicleMovePoint6})
                   .AddRunner(SpawnPoint3, Gunman, {StandPoint16})
                   .AddRunner(SpawnPoint5, Gunman, {StandPoint11})
                   .Build());

    // The boss fight: five about the bank, the wharf, the walkway, the forklift and the balcony, then a helicopter
    // comes in over the far jungle and ropes three down into the yard while a boat stops midstream off the coaster
    // to fight.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakGunman, {StandPoint5, StandPoint9})
                   .AddFighters(Gunman, {StandPoint12})
                   .AddFighters(WeakGunman, {CoverPoint6})
                   .AddFighters(Gunman, {StandPoint23})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Gunman, {Gunman, Gunman, WeakGunman})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .AddTransport(VehicleSpawnPoint6, EVehicleId::Boat, Gunman, {Gunman})
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint13})
                   .Build());

    // The boss fight: three hardened men on the second jetty, the gangway and the sandbags, then a boat with three
    // aboard stops midstream off the wharf to fight, and last one comes out of the coaster onto her walkway.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Gunman, {StandPoint3, StandPoint7, CoverPoint4})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint5, EVehicleId::Boat, Gunman, {Gunman, Gunman})
                   .SetMovementPath({VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint14})
                   .AddKillWave()
                   .AddRunner(SpawnPoint5, Gunman, {StandPoint12})
                   .Build());

    // The alarm: two on the jetty and the coaster, then two run out of the warehouse and in through the gate, and
    // last one climbs to the office's balcony.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Gunman, {StandPoint2, StandPoint13})
                   .AddKillWave()
                   .AddRunner(SpawnPoint1, Gunman, {StandPoint20})
                   .AddRunner(SpawnPoint6, Gunman, {StandPoint17})
                   .AddKillWave()
                   .AddRunner(SpawnPoint4, Gunman, {StandPoint22})
                   .Build());
}

} // namespace ServerData
