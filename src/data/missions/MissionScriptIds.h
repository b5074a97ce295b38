/*
 * Gives mission scripts their ids for what spawns, how a wave plays, which scene objects are
 * switched and how an agent is marked. Spawn entries, waves and variant configurations store them.
 * In each enum zero is None, so a zero-initialised id names nothing. The name list after an enum
 * repeats its enumerators by hand, so a new value has to be entered in both places.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>

namespace ServerData
{

/// The characters a mission spawns; their stats and models are keyed by this id in the characters table.
enum class ECharacterId : std::int32_t
{
    // A vehicle's driver and gunner fields start with this value and keep it until a crew call
    // sets them.
    None = 0,
    AirportBasic = 1,
    ParamilitarySoldierBasic = 2,
    // Weak characters have no fixed distance from their basic ones: AirportBasic is 1 and its weak
    // form 3, while ParamilitarySoldierBasic is 2 and its weak form 7.
    AirportBasicWeak = 3,
    InsurgentBasic = 4,
    InsurgentBasicWeak = 5,
    AllySoldier = 6,
    ParamilitarySoldierBasicWeak = 7,
    WhiteCamoSoldier = 8,
    WhiteCamoSoldierWeak = 9,
    CartelMemberBasic = 10,
    TestEnemy = 1000000,
};
ENUM_NAMES(ECharacterId, None, AirportBasic, ParamilitarySoldierBasic, AirportBasicWeak, InsurgentBasic, InsurgentBasicWeak, AllySoldier,
           ParamilitarySoldierBasicWeak, WhiteCamoSoldier, WhiteCamoSoldierWeak, CartelMemberBasic, TestEnemy)

enum class EVehicleId : std::int32_t
{
    None = 0,
    MilitaryTruck = 1,
    Humvee = 2,
    MilitaryTruck_Explosive = 3,
    MilitaryHelicopter = 4,
    // CMissionSpawn tests for this id and KeyDrone by name to make a drone spawn; a further drone
    // id would become a transport unless that test is extended too.
    Drone = 5,
    Boat = 6,
    Tank = 7,
    /// The chest-room key drone.
    KeyDrone = 8,
};
ENUM_NAMES(EVehicleId, None, MilitaryTruck, Humvee, MilitaryTruck_Explosive, MilitaryHelicopter, Drone, Boat, Tank, KeyDrone)

/// How a wave plays: the roles its characters take and the objective shown.
enum class EMissionWaveType : std::int32_t
{
    // The type does not decide when a wave ends; CMissionWave takes that from EndInTime and its
    // float value.
    None = 0,
    Normal = 1,
    PrisonEscape = 2,
    BossFight = 3,
    Defence = 4,
    TargetElimination = 5,
};
ENUM_NAMES(EMissionWaveType, None, Normal, PrisonEscape, BossFight, Defence, TargetElimination)

/// The switchable objects placed in a location's scene.
enum class ESceneObject : std::int32_t
{
    None = 0,
    // The number in a name is added to its group's base: 0 for barrels, 1000 for vans, 1100 for
    // police cars and 2000 for physical objects, so ExplosiveVan_03 is 1003.
    ExplosiveBarrel_01 = 1,
    ExplosiveBarrel_02 = 2,
    ExplosiveBarrel_03 = 3,
    ExplosiveBarrel_04 = 4,
    ExplosiveBarrel_05 = 5,
    ExplosiveBarrel_06 = 6,
    ExplosiveBarrel_07 = 7,
    ExplosiveBarrel_08 = 8,
    ExplosiveBarrel_09 = 9,
    ExplosiveBarrel_10 = 10,
    ExplosiveVan_01 = 1001,
    ExplosiveVan_02 = 1002,
    ExplosiveVan_03 = 1003,
    ExplosiveVan_04 = 1004,
    ExplosiveVan_05 = 1005,
    ExplosiveVan_06 = 1006,
    ExplosiveVan_07 = 1007,
    ExplosiveVan_08 = 1008,
    ExplosiveVan_09 = 1009,
    ExplosiveVan_10 = 1010,
    PoliceCar_01 = 1101,
    PoliceCar_02 = 1102,
    Hostage_01 = 1111,
    PhysicalObject_01 = 2001,
    PhysicalObject_02 = 2002,
    PhysicalObject_03 = 2003,
    PhysicalObject_04 = 2004,
    PhysicalObject_05 = 2005,
    PhysicalObject_06 = 2006,
    PhysicalObject_07 = 2007,
    PhysicalObject_08 = 2008,
    PhysicalObject_09 = 2009,
    PhysicalObject_10 = 2010,
    PhysicalObject_11 = 2011,
    PhysicalObject_12 = 2012,
    PhysicalObject_13 = 2013,
    PhysicalObject_14 = 2014,
    PhysicalObject_15 = 2015,
    PhysicalObject_16 = 2016,
    PhysicalObject_17 = 2017,
    PhysicalObject_18 = 2018,
    PhysicalObject_19 = 2019,
    PhysicalObject_20 = 2020,
};
ENUM_NAMES(ESceneObject, None, ExplosiveBarrel_01, ExplosiveBarrel_02, ExplosiveBarrel_03, ExplosiveBarrel_04, ExplosiveBarrel_05,
           ExplosiveBarrel_06, ExplosiveBarrel_07, ExplosiveBarrel_08, ExplosiveBarrel_09, ExplosiveBarrel_10, ExplosiveVan_01,
           ExplosiveVan_02, ExplosiveVan_03, ExplosiveVan_04, ExplosiveVan_05, ExplosiveVan_06, ExplosiveVan_07, ExplosiveVan_08,
           ExplosiveVan_09, ExplosiveVan_10, PoliceCar_01, PoliceCar_02, Hostage_01, PhysicalObject_01, PhysicalObject_02,
           PhysicalObject_03, PhysicalObject_04, PhysicalObject_05, PhysicalObject_06, PhysicalObject_07, PhysicalObject_08,
           PhysicalObject_09, PhysicalObject_10, PhysicalObject_11, PhysicalObject_12, PhysicalObject_13, PhysicalObject_14,
           PhysicalObject_15, PhysicalObject_16, PhysicalObject_17, PhysicalObject_18, PhysicalObject_19, PhysicalObject_20)

enum class EHostageId : std::int32_t
{
    None = 0,
    FemaleIraq = 1,
};
ENUM_NAMES(EHostageId, None, FemaleIraq)

enum class EMissionAnimationId : std::int32_t
{
    None = 0,
};
ENUM_NAMES(EMissionAnimationId, None)

/// How an agent is marked on screen.
enum class EShowAgentType : std::int32_t
{
    None = 0,
    Enemy = 1,
    Ally = 2,
    EnemyLesser = 3,
    Hostage = 4,
    // This is 5, while EVehicleId::KeyDrone is 8 and 5 there means Drone, so the two enums can't
    // be cast into each other.
    KeyDrone = 5,
};
ENUM_NAMES(EShowAgentType, None, Enemy, Ally, EnemyLesser, Hostage, KeyDrone)

} // namespace ServerData
