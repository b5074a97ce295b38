#include "data/missions/iraq/IraqStreets01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The market street level. The player lies on the roof of a tall house at the south end of a street that runs north
// away from him. Terraced houses line both sides: a long flat-roofed terrace on the west side and a taller one on
// the east, each with a stair hut on its roof that no stair from the street reaches. Half way along, the street
// opens into the market square under the minaret; a cross street leaves the square to the east, and past the square
// the street runs on to a corner where it turns west. The level's scene provides these waypoints:
//
//   SpawnPoint1           the arcade door on the square's west side
//   SpawnPoint2           the door of the house on the square's east side
//   SpawnPoint3           the west terrace's street door
//   SpawnPoint4           the east terrace's street door
//   SpawnPoint5           the north street, before the corner
//   SpawnPoint6           the gate of the mosque's courtyard
//   SpawnPoint7           the cross street east of the square
//   SpawnPoint8           the alley beside the west terrace
//   SpawnPoint9, 10       the stair huts on the west and the east terrace's roof
//   SpawnPoint11          the cross street, far out of sight, where the explosive truck sets out
//   StandPoint1, 2        the street before the terraces, west and east
//   StandPoint3           the square's south edge
//   StandPoint4, 5        beside the stalls, east and west
//   StandPoint6           the middle of the square
//   StandPoint7           the square's north-east corner
//   StandPoint8           the north street by the mosque's gate
//   StandPoint9, 10       the north street and its far end
//   StandPoint11          the square's south-west corner
//   StandPoint12          the mouth of the cross street
//   StandPoint13, 14, 15  the west terrace's roof, south to north
//   StandPoint16, 17, 18  the east terrace's roof: south, north, by its water tank
//   CoverPoint1           the sandbags of the checkpoint across the street
//   CoverPoint2           the burnt car in the street
//   CoverPoint3           the crates by the east stalls
//   CoverPoint4           the burnt car in the square
//   CoverPoint5           the planter of the square's south-west palm
//   CoverPoint6           the burnt car in the north street
//   CoverPoint7, 8        the parapets of the west and the east terrace's roof
//   ParachuteSpawnPoint1 to 3   landing spots in the square, dropped from high over the houses behind it
//   VehicleSpawnPoint1    the cross street, far out of sight
//   VehicleSpawnPoint2    the west arm of the street's north corner, out of sight
//   VehicleMovePoint1, 2, 3     the cross street's mouth, the square, the street towards the player's house
//   VehicleMovePoint4, 5, 6     the north corner, the north street, the square's north edge
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   a helicopter's way in over the city, the square where its
//                         crew ropes down, and its way out
//
// Stand points 1 to 18 and cover points 1 to 8 are the fighting positions of the level; each terrace's roof (its
// stair hut, three stand points and its parapet's cover point) is a spawn group of its own. Vehicles and
// parachutists are passed over until the game has them, so a wave of vehicles alone ends as it starts.

namespace ServerData
{

namespace IraqStreetsScript
{

using namespace ScriptWords;

constexpr auto Insurgent = ECharacterId::InsurgentBasic;
constexpr auto WeakInsurgent = ECharacterId::InsurgentBasicWeak;

/// Every fighting position of the street, the square and both roofs.
std::vector<EWaypointId> AllCombatPoints()
{
    using enum EWaypointId;
    return Waypoints({WaypointRange(CoverPoint1, CoverPoint8), WaypointRange(StandPoint1, StandPoint18)});
}

} // namespace IraqStreetsScript

void CIraqStreets01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace IraqStreetsScript;
    using enum EWaypointId;

