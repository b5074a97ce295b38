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
//   VehicleSpawnPoint1    the far end of the avenue, out of sight
//   VehicleSpawnPoint4    the side street behind the garage
//   VehicleMovePoint1     the avenue in front of the compound
//   VehicleMovePoint2     the gate, where vehicles stop and their crews get out
//
// Stand points 1 to 9 and cover points 1 to 8 are the fighting positions of the level.

namespace ServerData
{

namespace IraqEmbassyScript
{

constexpr auto Insurgent = ECharacterId::InsurgentBasic;
constexpr auto WeakInsurgent = ECharacterId::InsurgentBasicWeak;
constexpr auto Ally = ECharacterId::AllySoldier;
constexpr auto Normal = EMissionWaveType::Normal;
constexpr auto Defence = EMissionWaveType::Defence;
constexpr bool Required = true;

} // namespace IraqEmbassyScript

void CIraqEmbassy01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace IraqEmbassyScript;
    using enum EWaypointId;

    // The first campaign mission, right after the tutorial: it asks for no upgrade and its enemies are mostly weak.
    // Wave 1, the guards on watch stand still in plain sight, one walking between the fountain and the steps.
    // Wave 2, the alarm: five more come out of the buildings and the alley, run to cover and take the roof.
    // Wave 3, an explosive truck rushes the gate; one good shot takes the truck and its crew.
    // The barrel by the gate is switched off, so that the truck is the explosive this mission teaches, and the first
    // wave cannot go up in one blast.
    AddVariant(builder
                   .Create(EMissionVariant::Variant4,
                           Waypoints({WaypointRange(CoverPoint1, CoverPoint8), WaypointRange(StandPoint1, StandPoint9)}))
                   .SetDisabledSceneObjects({ESceneObject::ExplosiveBarrel_02})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint1, WeakInsurgent, Required)
                   .AddSpawn(StandPoint2, WeakInsurgent, Required)
                   .AddSpawn(CoverPoint1, WeakInsurgent, Required)
                   .AddSpawn(StandPoint3, WeakInsurgent, Required)
                   .SetMovementPath({StandPoint4, StandPoint3})
                   .AddSpawn(StandPoint5, WeakInsurgent, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint1, Insurgent, Required)
                   .SetMovementPath({CoverPoint3})
                   .AddSpawn(SpawnPoint2, WeakInsurgent, Required)
                   .SetMovementPath({StandPoint8, CoverPoint7})
                   .AddSpawn(SpawnPoint3, WeakInsurgent, Required)
                   .SetMovementPath({StandPoint9, CoverPoint8})
                   .AddSpawn(SpawnPoint4, Insurgent, Required)
                   .SetMovementPath({StandPoint6})
                   .AddSpawn(SpawnPoint5, WeakInsurgent, Required)
                   .SetMovementPath({CoverPoint4})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Insurgent)
                   .AddPassenger(WeakInsurgent, Required)
                   .AddPassenger(WeakInsurgent, Required)
                   .AddPassenger(WeakInsurgent, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .Build());

    // The embassy police and the player hold the compound against an assault, then against an explosive truck.
    AddVariant(builder
                   .Create(EMissionVariant::Variant5, Waypoints({{CoverPoint1, CoverPoint2},
                                                                 WaypointRange(CoverPoint4, CoverPoint8),
                                                                 WaypointRange(StandPoint1, StandPoint9)}))
                   .AddKillWave(1.0f, Defence)
                   .AddSpawn(PoliceSpawnPoint1, Ally, Required)
                   .SetFriendly()
                   .SetMovementPath({PoliceSpawnPoint1})
                   .AddSpawn(PoliceSpawnPoint2, Ally, Required)
                   .SetFriendly()
                   .SetMovementPath({PoliceSpawnPoint2})
                   .AddSpawn(SpawnPoint5, Insurgent, Required)
                   .AddSpawn(SpawnPoint4, Insurgent, Required)
                   .AddSpawn(SpawnPoint3, Insurgent, Required)
                   .AddSpawn(SpawnPoint2, Insurgent, Required)
                   .AddKillWave(1.0f, Defence)
                   .AddVehicle(VehicleSpawnPoint4, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Insurgent)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .SetMovementPath({VehicleMovePoint2})
                   .Build());
}

} // namespace ServerData
