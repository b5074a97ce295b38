#include "data/missions/iraq/IraqEmbassy01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The embassy level. The player lies on a rooftop across an avenue from the embassy compound; from left to right the
// compound has its gate on the avenue, a courtyard with a fountain, the main building with a first-floor balcony and
// a flat roof, the garage, and an alley beside the garage. The level's scene provides these waypoints:
//
//   SpawnPoint1           the main door of the main building
//   SpawnPoint2           inside the garage
//   SpawnPoint3           the far end of the alley
//   SpawnPoint4           the roof hatch
//   SpawnPoint5           the rear gate behind the main building
//   PoliceSpawnPoint1, 2  the embassy police posts left and right of the gate
//   StandPoint1, 2        left and right of the gate, inside the wall
//   StandPoint3           beside the fountain
//   StandPoint4           the front steps
//   StandPoint5           the first-floor balcony
//   StandPoint6, 7        the roof parapet, west and east end
//   StandPoint8           in front of the garage door
//   StandPoint9           the corner where the alley meets the courtyard
//   CoverPoint1           the sandbags behind the gate
//   CoverPoint2           the car parked in the courtyard
//   CoverPoint3           the rim of the fountain
//   CoverPoint4           the planters by the front steps
//   CoverPoint5           the balcony pillars
//   CoverPoint6           the water tank on the roof
//   CoverPoint7           the crates stacked by the garage
//   CoverPoint8           the dumpster in the alley
//   ParachuteSpawnPoint1 to 3   the courtyard's paving west of the car, before the steps and by the west wall,
//                         dropped onto from high over the city and either side
//   VehicleSpawnPoint1    the avenue's west end, out of sight (its north lane, eastbound)
//   VehicleSpawnPoint2, 3 the avenue's east end, out of sight (its south lane, westbound)
//   VehicleSpawnPoint4    the avenue's east end on its north lane
//   VehicleMovePoint1     the avenue west of the compound
//   VehicleMovePoint2, 3  before the gate, coming from the east and from the west: crews get out there and walk in
//   VehicleMovePoint4     the avenue east of the compound
//   VehicleMovePoint5     the avenue below the player's roof, coming from the east
//   VehicleMovePoint7, 8  where a tank's route ends, east and west of the gate
//   DisembarkPoint3, 4    where a tank halts on the avenue to fire at the player, east and west
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   a helicopter's way in from the west, over the courtyard west
//                         of the main building where its crew ropes down, and its way out east
//   DroneSpawnPoint2, DisembarkPoint2, DroneMovePoint2   the same from the east, roping down before the garage
//
// Stand points 1 to 9 and cover points 1 to 8 are the fighting positions of the level: the yard's, the balcony's
// (stand point 5, cover point 5) and the roof's (the hatch, stand points 6 and 7, cover point 6) are each a spawn
// group of their own. The red barrels are ExplosiveBarrel_01 by the gate's sandbags and ExplosiveBarrel_02 beside
// the courtyard's car. A tank is passed over until the game has one, so a wave of a tank alone ends as it starts.

namespace ServerData
{

namespace IraqEmbassyScript
{

using namespace ScriptWords;

constexpr auto Insurgent = ECharacterId::InsurgentBasic;
constexpr auto WeakInsurgent = ECharacterId::InsurgentBasicWeak;

/// Every fighting position of the yard, the balcony and the roof.
std::vector<EWaypointId> AllCombatPoints()
{
    return CoverAndStandPoints(EWaypointId::CoverPoint8, EWaypointId::StandPoint9);
}

} // namespace IraqEmbassyScript

void CIraqEmbassy01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace IraqEmbassyScript;
    using enum EWaypointId;

