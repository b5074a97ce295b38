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
    return CoverAndStandPoints(EWaypointId::CoverPoint8, EWaypointId::StandPoint18);
}

} // namespace IraqStreetsScript

void CIraqStreets01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace IraqStreetsScript;
    using enum EWaypointId;

    // The market's guards at their posts: one on each roof, the checkpoint and the burnt car in the street, the
    // stalls and the square, the mosque's gate; one walks the square and one the street below the terraces.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint13})
                   .AddFighters(Insurgent, {StandPoint17})
                   .AddFighters(WeakInsurgent, {CoverPoint2})
                   .AddRunner(StandPoint6, WeakInsurgent, {StandPoint5, StandPoint6})
                   .AddFighters(Insurgent, {CoverPoint1})
                   .AddFighters(WeakInsurgent, {StandPoint8, StandPoint4})
                   .AddRunner(SpawnPoint5, Insurgent, {StandPoint10})
                   .AddFighters(WeakInsurgent, {CoverPoint5})
                   .AddRunner(StandPoint2, WeakInsurgent, {StandPoint1, StandPoint2})
                   .Build());

    // A hardened crew on both roofs and in the square, then a helicopter ropes four more down into the market.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(SpawnPoint9, Insurgent, {StandPoint14})
                   .AddRunner(SpawnPoint10, Insurgent, {StandPoint16})
                   .AddFighters(Insurgent, {CoverPoint1, StandPoint6})
                   .AddFighters(WeakInsurgent, {CoverPoint4})
                   .AddRunner(StandPoint9, WeakInsurgent, {StandPoint8, StandPoint9})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Insurgent, {Insurgent, Insurgent, Insurgent})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // Lookouts round the square, then three come out of the mosque's gate, the east house and onto the east roof.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint3, CoverPoint3, StandPoint15})
                   .AddRunner(StandPoint7, Insurgent, {StandPoint12, StandPoint7})
                   .AddFighters(WeakInsurgent, {CoverPoint6})
                   .AddKillWave()
                   .AddRunner(SpawnPoint6, Insurgent, {StandPoint8})
                   .AddRunner(SpawnPoint2, Insurgent, {CoverPoint3})
                   .AddRunner(SpawnPoint10, Insurgent, {CoverPoint8})
                   .Build());

    // The chapter's hardest street: eight in depth from the checkpoint to the north street, then an explosive truck
    // races in along the cross street and down towards the player's house.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(SpawnPoint9, Insurgent, {CoverPoint7})
                   .AddFighters(Insurgent, {StandPoint17, CoverPoint1, CoverPoint2})
                   .AddRunner(StandPoint4, WeakInsurgent, {CoverPoint3, StandPoint4})
                   .AddFighters(WeakInsurgent, {StandPoint11})
                   .AddFighters(Insurgent, {StandPoint9})
                   .AddRunner(SpawnPoint1, WeakInsurgent, {CoverPoint5})
                   .AddKillWave()
                   .AddTransport(SpawnPoint11, EVehicleId::MilitaryTruck_Explosive, Insurgent, {Insurgent, Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2, VehicleMovePoint3})
                   .Build());

    // The campaign's first visit: five weak guards in plain sight, one pacing at the square's edge; the red barrel
    // by the burnt car stands next to one of them.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint6, CoverPoint2, StandPoint14})
                   .AddRunner(StandPoint3, WeakInsurgent, {StandPoint4, StandPoint3})
                   .AddFighters(WeakInsurgent, {StandPoint17})
                   .Build());

    // A few guards, a humvee down the north street into the square, and three more out of the gate, the cross
    // street and the west terrace.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint2, CoverPoint1})
                   .AddFighters(Insurgent, {StandPoint16})
                   .AddFighters(WeakInsurgent, {StandPoint5})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint2, Insurgent)
                   .SetMovementPath({VehicleMovePoint4, VehicleMovePoint5, VehicleMovePoint6})
                   .AddKillWave()
                   .AddRunner(SpawnPoint6, Insurgent, {StandPoint8})
                   .AddRunner(SpawnPoint7, Insurgent, {StandPoint12})
                   .AddRunner(SpawnPoint3, Insurgent, {StandPoint1})
                   .Build());

    // Four far out in the north street, the square and on the west roof, then two run out below the terraces.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Insurgent, {StandPoint10, CoverPoint6})
                   .AddFighters(WeakInsurgent, {StandPoint15, StandPoint12})
                   .AddKillWave()
                   .AddRunner(SpawnPoint8, Insurgent, {StandPoint1})
                   .AddRunner(SpawnPoint4, Insurgent, {StandPoint2})
                   .Build());

    // The chapter's boss fight in the market: the roofs, the checkpoint and the square held in strength; then a
    // tank comes round the north corner while five more take the street, the square and the west roof.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(SpawnPoint9, Insurgent, {StandPoint13})
                   .AddRunner(SpawnPoint10, WeakInsurgent, {CoverPoint8})
                   .AddFighters(Insurgent, {CoverPoint1, CoverPoint4})
                   .AddRunner(StandPoint6, Insurgent, {StandPoint11, StandPoint6})
                   .AddFighters(WeakInsurgent, {StandPoint8, CoverPoint2})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint2)
                   .SetMovementPath({VehicleMovePoint4, VehicleMovePoint5})
                   .AddRunner(SpawnPoint5, Insurgent, {StandPoint10})
                   .AddRunner(SpawnPoint6, Insurgent, {StandPoint9})
                   .AddRunner(SpawnPoint1, WeakInsurgent, {CoverPoint5})
                   .AddRunner(SpawnPoint2, WeakInsurgent, {StandPoint4})
                   .AddRunner(SpawnPoint9, Insurgent, {StandPoint15})
                   .Build());

    // Lookouts on both roofs, by the stalls and in the north street, then a humvee with two more up the cross street.
    AddVariant(builder.Create(EMissionVariant::Variant8, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint14, StandPoint18})
                   .AddFighters(Insurgent, {CoverPoint3})
                   .AddRunner(StandPoint9, WeakInsurgent, {StandPoint10, StandPoint9})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint1, Insurgent, {Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());
}

} // namespace ServerData
