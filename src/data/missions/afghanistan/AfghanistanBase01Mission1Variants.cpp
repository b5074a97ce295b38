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
    return builder.AddFighters(WeakSoldier, {StandPoint10, SpawnPoint6})
        .AddRunner(StandPoint9, Soldier, {StandPoint4, CoverPoint1, CoverPoint3, StandPoint9})
        .AddFighters(Soldier, {CoverPoint5})
        .AddRunner(CoverPoint4, Soldier, {StandPoint6})
        .AddRunner(StandPoint3, Soldier, {StandPoint5, StandPoint3})
        .AddFighters(WeakSoldier, {StandPoint14})
        .AddRunner(StandPoint17, WeakSoldier, {StandPoint18, StandPoint17});
}

} // namespace AfghanistanBaseScript

void CAfghanistanBase01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace AfghanistanBaseScript;
    using enum EWaypointId;

    // The tutorial: two pairs of weak guards, and no barrel to shoot instead of them. The first pair waits in the open
    // before the gate, where the first shot can reach it. They fight from the open ground in front of the compound,
    // with points enough that each guard always finds a free one to move to: with one point each, the one left
    // standing walked back and forth between them.
    AddVariant(builder.Create(EMissionVariant::Default, {StandPoint1, StandPoint2, StandPoint3, StandPoint6, StandPoint7})
                   .SetDisabledSceneObjects({ESceneObject::ExplosiveBarrel_01})
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {SpawnPoint1, SpawnPoint2})
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {SpawnPoint3, SpawnPoint4})
                   .Build());

    AddVariant(builder.Create(EMissionVariant::Variant1, BaseCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {CoverPoint7})
                   .AddFighters(Soldier, {StandPoint12})
                   .AddRunner(StandPoint11, WeakSoldier, {StandPoint10, StandPoint11})
                   .AddFighters(Soldier, {StandPoint5, StandPoint6})
                   .AddFighters(WeakSoldier, {CoverPoint5})
                   // On the apron in front of the compound: a calm guard waiting inside the compound is out of the
                   // ridge's sight, and with a silenced rifle nothing would ever bring him out.
                   .AddFighters(Soldier, {StandPoint4})
                   .AddFighters(WeakSoldier, {StandPoint14, StandPoint16})
                   .AddRunner(StandPoint19, WeakSoldier, {StandPoint15, StandPoint19})
                   .AddRunner(StandPoint17, WeakSoldier, {StandPoint18, StandPoint17})
                   .Build());

    AddVariant(AddApronGuards(builder.Create(EMissionVariant::Variant2, BaseCombatPoints()).AddKillWave(1.0f, Normal))
                   .AddKillWave()
                   .AddFighters(Soldier, {SpawnPoint7, SpawnPoint4})
                   .Build());

    AddVariant(builder.Create(EMissionVariant::Variant3, BaseCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint10, SpawnPoint6})
                   .AddRunner(StandPoint9, Soldier, {StandPoint4, CoverPoint1, CoverPoint3, StandPoint9})
                   .AddRunner(CoverPoint4, Soldier, {StandPoint6})
                   .AddRunner(StandPoint3, Soldier, {StandPoint5, StandPoint3})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Soldier, {Soldier, Soldier, Soldier})
                   .SetMovementPath(WestRoadToTheGate())
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint2, Soldier)
                   .SetMovementPath(EastRoadFromTheNorth())
                   .AddHumvee(VehicleSpawnPoint3, Soldier)
                   .SetMovementPath(WestRoadFromItsFarEnd())
                   .Build());

    AddVariant(builder.Create(EMissionVariant::Variant4, BaseCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakSoldier, {StandPoint14, StandPoint16})
                   .AddRunner(StandPoint19, WeakSoldier, {StandPoint15, StandPoint19})
                   .AddRunner(StandPoint17, WeakSoldier, {StandPoint18, StandPoint17})
                   .AddKillWave()
                   .AddFighters(Soldier, {ParachuteSpawnPoint1, ParachuteSpawnPoint2, ParachuteSpawnPoint3})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Soldier, {Soldier, Soldier, Soldier})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .Build());

    AddVariant(AddApronGuards(builder.Create(EMissionVariant::Variant5, BaseCombatPoints()).AddKillWave(1.0f, Normal))
                   .AddKillWave()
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
                          .AddFighters(Soldier, {StandPoint10})
                          .AddFighters(WeakSoldier, {StandPoint2})
                          .AddKillWave(1.0f, EMissionWaveType::PrisonEscape)
                          .AddRunner(SpawnPoint5, WeakSoldier, {StandPoint9, StandPoint8, StandPoint14})
                          .AddRunner(StandPoint1, WeakSoldier, {StandPoint4, StandPoint9, StandPoint8})
                          .AddKillWave()
                          .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck, Soldier, {WeakSoldier, WeakSoldier})
                          .SetMovementPath(WestRoadToTheGate())
                          .AddWaitPoint(VehicleMovePoint1, 3.0f)
                          .Build());

    // The combat drones: a calm drone patrols the yard; then two come in alerted with a guard and fight from the
    // drone points in the air.
    script.AddVariant(
        builder.Create(EMissionVariant::Variant13, BaseCombatPoints(), Waypoints({WaypointRange(DroneCombatPoint1, DroneCombatPoint5)}))
            .AddKillWave()
            .AddVehicle(DroneSpawnPoint2, EVehicleId::Drone, 1)
            .SetMovementPath({DroneMovePoint3, DroneMovePoint2})
            .AddKillWave()
            .AddVehicle(DroneSpawnPoint3, EVehicleId::Drone, 1)
            .AddVehicle(DroneSpawnPoint2, EVehicleId::Drone, 1)
            .AddFighters(WeakSoldier, {StandPoint12})
            .Build());
}

} // namespace ServerData