    // The embassy's garrison at its posts: two at the gate beside the red barrel, the fountain, one pacing between
    // the steps and the fountain, the garage, the balcony and the roof; meanwhile a humvee comes along the avenue
    // from the east and stops below the player's roof with its gunner on the roof gun.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint2, CoverPoint1, CoverPoint3})
                   .AddRunner(StandPoint4, WeakInsurgent, {StandPoint3, StandPoint4})
                   .AddFighters(Insurgent, {StandPoint8})
                   .AddFighters(WeakInsurgent, {StandPoint5})
                   .AddFighters(Insurgent, {StandPoint7})
                   .AddHumvee(VehicleSpawnPoint2, Insurgent)
                   .SetMovementPath({VehicleMovePoint4, VehicleMovePoint5})
                   .Build());

    // A hardened guard on the roof, the balcony and round the yard, then a helicopter comes in low from the west and
    // ropes four more into the courtyard.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddRunner(SpawnPoint4, Insurgent, {StandPoint6})
                   .AddFighters(Insurgent, {StandPoint9, CoverPoint2})
                   .AddFighters(WeakInsurgent, {StandPoint1})
                   .AddRunner(SpawnPoint2, WeakInsurgent, {CoverPoint7})
                   .AddFighters(Insurgent, {StandPoint5})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Insurgent, {Insurgent, Insurgent, Insurgent})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // The campaign's second visit: four lookouts at the gate, the fountain and on the roof, one walking between the
    // garage and the alley; then a helicopter comes in from the east and ropes three down before the garage.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint1, CoverPoint3, StandPoint6})
                   .AddRunner(StandPoint8, WeakInsurgent, {StandPoint9, StandPoint8})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint2, EVehicleId::MilitaryHelicopter, Insurgent, {WeakInsurgent, WeakInsurgent, WeakInsurgent})
                   .SetMovementPath({DisembarkPoint2, DroneMovePoint2})
                   .Build());

    // The alarm. Wave 1, the guards on watch stand still in plain sight, one walking between the fountain and the
    // steps. Wave 2, five more come out of the buildings and the alley, run to cover and take the roof. Wave 3, an
    // explosive truck comes along the avenue from the west to the gate; one good shot takes the truck and its crew.
    AddVariant(
        builder.Create(EMissionVariant::Variant3, AllCombatPoints())
            .AddKillWave()
            .AddFighters(WeakInsurgent, {StandPoint1})
            .AddFighters(Insurgent, {StandPoint2})
            .AddFighters(WeakInsurgent, {CoverPoint1})
            .AddRunner(StandPoint3, WeakInsurgent, {StandPoint4, StandPoint3})
            .AddFighters(Insurgent, {StandPoint5})
            .AddKillWave()
            .AddRunner(SpawnPoint1, Insurgent, {CoverPoint3})
            .AddRunner(SpawnPoint2, WeakInsurgent, {StandPoint8, CoverPoint7})
            .AddRunner(SpawnPoint3, Insurgent, {StandPoint9, CoverPoint8})
            .AddRunner(SpawnPoint4, Insurgent, {StandPoint6})
            .AddRunner(SpawnPoint5, WeakInsurgent, {CoverPoint4})
            .AddKillWave()
            .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Insurgent, {WeakInsurgent, Insurgent, WeakInsurgent})
            .SetMovementPath({VehicleMovePoint1, VehicleMovePoint3})
            .Build());

    // The first campaign mission, right after the tutorial: four weak guards in plain sight, one pacing before the
    // steps. The courtyard's barrel is switched off, so that the one by the gate, beside a guard, is the shot this
    // mission teaches.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .SetDisabledSceneObjects({ESceneObject::ExplosiveBarrel_02})
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint2, CoverPoint3})
                   .AddRunner(StandPoint4, WeakInsurgent, {StandPoint3, StandPoint4})
                   .AddFighters(WeakInsurgent, {StandPoint5})
                   .Build());

    // The embassy police and the player hold the compound against an assault, then against an explosive truck that
    // comes along the avenue from the east.
    AddVariant(builder
                   .Create(EMissionVariant::Variant5, Waypoints({{CoverPoint1, CoverPoint2},
                                                                 WaypointRange(CoverPoint4, CoverPoint8),
                                                                 WaypointRange(StandPoint1, StandPoint9)}))
                   .AddKillWave(1.0f, Defence)
                   .AddAlly(PoliceSpawnPoint1)
                   .AddAlly(PoliceSpawnPoint2)
                   .AddFighters(Insurgent, {SpawnPoint5, SpawnPoint4, SpawnPoint3, SpawnPoint2})
                   .AddKillWave(1.0f, Defence)
                   .AddTransport(VehicleSpawnPoint4, EVehicleId::MilitaryTruck_Explosive, Insurgent, {Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint2})
                   .Build());

    // Three on watch at the fountain, the alley's corner and the roof; two more come out of the roof hatch and the
    // main door; two parachutists drift down into the courtyard; last, an explosive truck brings two to the gate.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakInsurgent, {StandPoint3, StandPoint9, StandPoint7})
                   .AddKillWave()
                   .AddRunner(SpawnPoint4, Insurgent, {CoverPoint6})
                   .AddRunner(SpawnPoint1, WeakInsurgent, {CoverPoint4})
                   .AddKillWave()
                   .AddFighters(Insurgent, {ParachuteSpawnPoint1, ParachuteSpawnPoint2})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Insurgent, {WeakInsurgent, WeakInsurgent})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint3})
                   .Build());

    // Four at the gate, behind the car, on the roof and on the balcony while a humvee comes along the avenue from the
    // east with its gunner on the roof gun; then a helicopter ropes four more into the courtyard.
    AddVariant(builder.Create(EMissionVariant::Variant7, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Insurgent, {StandPoint1, CoverPoint2, StandPoint6, CoverPoint5})
                   .AddHumvee(VehicleSpawnPoint2, Insurgent)
                   .SetMovementPath({VehicleMovePoint4, VehicleMovePoint5})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Insurgent, {Insurgent, Insurgent, Insurgent})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    // Seven hold the compound in depth, from the gate's sandbags to the alley's dumpster, the roof and the balcony,
    // one walking between the garage and the alley; then an explosive truck from the west makes for the gate while a
    // humvee comes from the east.
    AddVariant(
        builder.Create(EMissionVariant::Variant8, AllCombatPoints())
            .AddKillWave()
            .AddFighters(Insurgent, {StandPoint1})
            .AddFighters(WeakInsurgent, {CoverPoint1})
            .AddFighters(Insurgent, {CoverPoint3})
            .AddRunner(StandPoint8, WeakInsurgent, {StandPoint9, StandPoint8})
            .AddFighters(WeakInsurgent, {CoverPoint8})
            .AddFighters(Insurgent, {StandPoint6, CoverPoint5})
            .AddKillWave()
            .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Insurgent, {WeakInsurgent, WeakInsurgent, WeakInsurgent})
            .SetMovementPath({VehicleMovePoint1, VehicleMovePoint3})
            .AddHumvee(VehicleSpawnPoint2, Insurgent)
            .SetMovementPath({VehicleMovePoint4, VehicleMovePoint5})
            .Build());

    // The chapter's boss fight: four hardened guards at the gate, behind the car, on the balcony and the roof; a
    // humvee comes from the east as another takes the roof; then a tank rolls along the avenue, halts to fire on the
    // player's roof and fights on from short of the gate.
    AddVariant(builder.Create(EMissionVariant::Variant9, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(Insurgent, {StandPoint2, CoverPoint2, StandPoint5, StandPoint7})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint2, Insurgent)
                   .SetMovementPath({VehicleMovePoint4, VehicleMovePoint5})
                   .AddRunner(SpawnPoint4, Insurgent, {StandPoint6})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({DisembarkPoint3, VehicleMovePoint7})
                   .Build());

    // The compound rises: the first wave storms every floor at once; a helicopter from the east and an explosive
    // truck from the west bring eight more; then a tank comes from the west while a humvee with two more comes from
    // the east and one more takes the roof.
    AddVariant(builder.Create(EMissionVariant::Variant1_mar, AllCombatPoints())
                   .AddKillWave(1.0f, Defence)
                   .AddRunner(SpawnPoint1, Insurgent, {CoverPoint4})
                   .AddRunner(SpawnPoint2, Insurgent, {CoverPoint7})
                   .AddRunner(SpawnPoint3, Insurgent, {CoverPoint8})
                   .AddRunner(SpawnPoint5, Insurgent, {StandPoint4})
                   .AddRunner(SpawnPoint4, Insurgent, {StandPoint6})
                   .AddFighters(Insurgent, {StandPoint1, CoverPoint1, StandPoint5})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint2, EVehicleId::MilitaryHelicopter, Insurgent, {Insurgent, Insurgent, Insurgent})
                   .SetMovementPath({DisembarkPoint2, DroneMovePoint2})
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Insurgent, {Insurgent, Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint3})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint1)
                   .SetMovementPath({DisembarkPoint4, VehicleMovePoint8})
                   .AddHumvee(VehicleSpawnPoint2, Insurgent, {Insurgent, Insurgent})
                   .SetMovementPath({VehicleMovePoint4, VehicleMovePoint5})
                   .AddRunner(SpawnPoint4, Insurgent, {StandPoint7})
                   .Build());
}

} // namespace ServerData
