#include "data/missions/iraq/IraqOilFields01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

namespace ServerData
{

namespace IraqOilFieldsScript
{

constexpr auto Insurgent = ECharacterId::InsurgentBasic;
constexpr auto Normal = EMissionWaveType::Normal;
constexpr bool Required = true;

} // namespace IraqOilFieldsScript

void CIraqOilFields01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace IraqOilFieldsScript;
    using enum EWaypointId;

    // A handful of guards, then the hostage they were holding is freed.
    AddVariant(builder
                   .Create(EMissionVariant::Variant9,
                           Waypoints({WaypointRange(CoverPoint1, CoverPoint6), WaypointRange(StandPoint1, StandPoint5), {StandPoint10}}))
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint8, Insurgent, Required)
                   .AddSpawn(CoverPoint4, Insurgent, Required)
                   .SetMovementPath({CoverPoint5, CoverPoint4})
                   .AddSpawn(CoverPoint1, Insurgent, Required)
                   .SetMovementPath({CoverPoint3, CoverPoint1})
                   .AddSpawn(StandPoint4, Insurgent, Required)
                   .AddHostageRescue(EHostageId::FemaleIraq)
                   .Build());

    // The long assault: fifteen paratroopers and a humvee at once, two more vehicles while the first are still
    // fighting, and a tank to finish.
    builder
        .Create(EMissionVariant::Variant1_mar, Waypoints({WaypointRange(CoverPoint1, CoverPoint6),
                                                          WaypointRange(StandPoint1, StandPoint5),
                                                          {StandPoint10, CoverPoint12, CoverPoint11, CoverPoint7, StandPoint6},
                                                          WaypointRange(CoverPoint8, CoverPoint10),
                                                          {CoverPoint13},
                                                          WaypointRange(StandPoint7, StandPoint9),
                                                          {StandPoint11}}))
        .AddTimeWave(2.0f, Normal);
    for (auto point : WaypointRange(ParachuteSpawnPoint1, ParachuteSpawnPoint15))
    {
        builder.AddSpawn(point, Insurgent, Required);
    }
    AddVariant(builder.AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Insurgent)
                   .SetGunner(Insurgent)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint3, VehicleMovePoint6, VehicleMovePoint4, VehicleMovePoint5})
                   .AddTimeWave(9.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::Humvee, 1)
                   .SetDriver(Insurgent)
                   .SetGunner(Insurgent)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .SetMovementPath({VehicleMovePoint1})
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Insurgent)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .AddPassenger(Insurgent, Required)
                   .SetMovementPath({VehicleMovePoint2})
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({DisembarkPoint4, DisembarkPoint5, DisembarkPoint4})
                   .Build());
}

} // namespace ServerData