    // The market's guards at their posts: one on each roof, the checkpoint and the burnt car in the street, the
    // stalls and the square, the mosque's gate; one walks the square and one the street below the terraces.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint13, WeakInsurgent, Required)
                   .AddSpawn(StandPoint17, Insurgent, Required)
                   .AddSpawn(CoverPoint2, WeakInsurgent, Required)
                   .AddSpawn(StandPoint6, WeakInsurgent, Required)
                   .SetMovementPath({StandPoint5, StandPoint6})
                   .AddSpawn(CoverPoint1, Insurgent, Required)
                   .AddSpawn(StandPoint8, WeakInsurgent, Required)
                   .AddSpawn(StandPoint4, WeakInsurgent, Required)
                   .AddSpawn(SpawnPoint5, Insurgent, Required)
                   .SetMovementPath({StandPoint10})
                   .AddSpawn(CoverPoint5, WeakInsurgent, Required)
                   .AddSpawn(StandPoint2, WeakInsurgent, Required)
                   .SetMovementPath({StandPoint1, StandPoint2})
                   .Build());

    // A hardened crew on both roofs and in the square, then a helicopter ropes four more down into the market.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint9, Insurgent, Required)
                   .SetMovementPath({StandPoint14})
                   .AddSpawn(SpawnPoint10, Insurgent, Required)
                   .SetMovementPath({StandPoint16})
                   .AddSpawn(CoverPoint1, Insurgent, Required)
                   .AddSpawn(StandPoint6, Insurgent, Required)
                   .AddSpawn(CoverPoint4, WeakInsurgent, Required)
                   .AddSpawn(StandPoint9, WeakInsurgent, Required)
                   .SetMovementPath({StandPoint8, StandPoint9})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Insurgent)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // Lookouts round the square, then three come out of the mosque's gate, the east house and onto the east roof.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint3, WeakInsurgent, Required)
                   .AddSpawn(CoverPoint3, WeakInsurgent, Required)
                   .AddSpawn(StandPoint15, WeakInsurgent, Required)
                   .AddSpawn(StandPoint7, Insurgent, Required)
                   .SetMovementPath({StandPoint12, StandPoint7})
                   .AddSpawn(CoverPoint6, WeakInsurgent, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint6, Insurgent, Required)
                   .SetMovementPath({StandPoint8})
                   .AddSpawn(SpawnPoint2, Insurgent, Required)
                   .SetMovementPath({CoverPoint3})
                   .AddSpawn(SpawnPoint10, Insurgent, Required)
                   .SetMovementPath({CoverPoint8})
                   .Build());

    // The chapter's hardest street: eight in depth from the checkpoint to the north street, then an explosive truck
    // races in along the cross street and down towards the player's house.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint9, Insurgent, Required)
                   .SetMovementPath({CoverPoint7})
                   .AddSpawn(StandPoint17, Insurgent, Required)
                   .AddSpawn(CoverPoint1, Insurgent, Required)
                   .AddSpawn(CoverPoint2, Insurgent, Required)
                   .AddSpawn(StandPoint4, WeakInsurgent, Required)
                   .SetMovementPath({CoverPoint3, StandPoint4})
                   .AddSpawn(StandPoint11, WeakInsurgent, Required)
                   .AddSpawn(StandPoint9, Insurgent, Required)
                   .AddSpawn(SpawnPoint1, WeakInsurgent, Required)
                   .SetMovementPath({CoverPoint5})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(SpawnPoint11, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Insurgent)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3})
                   .Build());

    // The campaign's first visit: five weak guards in plain sight, one pacing at the square's edge; the red barrel
    // by the burnt car stands next to one of them.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint6, WeakInsurgent, Required)
                   .AddSpawn(CoverPoint2, WeakInsurgent, Required)
                   .AddSpawn(StandPoint14, WeakInsurgent, Required)
                   .AddSpawn(StandPoint3, WeakInsurgent, Required)
                   .SetMovementPath({StandPoint4, StandPoint3})
                   .AddSpawn(StandPoint17, WeakInsurgent, Required)
                   .Build());

    // A few guards, a humvee down the north street into the square, and three more out of the gate, the cross
    // street and the west terrace.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint2, WeakInsurgent, Required)
                   .AddSpawn(CoverPoint1, WeakInsurgent, Required)
                   .AddSpawn(StandPoint16, Insurgent, Required)
                   .AddSpawn(StandPoint5, WeakInsurgent, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::Humvee, 1)
                   .SetDriver(Insurgent)
                   .SetGunner(Insurgent)
                   .SetMovementPath({VehicleMovePoint4, VehicleMovePoint5, VehicleMovePoint6})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint6, Insurgent, Required)
                   .SetMovementPath({StandPoint8})
                   .AddSpawn(SpawnPoint7, Insurgent, Required)
                   .SetMovementPath({StandPoint12})
                   .AddSpawn(SpawnPoint3, Insurgent, Required)
                   .SetMovementPath({StandPoint1})
                   .Build());

    // Four far out in the north street, the square and on the west roof, then two run out below the terraces.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint10, Insurgent, Required)
                   .AddSpawn(CoverPoint6, Insurgent, Required)
                   .AddSpawn(StandPoint15, WeakInsurgent, Required)
                   .AddSpawn(StandPoint12, WeakInsurgent, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint8, Insurgent, Required)
                   .SetMovementPath({StandPoint1})
                   .AddSpawn(SpawnPoint4, Insurgent, Required)
                   .SetMovementPath({StandPoint2})
                   .Build());

    // The chapter's boss fight in the market: the roofs, the checkpoint and the square held in strength; then a
    // tank comes round the north corner while five more take the street, the square and the west roof.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint9, Insurgent, Required)
                   .SetMovementPath({StandPoint13})
                   .AddSpawn(SpawnPoint10, WeakInsurgent, Required)
                   .SetMovementPath({CoverPoint8})
                   .AddSpawn(CoverPoint1, Insurgent, Required)
                   .AddSpawn(CoverPoint4, Insurgent, Required)
                   .AddSpawn(StandPoint6, Insurgent, Required)
                   .SetMovementPath({StandPoint11, StandPoint6})
                   .AddSpawn(StandPoint8, WeakInsurgent, Required)
                   .AddSpawn(CoverPoint2, WeakInsurgent, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint2)
                   .SetMovementPath({VehicleMovePoint4, VehicleMovePoint5})
                   .AddSpawn(SpawnPoint5, Insurgent, Required)
                   .SetMovementPath({StandPoint10})
                   .AddSpawn(SpawnPoint6, Insurgent, Required)
                   .SetMovementPath({StandPoint9})
                   .AddSpawn(SpawnPoint1, WeakInsurgent, Required)
                   .SetMovementPath({CoverPoint5})
                   .AddSpawn(SpawnPoint2, WeakInsurgent, Required)
                   .SetMovementPath({StandPoint4})
                   .AddSpawn(SpawnPoint9, Insurgent, Required)
                   .SetMovementPath({StandPoint15})
                   .Build());

    // Lookouts on both roofs, by the stalls and in the north street, then a humvee with two more up the cross street.
    AddVariant(builder.Create(EMissionVariant::Variant8, AllCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint14, WeakInsurgent, Required)
                   .AddSpawn(StandPoint18, WeakInsurgent, Required)
                   .AddSpawn(CoverPoint3, Insurgent, Required)
                   .AddSpawn(StandPoint9, WeakInsurgent, Required)
                   .SetMovementPath({StandPoint10, StandPoint9})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Insurgent)
                   .SetGunner(Insurgent)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());
}

} // namespace ServerData
