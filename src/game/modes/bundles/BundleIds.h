#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>

namespace Morvik
{

/// The content bundles by id: the engine's and the core ones, scenes and their core parts (the base scene, the armory,
/// the gameplay scene, then each location), characters, vehicles and weapons (one each, from 100000).
enum class EBundleId : std::int32_t
{
    None = 0,
    OrvaneEngine = 1,
    Core = 2,
    CoreScenesLocal = 3,
    CoreWeaponsLocal = 4,
    CoreNpcsLocal = 5,
    CoreScenes = 6,
    CoreWeapons = 7,
    CoreNpcs = 8,
    CoreRemote = 9,
    Scene_Base = 1000,
    Scene_Armory = 1001,
    Scene_Gameplay = 1002,
    Scene_AfghanistanBase = 1003,
    Scene_SouthAmericaRiverPort = 1019,
    Scene_Base_Core = 2000,
    Scene_Armory_Core = 2001,
    Scene_Gameplay_Core = 2002,
    Npc_AirportBasic = 10000,
    Npc_CartelMemberVest = 10009,
    Vehicle_MilitaryTruck = 11000,
    Vehicle_KeyDrone = 11006,
    WeaponAmmo = 200000,
};
ENUM_NAMES(EBundleId, None, OrvaneEngine, Core, CoreScenesLocal, CoreWeaponsLocal, CoreNpcsLocal, CoreScenes, CoreWeapons, CoreNpcs,
           CoreRemote, Scene_Base, Scene_Armory, Scene_Gameplay, Scene_AfghanistanBase, Scene_SouthAmericaRiverPort, Scene_Base_Core,
           Scene_Armory_Core, Scene_Gameplay_Core, Npc_AirportBasic, Npc_CartelMemberVest, Vehicle_MilitaryTruck, Vehicle_KeyDrone,
           WeaponAmmo)

/// The first weapon bundle; each weapon's is this plus its weapon id.
constexpr std::int32_t FirstWeaponBundleId = 100000;

/// What a bundle holds, for the bundle order.
enum class EAssetBundleFlag : int
{
    None = 0,
    Scene = 1,
    Weapon = 2,
    Npc = 4,
};

/// Who asked for a download, for analytics.
enum class EBundleDownloadSource : int
{
    None = 0,
    GameMode = 1,
    Armory = 2,
    Background = 3,
};
ENUM_NAMES(EBundleDownloadSource, None, GameMode, Armory, Background)

} // namespace Morvik
