#include "data/missions/afghanistan/AfghanistanHideout01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The cave hideout. The player lies on a rocky ridge at the south of a mountain valley; across the valley floor
// (its dirt road, two goat pens, a well, a checkpoint and a mud hut) two terraces climb to the cave in the rock
// face: the lower one with two mud huts under an olive awning, the upper one with a third hut, a tent and the cave
// mouth in its timber frame. A rope bridge joins the upper terrace to a lookout on a rock ledge to the east. The
// level's scene provides these waypoints:
//
//   SpawnPoint1           the door of the hut on the valley floor
//   SpawnPoint2, 3        the doors of the lower terrace's west and east huts
//   SpawnPoint4           inside the cave mouth
//   SpawnPoint5           the door of the upper terrace's hut
//   SpawnPoint6           behind the lookout on the ledge
//   SpawnPoint7           the east road by the wrecked pickup
//   SpawnPoint8           the upper terrace's tent
//   StandPoint1           the gate of the goat pen by the road
//   StandPoint2           the checkpoint on the road
//   StandPoint3           before the hut on the floor
//   StandPoint4           by the well
//   StandPoint5           the gate of the goat pen below the terraces
//   StandPoint6           the road east of the checkpoint
//   StandPoint7           the foot of the stair to the lower terrace
//   StandPoint8, 10       before the lower terrace's west and east huts
//   StandPoint9           under the lower terrace's awning
//   StandPoint11, 12      the lower terrace's east and west ends
//   StandPoint13          the cave mouth
//   StandPoint14          before the upper terrace's hut
//   StandPoint15          before the tent
//   StandPoint16          the rope bridge's west end
//   StandPoint17          the upper terrace's west corner
//   StandPoint18, 19      the ledge's near end and its back
//   StandPoint20          the head of the stair to the upper terrace
//   CoverPoint1           inside the goat pen by the road, behind its wall
//   CoverPoint2           behind the checkpoint's sandbags
//   CoverPoint3           behind the wrecked pickup
//   CoverPoint4           behind the well
//   CoverPoint5           inside the goat pen below the terraces
//   CoverPoint6, 7        behind the lower terrace's parapet, west and east
//   CoverPoint8, 9        behind the upper terrace's sandbags, west and east
//   CoverPoint10          behind the lookout's sandbags
//   CoverPoint11          behind the crates at the upper terrace's west corner
//   CoverPoint12          behind the woodpile by the floor's hut
//   VehicleSpawnPoint1, 3 the west road, out of sight (3 for the tank)
//   VehicleSpawnPoint2    the east road, out of sight
//   VehicleMovePoint1, 2  the west road to the checkpoint
//   VehicleMovePoint3, 4  the east road past the wreck to the checkpoint
//   VehicleMovePoint5, 6  the west road, where the tank stops to face the ridge
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in over the east peaks, the rope-down
//                         over the floor before the terraces and its way out to the west
//   ParachuteSpawnPoint1 to 3   over the valley floor
//
// Every point lies in one spawn group: stairs join the floor and the terraces, and the bridge the ledge.

namespace ServerData
{

namespace AfghanistanHideoutScript
{

using namespace ScriptWords;

constexpr auto Fighter = ECharacterId::AirportBasic;
constexpr auto WeakFighter = ECharacterId::AirportBasicWeak;

/// Every fighting position of the hideout, from the valley floor up to the ledge.
std::vector<EWaypointId> AllCombatPoints()
{
    return Waypoints({WaypointRange(EWaypointId::CoverPoint1, EWaypointId::CoverPoint12),
                      WaypointRange(EWaypointId::StandPoint1, EWaypointId::StandPoint20)});
}

} // namespace AfghanistanHideoutScript

void CAfghanistanHideout01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace AfghanistanHideoutScript;
    using enum EWaypointId;

