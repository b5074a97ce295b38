#include "data/missions/iraq/IraqOilFields01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The oil field level. The player lies on the roof of a crude tank at the south edge of the field; from left to
// right the field has its pump jacks, the site yard with the workshop and the control building (with a flat roof
// that no stair reaches), the wrecked tanker on the road, the burning well head behind the yard, the pipeline and
// the storage tanks behind their bund wall, and the site cabins by the east track. The refinery closes the view.
// The level's scene provides these waypoints:
//
//   SpawnPoint1           inside the workshop
//   SpawnPoint2           the control building's door
//   SpawnPoint3           behind the first storage tank
//   SpawnPoint4           the refinery side of the burning well
//   SpawnPoint5           the door of the first site cabin
//   SpawnPoint6           the hatch on the control building's roof
//   SpawnPoint7           the far end of the pump jacks
//   SpawnPoint8           behind the control building
//   StandPoint1, 2, 3     by the first, second and third pump jack
//   StandPoint4, 5        in front of the control building's door and the workshop's
//   StandPoint6           the control building's roof, at its parapet
//   StandPoint7           beside the burning well
//   StandPoint8           the gap in the bund wall
//   StandPoint9           before the pipe bridge
//   StandPoint10          the road behind the wrecked tanker
//   StandPoint11          the drums by the pipe from the tank farm
//   StandPoint12          between the pump jacks, at the back
//   StandPoint13          the control building's east corner
//   StandPoint14          the west road below the sandbag nest
//   StandPoint15          before the site cabins
//   CoverPoint1           the sandbag nest by the first pump jack
//   CoverPoint2           the pile of spare pipe
//   CoverPoint3           the wrecked tanker
//   CoverPoint4           the drums in the yard
//   CoverPoint5           the crates by the workshop
//   CoverPoint6           the parapet of the control building's roof
//   CoverPoint7, 8        the bund wall, west and east of its gap
//   CoverPoint9, 10       the pipeline, west and east of its bridge
//   CoverPoint11          beside the first pump jack's crank
//   CoverPoint12          the concrete barriers east of the well
//   CoverPoint13          the sandbags beside the west road
//   CoverPoint14          the concrete barriers before the site cabins
//   ParachuteSpawnPoint1 to 15   over the open ground of the field, each dropped from a point behind it
//   MountPoint1           the seat of the machine-gun nest before the wrecked tanker (shown only where a variant
//                         fights from it)
//   VehicleSpawnPoint1    the west road, out of sight
//   VehicleSpawnPoint2    the east track, out of sight
//   VehicleSpawnPoint3    the refinery road behind the refinery
//   VehicleMovePoint1, 3, 6, 4, 5   the west road into the yard, between the buildings and round the well
//   VehicleMovePoint2     the east track by the site cabins
//   DisembarkPoint1, 2, 3 over the pump jacks, the bund and the pipeline, where a helicopter's crew ropes down
//   DisembarkPoint4, 5    the refinery road, where a tank turns to face the tank farm
//   DroneSpawnPoint1 to 3, DroneMovePoint1, 2   the helicopters' way in and out over the desert
//
// Stand points 1 to 15 and cover points 1 to 14 are the fighting positions of the level; the roof (spawn point 6,
// stand point 6, cover point 6) is a spawn group of its own. The hostage FemaleIraq kneels tied to a post in the
// open ground east of the nest. A vehicle the game cannot make yet is passed over, so a wave of vehicles alone ends as it
// starts.

namespace ServerData
{

namespace IraqOilFieldsScript
{

using namespace ScriptWords;

constexpr auto Insurgent = ECharacterId::InsurgentBasic;
constexpr auto WeakInsurgent = ECharacterId::InsurgentBasicWeak;

/// Every fighting position of the field.
std::vector<EWaypointId> AllCombatPoints()
{
    return CoverAndStandPoints(EWaypointId::CoverPoint14, EWaypointId::StandPoint15);
}

/// The field's fighting positions off the control building's roof, the west road and the site cabins.
std::vector<EWaypointId> YardAndFieldCombatPoints()
{
    using enum EWaypointId;
    return Waypoints({WaypointRange(CoverPoint1, CoverPoint5), WaypointRange(CoverPoint7, CoverPoint12),
                      WaypointRange(StandPoint1, StandPoint5), WaypointRange(StandPoint7, StandPoint13)});
}

} // namespace IraqOilFieldsScript

void CIraqOilFields01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace IraqOilFieldsScript;
    using enum EWaypointId;

