#include "data/missions/afghanistan/AfghanistanBase01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

namespace ServerData
{

namespace AfghanistanBaseScript
{

using namespace ScriptWords;

constexpr auto Soldier = ECharacterId::AirportBasic;
constexpr auto WeakSoldier = ECharacterId::AirportBasicWeak;

std::vector<EWaypointId> BaseCombatPoints()
{
    using enum EWaypointId;
    return Waypoints({WaypointRange(CoverPoint1, CoverPoint7), WaypointRange(StandPoint3, StandPoint19)});
}

/// The west road from where the truck comes into view to the gate, every point on the ground and facing along it.
std::vector<EWaypointId> WestRoadToTheGate()
{
    using enum EWaypointId;
    return {VehicleMovePoint11, VehicleMovePoint12, VehicleMovePoint34, VehicleMovePoint13, VehicleMovePoint14,
            VehicleMovePoint6,  VehicleMovePoint15, VehicleMovePoint16, VehicleMovePoint17, VehicleMovePoint1,
            VehicleMovePoint18, VehicleMovePoint7,  VehicleMovePoint19, VehicleMovePoint20, VehicleMovePoint2};
}

/// The east road from the north, past the domed hut and the tent, to the compound's east side.
std::vector<EWaypointId> EastRoadFromTheNorth()
{
    using enum EWaypointId;
    return {VehicleMovePoint21, VehicleMovePoint22, VehicleMovePoint23, VehicleMovePoint24, VehicleMovePoint25,
            VehicleMovePoint26, VehicleMovePoint27, VehicleMovePoint3,  VehicleMovePoint28, VehicleMovePoint29,
            VehicleMovePoint30, VehicleMovePoint4,  VehicleMovePoint31, VehicleMovePoint32, VehicleMovePoint5};
}

/// The west road from its far end, past the gate to the corner by the wreck.
std::vector<EWaypointId> WestRoadFromItsFarEnd()
{
    using enum EWaypointId;
    std::vector<EWaypointId> route = WestRoadToTheGate();
    route.insert(route.begin(), {VehicleMovePoint35, VehicleMovePoint9, VehicleMovePoint10});
    route.push_back(VehicleMovePoint8);
    return route;
}

/// The guards on the apron, as the first wave of two variants meets them.
CMissionBuilder& AddApronGuards(CMissionBuilder& builder)
{
    using enum EWaypointId;
    return builder.AddSpawn(StandPoint10, WeakSoldier, Required)
        .AddSpawn(SpawnPoint6, WeakSoldier, Required)
        .AddSpawn(StandPoint9, Soldier, Required)
        .SetMovementPath({StandPoint4, CoverPoint1, CoverPoint3, StandPoint9})
        .AddSpawn(CoverPoint5, Soldier, Required)
        .AddSpawn(CoverPoint4, Soldier, Required)
        .SetMovementPath({StandPoint6})
        .AddSpawn(StandPoint3, Soldier, Required)
        .SetMovementPath({StandPoint5, StandPoint3})
        .AddSpawn(StandPoint14, WeakSoldier, Required)
        .AddSpawn(StandPoint17, WeakSoldier, Required)
        .SetMovementPath({StandPoint18, StandPoint17});
}

} // namespace AfghanistanBaseScript

void CAfghanistanBase01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace AfghanistanBaseScript;
    using enum EWaypointId;

