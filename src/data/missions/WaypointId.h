/*
 * Names the places a mission script can refer to as numbered constants, and declares the helpers
 * that turn those numbers into lists. A script gives single points as starting places and routes,
 * and builds longer lists from ranges: WaypointRange expands two ends, Waypoints joins the pieces,
 * and CoverAndStandPoints does both for the common case. The ranges lean on the numbering, so
 * values must run without a hole inside a block. The compile-time checks after the enum guard that
 * numbering.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace ServerData
{

/// A waypoint that a level's scene provides. Mission gameplay tells what a waypoint is for by the block its value
/// falls in (spawn, stand, cover, move, disembark, vehicle, drone, mount and parachute points); inside a block the
/// n-th point has the block's first value plus n minus 1. Scripts may use any waypoint for any purpose.
enum class EWaypointId : std::int32_t
{
    // clang-format off
    None = 0,

    // A 91st name added at the end of this block would take 91, the value of PoliceSpawnPoint1.
    // C++ lets two enumerators share a value, so that would compile, and the check on SpawnPoint90
    // would still hold. This block is full at 90.
    SpawnPoint1 = 1, SpawnPoint2, SpawnPoint3, SpawnPoint4, SpawnPoint5, SpawnPoint6, SpawnPoint7, SpawnPoint8, SpawnPoint9, SpawnPoint10,
    SpawnPoint11, SpawnPoint12, SpawnPoint13, SpawnPoint14, SpawnPoint15, SpawnPoint16, SpawnPoint17, SpawnPoint18, SpawnPoint19,
    SpawnPoint20, SpawnPoint21, SpawnPoint22, SpawnPoint23, SpawnPoint24, SpawnPoint25, SpawnPoint26, SpawnPoint27, SpawnPoint28,
    SpawnPoint29, SpawnPoint30, SpawnPoint31, SpawnPoint32, SpawnPoint33, SpawnPoint34, SpawnPoint35, SpawnPoint36, SpawnPoint37,
    SpawnPoint38, SpawnPoint39, SpawnPoint40, SpawnPoint41, SpawnPoint42, SpawnPoint43, SpawnPoint44, SpawnPoint45, SpawnPoint46,
    SpawnPoint47, SpawnPoint48, SpawnPoint49, SpawnPoint50, SpawnPoint51, SpawnPoint52, SpawnPoint53, SpawnPoint54, SpawnPoint55,
    SpawnPoint56, SpawnPoint57, SpawnPoint58, SpawnPoint59, SpawnPoint60, SpawnPoint61, SpawnPoint62, SpawnPoint63, SpawnPoint64,
    SpawnPoint65, SpawnPoint66, SpawnPoint67, SpawnPoint68, SpawnPoint69, SpawnPoint70, SpawnPoint71, SpawnPoint72, SpawnPoint73,
    SpawnPoint74, SpawnPoint75, SpawnPoint76, SpawnPoint77, SpawnPoint78, SpawnPoint79, SpawnPoint80, SpawnPoint81, SpawnPoint82,
    SpawnPoint83, SpawnPoint84, SpawnPoint85, SpawnPoint86, SpawnPoint87, SpawnPoint88, SpawnPoint89, SpawnPoint90,

    // Counting on from SpawnPoint90 would give 91 anyway; writing the value out keeps the police
    // points in place if the block before them changes length.
    PoliceSpawnPoint1 = 91, PoliceSpawnPoint2, PoliceSpawnPoint3, PoliceSpawnPoint4, PoliceSpawnPoint5, PoliceSpawnPoint6,
    PoliceSpawnPoint7, PoliceSpawnPoint8, PoliceSpawnPoint9,

    // The explicit start matters here: 100 has no name, and without it VehicleSpawnPoint1 would
    // follow PoliceSpawnPoint9 and become 100, shifting the whole block down by one.
    VehicleSpawnPoint1 = 101, VehicleSpawnPoint2, VehicleSpawnPoint3, VehicleSpawnPoint4, VehicleSpawnPoint5, VehicleSpawnPoint6,
    VehicleSpawnPoint7, VehicleSpawnPoint8, VehicleSpawnPoint9, VehicleSpawnPoint10, VehicleSpawnPoint11, VehicleSpawnPoint12,
    VehicleSpawnPoint13, VehicleSpawnPoint14, VehicleSpawnPoint15, VehicleSpawnPoint16, VehicleSpawnPoint17, VehicleSpawnPoint18,
    VehicleSpawnPoint19, VehicleSpawnPoint20,

    BikeSpawnPoint1 = 151, BikeSpawnPoint2, BikeSpawnPoint3, BikeSpawnPoint4, BikeSpawnPoint5, BikeSpawnPoint6, BikeSpawnPoint7,
    BikeSpawnPoint8, BikeSpawnPoint9, BikeSpawnPoint10,

    // Scripts also start fighters on stand points, not only send them there: a patrol such as
    // AddRunner(StandPoint2, WeakFighter, {StandPoint4, StandPoint2}) begins at 202, and its list
    // names 204 and then 202 again.
    StandPoint1 = 201, StandPoint2, StandPoint3, StandPoint4, StandPoint5, StandPoint6, StandPoint7, StandPoint8, StandPoint9, StandPoint10,
    StandPoint11, StandPoint12, StandPoint13, StandPoint14, StandPoint15, StandPoint16, StandPoint17, StandPoint18, StandPoint19,
    StandPoint20, StandPoint21, StandPoint22, StandPoint23, StandPoint24, StandPoint25, StandPoint26, StandPoint27, StandPoint28,
    StandPoint29, StandPoint30, StandPoint31, StandPoint32, StandPoint33, StandPoint34, StandPoint35, StandPoint36, StandPoint37,
    StandPoint38, StandPoint39, StandPoint40, StandPoint41, StandPoint42, StandPoint43, StandPoint44, StandPoint45, StandPoint46,
    StandPoint47, StandPoint48, StandPoint49, StandPoint50, StandPoint51, StandPoint52, StandPoint53, StandPoint54, StandPoint55,
    StandPoint56, StandPoint57, StandPoint58, StandPoint59, StandPoint60,

    // Cover points have higher values than stand points, yet CoverAndStandPoints puts them first:
    // with CoverPoint12 and StandPoint20 it gives 301 to 312, then 201 to 220, 32 points in all.
    // Its result is therefore not in value order.
    CoverPoint1 = 301, CoverPoint2, CoverPoint3, CoverPoint4, CoverPoint5, CoverPoint6, CoverPoint7, CoverPoint8, CoverPoint9, CoverPoint10,
    CoverPoint11, CoverPoint12, CoverPoint13, CoverPoint14, CoverPoint15, CoverPoint16, CoverPoint17, CoverPoint18, CoverPoint19,
    CoverPoint20, CoverPoint21, CoverPoint22, CoverPoint23, CoverPoint24, CoverPoint25, CoverPoint26, CoverPoint27, CoverPoint28,
    CoverPoint29, CoverPoint30, CoverPoint31, CoverPoint32, CoverPoint33, CoverPoint34, CoverPoint35, CoverPoint36, CoverPoint37,
    CoverPoint38, CoverPoint39, CoverPoint40,

    // A block of its own, not a continuation of the cover points: 341 to 370 have no names, so a
    // range from CoverPoint40 to PoliceCoverPoint1 would span thirty values that stand for no
    // waypoint.
    PoliceCoverPoint1 = 371, PoliceCoverPoint2, PoliceCoverPoint3, PoliceCoverPoint4,

    MovePoint1 = 401, MovePoint2, MovePoint3, MovePoint4, MovePoint5, MovePoint6, MovePoint7, MovePoint8, MovePoint9, MovePoint10,
    MovePoint11, MovePoint12, MovePoint13, MovePoint14, MovePoint15, MovePoint16, MovePoint17, MovePoint18, MovePoint19, MovePoint20,
    MovePoint21, MovePoint22, MovePoint23, MovePoint24, MovePoint25, MovePoint26, MovePoint27, MovePoint28, MovePoint29, MovePoint30,
    MovePoint31, MovePoint32, MovePoint33, MovePoint34, MovePoint35, MovePoint36, MovePoint37, MovePoint38, MovePoint39, MovePoint40,

    // In the helicopter routes a disembark point comes first and the drone move point of the way
    // out second. The block does not bind its users, though: the air base's Variant5 puts
    // DisembarkPoint2 and DisembarkPoint3 on a tank's path.
    DisembarkPoint1 = 501, DisembarkPoint2, DisembarkPoint3, DisembarkPoint4, DisembarkPoint5, DisembarkPoint6, DisembarkPoint7,
    DisembarkPoint8, DisembarkPoint9, DisembarkPoint10,

    // Numbers here need not follow the order of driving. The air base's west road goes 611, 612,
    // 634, 613, so such a route has to be listed point by point; a WaypointRange would put 634
    // near the end.
    VehicleMovePoint1 = 601, VehicleMovePoint2, VehicleMovePoint3, VehicleMovePoint4, VehicleMovePoint5, VehicleMovePoint6,
    VehicleMovePoint7, VehicleMovePoint8, VehicleMovePoint9, VehicleMovePoint10, VehicleMovePoint11, VehicleMovePoint12, VehicleMovePoint13,
    VehicleMovePoint14, VehicleMovePoint15, VehicleMovePoint16, VehicleMovePoint17, VehicleMovePoint18, VehicleMovePoint19,
    VehicleMovePoint20, VehicleMovePoint21, VehicleMovePoint22, VehicleMovePoint23, VehicleMovePoint24, VehicleMovePoint25,
    VehicleMovePoint26, VehicleMovePoint27, VehicleMovePoint28, VehicleMovePoint29, VehicleMovePoint30, VehicleMovePoint31,
    VehicleMovePoint32, VehicleMovePoint33, VehicleMovePoint34, VehicleMovePoint35, VehicleMovePoint36, VehicleMovePoint37,
    VehicleMovePoint38, VehicleMovePoint39, VehicleMovePoint40,

    BikeMovePoint1 = 651, BikeMovePoint2, BikeMovePoint3, BikeMovePoint4, BikeMovePoint5, BikeMovePoint6, BikeMovePoint7, BikeMovePoint8,
    BikeMovePoint9, BikeMovePoint10,

    // Helicopters start from these points too, as with DroneSpawnPoint1 in the scripts that rope
    // soldiers down.
    DroneSpawnPoint1 = 701, DroneSpawnPoint2, DroneSpawnPoint3, DroneSpawnPoint4, DroneSpawnPoint5, DroneSpawnPoint6, DroneSpawnPoint7,
    DroneSpawnPoint8, DroneSpawnPoint9, DroneSpawnPoint10, DroneSpawnPoint11, DroneSpawnPoint12, DroneSpawnPoint13, DroneSpawnPoint14,
    DroneSpawnPoint15, DroneSpawnPoint16, DroneSpawnPoint17, DroneSpawnPoint18, DroneSpawnPoint19, DroneSpawnPoint20,

    // Starts right after DroneSpawnPoint20 with no gap, so a DroneSpawnPoint21 would share the
    // value 721 with DroneKeySpawnPoint1.
    DroneKeySpawnPoint1 = 721, DroneKeySpawnPoint2, DroneKeySpawnPoint3,

    // The air base's Variant13 hands 751 to 755 to the builder as a second list, apart from the
    // combat points on the ground.
    DroneCombatPoint1 = 751, DroneCombatPoint2, DroneCombatPoint3, DroneCombatPoint4, DroneCombatPoint5, DroneCombatPoint6,
    DroneCombatPoint7,

    DroneMovePoint1 = 801, DroneMovePoint2, DroneMovePoint3, DroneMovePoint4, DroneMovePoint5, DroneMovePoint6, DroneMovePoint7,
    DroneMovePoint8, DroneMovePoint9, DroneMovePoint10, DroneMovePoint11, DroneMovePoint12, DroneMovePoint13, DroneMovePoint14,
    DroneMovePoint15, DroneMovePoint16, DroneMovePoint17, DroneMovePoint18, DroneMovePoint19, DroneMovePoint20, DroneMovePoint21,
    DroneMovePoint22, DroneMovePoint23, DroneMovePoint24, DroneMovePoint25, DroneMovePoint26, DroneMovePoint27, DroneMovePoint28,
    DroneMovePoint29, DroneMovePoint30,

    TutorialSpawnPoint1 = 1001, TutorialSpawnPoint2, TutorialSpawnPoint3, TutorialSpawnPoint4,

    TutorialCoverPoint1 = 1011, TutorialCoverPoint2, TutorialCoverPoint3, TutorialCoverPoint4, TutorialCoverPoint5, TutorialCoverPoint6,

    // The number in these names is the value itself, not a place in the block: SpawnPoint1100 is
    // the first of eleven. No spawn point is named between SpawnPoint90 and SpawnPoint1100, and
    // other blocks lie between them, so the two groups need separate ranges.
    SpawnPoint1100 = 1100, SpawnPoint1101, SpawnPoint1102, SpawnPoint1103, SpawnPoint1104, SpawnPoint1105, SpawnPoint1106, SpawnPoint1107,
    SpawnPoint1108, SpawnPoint1109, SpawnPoint1110,

    // Starts on the round number, so MountPoint n is 1199 plus n, whereas MovePoint n is 400 plus
    // n.
    MountPoint1 = 1200, MountPoint2, MountPoint3, MountPoint4, MountPoint5,

    ParachuteSpawnPoint1 = 1300, ParachuteSpawnPoint2, ParachuteSpawnPoint3, ParachuteSpawnPoint4, ParachuteSpawnPoint5,
    ParachuteSpawnPoint6, ParachuteSpawnPoint7, ParachuteSpawnPoint8, ParachuteSpawnPoint9, ParachuteSpawnPoint10, ParachuteSpawnPoint11,
    ParachuteSpawnPoint12, ParachuteSpawnPoint13, ParachuteSpawnPoint14, ParachuteSpawnPoint15, ParachuteSpawnPoint16,
    ParachuteSpawnPoint17,
    // clang-format on
};

// The last point of each block, so that a name dropped or doubled inside a block cannot go unnoticed.
static_assert(static_cast<int>(EWaypointId::SpawnPoint90) == 90);
// If a name were lost in the middle, say PoliceSpawnPoint4, the later ones would slide down and
// PoliceSpawnPoint9 would be 98, which stops the build here.
static_assert(static_cast<int>(EWaypointId::PoliceSpawnPoint9) == 99);
static_assert(static_cast<int>(EWaypointId::VehicleSpawnPoint20) == 120);
static_assert(static_cast<int>(EWaypointId::BikeSpawnPoint10) == 160);
static_assert(static_cast<int>(EWaypointId::StandPoint60) == 260);
static_assert(static_cast<int>(EWaypointId::CoverPoint40) == 340);
static_assert(static_cast<int>(EWaypointId::PoliceCoverPoint4) == 374);
static_assert(static_cast<int>(EWaypointId::MovePoint40) == 440);
static_assert(static_cast<int>(EWaypointId::DisembarkPoint10) == 510);
static_assert(static_cast<int>(EWaypointId::VehicleMovePoint40) == 640);
static_assert(static_cast<int>(EWaypointId::BikeMovePoint10) == 660);
// When a block grows, its check has to move to the new last name; the old one would still hold and
// say nothing about the added points.
static_assert(static_cast<int>(EWaypointId::DroneSpawnPoint20) == 720);
static_assert(static_cast<int>(EWaypointId::DroneKeySpawnPoint3) == 723);
static_assert(static_cast<int>(EWaypointId::DroneCombatPoint7) == 757);
static_assert(static_cast<int>(EWaypointId::DroneMovePoint30) == 830);
static_assert(static_cast<int>(EWaypointId::TutorialSpawnPoint4) == 1004);
static_assert(static_cast<int>(EWaypointId::TutorialCoverPoint6) == 1016);
static_assert(static_cast<int>(EWaypointId::SpawnPoint1110) == 1110);
static_assert(static_cast<int>(EWaypointId::MountPoint5) == 1204);
// 1300 plus 17 minus 1 is 1316, as this block also starts on the round number.
static_assert(static_cast<int>(EWaypointId::ParachuteSpawnPoint17) == 1316);

/// The name table of the waypoints; too long for ENUM_NAMES, so it is built from the blocks.
std::span<const Platform::SEnumEntry<EWaypointId>> EnumTable(EWaypointId);

/// The waypoints from first to last, both included, in value order; both must lie in one block.
std::vector<EWaypointId> WaypointRange(EWaypointId first, EWaypointId last);

/// Joins lists of waypoints in order, so a script can write a list of points as ranges and single points.
std::vector<EWaypointId> Waypoints(std::initializer_list<std::vector<EWaypointId>> parts);

/// The cover points from the first to the last one named, then the stand points likewise: the fighting positions of
/// a level whose scene numbers them all from one.
std::vector<EWaypointId> CoverAndStandPoints(EWaypointId lastCoverPoint, EWaypointId lastStandPoint);

} // namespace ServerData