    // The hideout's garrison from the road up to the ledge: a patrol along the road, one between the lower huts,
    // one on the ledge, and the cave's guard.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint3, WeakFighter, Required)
                   .AddSpawn(StandPoint1, WeakFighter, Required)
                   .SetMovementPath({StandPoint2, StandPoint1})
                   .AddSpawn(CoverPoint2, WeakFighter, Required)
                   .AddSpawn(StandPoint8, WeakFighter, Required)
                   .AddSpawn(StandPoint10, Fighter, Required)
                   .SetMovementPath({StandPoint11, StandPoint10})
                   .AddSpawn(CoverPoint8, WeakFighter, Required)
                   .AddSpawn(StandPoint13, Fighter, Required)
                   .AddSpawn(StandPoint15, WeakFighter, Required)
                   .AddSpawn(StandPoint19, Fighter, Required)
                   .SetMovementPath({StandPoint18, StandPoint19})
                   .AddSpawn(SpawnPoint5, WeakFighter, Required)
                   .SetMovementPath({StandPoint14})
                   .Build());

    // A thin watch, one of them crossing the rope bridge, then a humvee comes up the west road and the cave sends
    // one more.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint4, WeakFighter, Required)
                   .AddSpawn(CoverPoint6, WeakFighter, Required)
                   .AddSpawn(StandPoint14, Fighter, Required)
                   .AddSpawn(StandPoint16, WeakFighter, Required)
                   .SetMovementPath({StandPoint18, StandPoint16})
                   .AddSpawn(CoverPoint10, Fighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Fighter)
                   .SetGunner(Fighter)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddSpawn(SpawnPoint4, Fighter, Required)
                   .SetMovementPath({StandPoint13})
                   .Build());

    // Guards on the road, the lower terrace and the ledge, then an explosive truck races in along the east road as
    // one comes out of the hut on the valley floor.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint2, WeakFighter, Required)
                   .AddSpawn(CoverPoint3, WeakFighter, Required)
                   .AddSpawn(StandPoint9, WeakFighter, Required)
                   .SetMovementPath({StandPoint12, StandPoint9})
                   .AddSpawn(StandPoint15, Fighter, Required)
                   .AddSpawn(CoverPoint9, WeakFighter, Required)
                   .AddSpawn(StandPoint19, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddSpawn(SpawnPoint1, Fighter, Required)
                   .SetMovementPath({StandPoint4})
                   .Build());

    // The whole hideout on watch, then a helicopter ropes four down before the terraces while the cave and the
    // ledge send two more.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakFighter, Required)
                   .AddSpawn(StandPoint5, WeakFighter, Required)
                   .SetMovementPath({StandPoint6, StandPoint5})
                   .AddSpawn(CoverPoint4, Fighter, Required)
                   .AddSpawn(StandPoint12, WeakFighter, Required)
                   .AddSpawn(CoverPoint7, WeakFighter, Required)
                   .AddSpawn(StandPoint17, Fighter, Required)
                   .AddSpawn(CoverPoint11, WeakFighter, Required)
                   .AddSpawn(StandPoint20, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .AddSpawn(SpawnPoint4, Fighter, Required)
                   .SetMovementPath({StandPoint13})
                   .AddSpawn(SpawnPoint6, Fighter, Required)
                   .SetMovementPath({CoverPoint10})
                   .Build());

    // Five on watch, then the huts empty onto the terraces, and last a tank down the west road with a humvee
    // from the east, as two come out of the cave and from behind the wrecked pickup.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint3, WeakFighter, Required)
                   .AddSpawn(CoverPoint5, WeakFighter, Required)
                   .AddSpawn(StandPoint8, Fighter, Required)
                   .AddSpawn(CoverPoint8, WeakFighter, Required)
                   .AddSpawn(StandPoint18, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint2, Fighter, Required)
                   .SetMovementPath({CoverPoint6})
                   .AddSpawn(SpawnPoint3, Fighter, Required)
                   .SetMovementPath({CoverPoint7})
                   .AddSpawn(SpawnPoint5, Fighter, Required)
                   .SetMovementPath({StandPoint14})
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::Humvee, 1)
                   .SetDriver(Fighter)
                   .SetGunner(Fighter)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddSpawn(SpawnPoint7, Fighter, Required)
                   .SetMovementPath({CoverPoint3})
                   .AddSpawn(SpawnPoint4, Fighter, Required)
                   .SetMovementPath({StandPoint13})
                   .Build());

    // The alarm: ten seconds after the first four are seen, a truck comes up the west road and two run out to the
    // floor and the tent; the last three come from the cave, the ledge and the lower huts.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddTimeWave(10.0f, Normal)
                   .AddSpawn(StandPoint2, WeakFighter, Required)
                   .SetMovementPath({StandPoint6, StandPoint2})
                   .AddSpawn(StandPoint11, WeakFighter, Required)
                   .AddSpawn(StandPoint16, WeakFighter, Required)
                   .AddSpawn(CoverPoint1, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Fighter)
                   .AddPassenger(Fighter, Required)
                   .AddPassenger(Fighter, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddSpawn(SpawnPoint1, Fighter, Required)
                   .SetMovementPath({StandPoint3})
                   .AddSpawn(SpawnPoint8, Fighter, Required)
                   .SetMovementPath({StandPoint15})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint4, Fighter, Required)
                   .SetMovementPath({StandPoint13})
                   .AddSpawn(SpawnPoint6, Fighter, Required)
                   .SetMovementPath({StandPoint19})
                   .AddSpawn(SpawnPoint2, Fighter, Required)
                   .SetMovementPath({StandPoint8})
                   .Build());

    // Hardened guards in cover at every height, then three parachute onto the valley floor.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint4, WeakFighter, Required)
                   .AddSpawn(CoverPoint3, Fighter, Required)
                   .AddSpawn(StandPoint10, WeakFighter, Required)
                   .AddSpawn(CoverPoint9, Fighter, Required)
                   .AddSpawn(StandPoint13, Fighter, Required)
                   .AddSpawn(CoverPoint10, WeakFighter, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(ParachuteSpawnPoint1, Fighter, Required)
                   .AddSpawn(ParachuteSpawnPoint2, Fighter, Required)
                   .AddSpawn(ParachuteSpawnPoint3, Fighter, Required)
                   .Build());
}

} // namespace ServerData