    // The field's garrison at its posts, spread from the pump jacks to the bund wall and up on the control
    // building's roof; one walks between the first pump jack and its sandbag nest, one along the road.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(SpawnPoint6, Insurgent, {StandPoint6})
                   .AddRunner(StandPoint1, WeakInsurgent, {CoverPoint1, StandPoint1})
                   .AddFighters(WeakInsurgent, {CoverPoint3, StandPoint4})
                   .AddFighters(Insurgent, {StandPoint8})
                   .AddFighters(WeakInsurgent, {CoverPoint9})
                   .AddRunner(StandPoint10, WeakInsurgent, {StandPoint14, StandPoint10})
                   .AddFighters(WeakInsurgent, {StandPoint7})
                   .AddRunner(SpawnPoint1, Insurgent, {CoverPoint5})
                   .Build());

    // The pump jacks' crew and the yard's guards, then a helicopter brings four more down over the pump jacks.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint1})
                   .AddFighters(Insurgent, {CoverPoint11})
                   .AddRunner(StandPoint2, WeakInsurgent, {StandPoint12, StandPoint2})
                   .AddFighters(Insurgent, {CoverPoint5})
                   .AddFighters(WeakInsurgent, {StandPoint5})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Insurgent, {Insurgent, Insurgent, Insurgent})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // Guards at the tank farm and the pipeline, then an explosive truck races in along the east track.
    AddVariant(
        builder.Create(EMissionVariant::Variant2, AllCombatPoints())
            .AddKillWave()
            .AddFighters(WeakInsurgent, {StandPoint8, CoverPoint7})
            .AddFighters(Insurgent, {CoverPoint10})
            .AddRunner(StandPoint9, WeakInsurgent, {StandPoint11, StandPoint9})
            .AddFighters(Insurgent, {StandPoint15})
            .AddKillWave()
            .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Insurgent, {WeakInsurgent, WeakInsurgent, WeakInsurgent})
            .SetMovementPath({VehicleMovePoint2})
            .Build());

    // The whole field on watch, then a helicopter over the bund wall and a humvee up the west road into the yard.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(SpawnPoint6, Insurgent, {StandPoint6})
                   .AddFighters(WeakInsurgent, {StandPoint3})
                   .AddFighters(Insurgent, {CoverPoint3})
                   .AddFighters(WeakInsurgent, {StandPoint7})
                   .AddFighters(Insurgent, {CoverPoint8})
                   .AddRunner(StandPoint13, WeakInsurgent, {CoverPoint4, StandPoint13})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint2, EVehicleId::MilitaryHelicopter, Insurgent, {Insurgent, Insurgent, Insurgent})
                   .SetMovementPath({DisembarkPoint2, DroneMovePoint2})
                   .AddHumvee(VehicleSpawnPoint1, Insurgent, {Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint3, VehicleMovePoint6})
                   .Build());

    // The campaign's first visit: four weak guards in plain sight, one pacing before the control building; the red
    // barrels stand by the tanker and in the bund's gap, next to two of them.
    AddVariant(builder.Create(EMissionVariant::Variant4, YardAndFieldCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint2, CoverPoint3})
                   .AddRunner(StandPoint4, WeakInsurgent, {StandPoint13, StandPoint4})
                   .AddFighters(WeakInsurgent, {StandPoint8})
                   .Build());

    // A patrol at the back of the field, then the alarm: four come out of the cabins, the tank farm, the pump
    // jacks and onto the roof.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(StandPoint3, WeakInsurgent, {StandPoint12, StandPoint3})
                   .AddFighters(WeakInsurgent, {CoverPoint2})
                   .AddFighters(Insurgent, {StandPoint11})
                   .AddFighters(WeakInsurgent, {CoverPoint10})
                   .AddFighters(Insurgent, {StandPoint5})
                   .AddKillWave()
                   .AddRunner(SpawnPoint5, Insurgent, {CoverPoint14})
                   .AddRunner(SpawnPoint3, Insurgent, {CoverPoint7})
                   .AddRunner(SpawnPoint7, WeakInsurgent, {CoverPoint11})
                   .AddRunner(SpawnPoint6, Insurgent, {CoverPoint6})
                   .Build());

    // The chapter's boss fight at the field: a hardened guard on the roof, in the bund's gap, at the barriers and on
    // the road; then a tank comes down the refinery road while four more take the yard.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(SpawnPoint6, Insurgent, {StandPoint6})
                   .AddFighters(Insurgent, {StandPoint8, CoverPoint12})
                   .AddRunner(StandPoint10, WeakInsurgent, {CoverPoint3, StandPoint10})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({DisembarkPoint4, DisembarkPoint5})
                   .AddRunner(SpawnPoint4, Insurgent, {StandPoint7})
                   .AddRunner(SpawnPoint8, Insurgent, {StandPoint13})
                   .AddRunner(SpawnPoint2, Insurgent, {CoverPoint4})
                   .AddRunner(SpawnPoint1, Insurgent, {CoverPoint5})
                   .Build());

    // A strong garrison in depth, then a truck up the west road, four more out of the buildings and a tank down
    // the refinery road.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Insurgent, {CoverPoint1})
                   .AddFighters(WeakInsurgent, {StandPoint10, CoverPoint2})
                   .AddRunner(StandPoint4, WeakInsurgent, {StandPoint13, StandPoint4})
                   .AddFighters(Insurgent, {CoverPoint12})
                   .AddFighters(WeakInsurgent, {StandPoint8, CoverPoint9, CoverPoint14})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Insurgent, {Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint3})
                   .AddRunner(SpawnPoint1, WeakInsurgent, {CoverPoint5})
                   .AddRunner(SpawnPoint2, WeakInsurgent, {CoverPoint4})
                   .AddRunner(SpawnPoint5, Insurgent, {StandPoint15})
                   .AddRunner(SpawnPoint6, Insurgent, {CoverPoint6})
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({DisembarkPoint4, DisembarkPoint5})
                   .Build());

    // Three lookouts, a helicopter that drops two over the pipeline, and two who come out last from the tank farm
    // and the well.
    AddVariant(builder.Create(EMissionVariant::Variant8, YardAndFieldCombatPoints())
                   .AddKillWave()
                   .AddFighters(Insurgent, {StandPoint2, CoverPoint9, StandPoint7})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint3, EVehicleId::MilitaryHelicopter, Insurgent, {Insurgent})
                   .SetMovementPath({DisembarkPoint3, DroneMovePoint1})
                   .AddKillWave()
                   .AddRunner(SpawnPoint3, Insurgent, {CoverPoint7})
                   .AddRunner(SpawnPoint4, Insurgent, {StandPoint7})
                   .Build());

    // A handful of guards, then the hostage they were holding is freed.
    AddVariant(builder
                   .Create(EMissionVariant::Variant9,
                           Waypoints({WaypointRange(CoverPoint1, CoverPoint6), WaypointRange(StandPoint1, StandPoint5), {StandPoint10}}))
                   .AddKillWave()
                   // In the open: a calm guard out of the player's sight would never be brought out by a silenced
                   // rifle, and the mission could not be won.
                   .AddFighters(Insurgent, {StandPoint10})
                   .AddRunner(CoverPoint4, Insurgent, {CoverPoint5, CoverPoint4})
                   .AddRunner(CoverPoint1, Insurgent, {CoverPoint3, CoverPoint1})
                   .AddFighters(Insurgent, {StandPoint4})
                   .AddHostageRescue(EHostageId::FemaleIraq)
                   .Build());

    // The long assault: fifteen paratroopers and a humvee at once, two more vehicles while the first are still
    // fighting, and a tank to finish.
    AddVariant(builder
                   .Create(EMissionVariant::Variant1_mar, Waypoints({WaypointRange(CoverPoint1, CoverPoint6),
                                                                     WaypointRange(StandPoint1, StandPoint5),
                                                                     {StandPoint10, CoverPoint12, CoverPoint11, CoverPoint7, StandPoint6},
                                                                     WaypointRange(CoverPoint8, CoverPoint10),
                                                                     {CoverPoint13},
                                                                     WaypointRange(StandPoint7, StandPoint9),
                                                                     {StandPoint11}}))
                   .AddTimeWave(2.0f, Normal)
                   .AddFighters(Insurgent, WaypointRange(ParachuteSpawnPoint1, ParachuteSpawnPoint15))
                   .AddHumvee(VehicleSpawnPoint1, Insurgent, {Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint3, VehicleMovePoint6, VehicleMovePoint4, VehicleMovePoint5})
                   .AddTimeWave(9.0f, Normal)
                   .AddHumvee(VehicleSpawnPoint1, Insurgent, {Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint1})
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Insurgent, {Insurgent, Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint2})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({DisembarkPoint4, DisembarkPoint5, DisembarkPoint4})
                   .Build());
}

} // namespace ServerData