    // The tutorial: two pairs of weak guards, and no barrel to shoot instead of them.
    AddVariant(builder.Create(EMissionVariant::Default, {StandPoint1, StandPoint2})
                   .SetDisabledSceneObjects({ESceneObject::ExplosiveBarrel_01})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint1, WeakSoldier, Required)
                   .AddSpawn(SpawnPoint2, WeakSoldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint3, WeakSoldier, Required)
                   .AddSpawn(SpawnPoint4, WeakSoldier, Required)
                   .Build());

    AddVariant(builder.Create(EMissionVariant::Variant1, BaseCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(CoverPoint7, WeakSoldier, Required)
                   .AddSpawn(StandPoint12, Soldier, Required)
                   .AddSpawn(StandPoint11, WeakSoldier, Required)
                   .SetMovementPath({StandPoint10, StandPoint11})
                   .AddSpawn(StandPoint5, Soldier, Required)
                   .AddSpawn(StandPoint6, Soldier, Required)
                   .AddSpawn(CoverPoint5, WeakSoldier, Required)
                   .AddSpawn(SpawnPoint5, Soldier, Required)
                   .AddSpawn(StandPoint14, WeakSoldier, Required)
                   .AddSpawn(StandPoint16, WeakSoldier, Required)
                   .AddSpawn(StandPoint19, WeakSoldier, Required)
                   .SetMovementPath({StandPoint15, StandPoint19})
                   .AddSpawn(StandPoint17, WeakSoldier, Required)
                   .SetMovementPath({StandPoint18, StandPoint17})
                   .Build());

    AddVariant(AddApronGuards(builder.Create(EMissionVariant::Variant2, BaseCombatPoints()).AddKillWave(1.0f, Normal))
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(SpawnPoint7, Soldier, Required)
                   .AddSpawn(SpawnPoint4, Soldier, Required)
                   .Build());

    AddVariant(builder.Create(EMissionVariant::Variant3, BaseCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint10, WeakSoldier, Required)
                   .AddSpawn(SpawnPoint6, WeakSoldier, Required)
                   .AddSpawn(StandPoint9, Soldier, Required)
                   .SetMovementPath({StandPoint4, CoverPoint1, CoverPoint3, StandPoint9})
                   .AddSpawn(CoverPoint4, Soldier, Required)
                   .SetMovementPath({StandPoint6})
                   .AddSpawn(StandPoint3, Soldier, Required)
                   .SetMovementPath({StandPoint5, StandPoint3})
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(Soldier, Required)
                   .SetMovementPath(WestRoadToTheGate())
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(VehicleSpawnPoint2, EVehicleId::Humvee, 1)
                   .SetDriver(Soldier)
                   .SetGunner(Soldier)
                   .SetMovementPath(EastRoadFromTheNorth())
                   .AddVehicle(VehicleSpawnPoint3, EVehicleId::Humvee, 1)
                   .SetDriver(Soldier)
                   .SetGunner(Soldier)
                   .SetMovementPath(WestRoadFromItsFarEnd())
                   .Build());

    AddVariant(builder.Create(EMissionVariant::Variant4, BaseCombatPoints())
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(StandPoint14, WeakSoldier, Required)
                   .AddSpawn(StandPoint16, WeakSoldier, Required)
                   .AddSpawn(StandPoint19, WeakSoldier, Required)
                   .SetMovementPath({StandPoint15, StandPoint19})
                   .AddSpawn(StandPoint17, WeakSoldier, Required)
                   .SetMovementPath({StandPoint18, StandPoint17})
                   .AddKillWave(1.0f, Normal)
                   .AddSpawn(ParachuteSpawnPoint1, Soldier, Required)
                   .AddSpawn(ParachuteSpawnPoint2, Soldier, Required)
                   .AddSpawn(ParachuteSpawnPoint3, Soldier, Required)
                   .AddKillWave(1.0f, Normal)
                   .AddVehicle(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, 1)
                   .SetDriver(Soldier)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(Soldier, Required)
                   .AddPassenger(Soldier, Required)
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    AddVariant(AddApronGuards(builder.Create(EMissionVariant::Variant5, BaseCombatPoints()).AddKillWave(1.0f, Normal))
                   .AddKillWave(1.0f, Normal)
                   .AddTank(VehicleSpawnPoint4)
                   .SetMovementPath({VehicleMovePoint33, DisembarkPoint2, DisembarkPoint3})
                   .Build());
}

void CAfghanistanBase01Mission1Variants::AddProvingGrounds(CMissionVariant& script, CMissionBuilder& builder)
{
    using namespace AfghanistanBaseScript;
    using enum EWaypointId;
    // A marked commander among guards; two prisoners who break for the western gap; an army truck that halts three
    // seconds at the gate before it drives in and unloads.
    script.AddVariant(builder.Create(EMissionVariant::Variant12, BaseCombatPoints())
                          .AddKillWave(1.0f, EMissionWaveType::TargetElimination)
                          .AddSpawn(StandPoint10, Soldier, Required)
                          .AddSpawn(StandPoint2, WeakSoldier, Required)
                          .AddKillWave(1.0f, EMissionWaveType::PrisonEscape)
                          .AddSpawn(SpawnPoint5, WeakSoldier, Required)
                          .SetMovementPath({StandPoint9, StandPoint8, StandPoint14})
                          .AddSpawn(StandPoint1, WeakSoldier, Required)
                          .SetMovementPath({StandPoint4, StandPoint9, StandPoint8})
                          .AddKillWave(1.0f, Normal)
                          .AddVehicle(VehicleSpawnPoint1, EVehicleId::MilitaryTruck, 1)
                          .SetDriver(Soldier)
                          .AddPassenger(WeakSoldier, Required)
                          .AddPassenger(WeakSoldier, Required)
                          .SetMovementPath(WestRoadToTheGate())
                          .AddWaitPoint(VehicleMovePoint1, 3.0f)
                          .Build());

    // The combat drones: a calm drone patrols the yard; then two come in alerted with a guard and fight from the
    // drone points in the air.
    script.AddVariant(
        builder.Create(EMissionVariant::Variant13, BaseCombatPoints(), Waypoints({WaypointRange(DroneCombatPoint1, DroneCombatPoint5)}))
            .AddKillWave(1.0f, Normal)
            .AddVehicle(DroneSpawnPoint2, EVehicleId::Drone, 1)
            .SetMovementPath({DroneMovePoint3, DroneMovePoint2})
            .AddKillWave(1.0f, Normal)
            .AddVehicle(DroneSpawnPoint3, EVehicleId::Drone, 1)
            .AddVehicle(DroneSpawnPoint2, EVehicleId::Drone, 1)
            .AddSpawn(StandPoint12, WeakSoldier, Required)
            .Build());
}

} // namespace ServerData
