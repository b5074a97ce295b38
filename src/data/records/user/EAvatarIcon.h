/*
 * Fixes the number and the name of each avatar a player can have.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// The player's avatar: one of the named pictures, or Custom for a picture of the player's own.
enum class EAvatarIcon : int
{
    None = 0,
    // The named pictures run without a gap from 17 to 39. Since the underlying type is fixed to
    // int, a number outside the list, such as 5, can still be cast to the enum and then matches no
    // enumerator, so a switch needs a path for it.
    BlackListAvatar = 17,
    KeyChestAvatar = 18,
    KeyDroneAvatar = 19,
    VeteranScoutAvatar = 20,
    JungleMorvikAvatar = 21,
    IntelAnalystAvatar = 22,
    CombatDiverAvatar = 23,
    ConvoyGuardAvatar = 24,
    CombatMedicAvatar = 25,
    AirForceColonelAvatar = 26,
    CamelNomadAvatar = 27,
    SnowMorvikAvatar = 28,
    NavyOperatorAvatar = 29,
    SoldierGirlAvatar = 30,
    CheckpointCopAvatar = 31,
    DroneOperatorAvatar = 32,
    TankCommanderAvatar = 33,
    GoatHerderAvatar = 34,
    ArmyGeneralAvatar = 35,
    ParatrooperAvatar = 36,
    ArcticRangerAvatar = 37,
    DesertOperatorAvatar = 38,
    FighterPilotAvatar = 39,
    // Stands far above the pictures, which leaves 40 to 999 free for new ones.
    Custom = 1000,
};
// Repeats all the enumerators by hand; a new avatar must be added both above and here.
ENUM_NAMES(EAvatarIcon, None, BlackListAvatar, KeyChestAvatar, KeyDroneAvatar, VeteranScoutAvatar, JungleMorvikAvatar, IntelAnalystAvatar,
           CombatDiverAvatar, ConvoyGuardAvatar, CombatMedicAvatar, AirForceColonelAvatar, CamelNomadAvatar, SnowMorvikAvatar,
           NavyOperatorAvatar, SoldierGirlAvatar, CheckpointCopAvatar, DroneOperatorAvatar, TankCommanderAvatar, GoatHerderAvatar,
           ArmyGeneralAvatar, ParatrooperAvatar, ArcticRangerAvatar, DesertOperatorAvatar, FighterPilotAvatar, Custom)

} // namespace ServerData
