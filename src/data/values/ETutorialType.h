/*
 * Numbers the tutorials from 0 to 18 without gaps and lists the same enumerators again for name
 * lookup.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A tutorial the player completes once or more.
enum class ETutorialType : int
{
    // Zero means no tutorial, which is also what a value-initialised variable holds.
    None = 0,
    TutorialMission = 1,
    MainMenuPlayMission = 2,
    WeaponUpgrade = 3,
    DefendMission = 4,
    HeadshotEvent = 5,
    Contracts = 6,
    Duel = 7,
    League = 8,
    OneFingerRecommended = 9,
    LiveEventTutorial = 10,
    Perks = 11,
    ExplosiveBarrel = 12,
    HelicopterDriver = 13,
    TankExplosive = 14,
    BlacklistEvent = 15,
    CrossPromoUnlock = 16,
    SideJob = 17,
    Diorama = 18,
};
// Here index and value agree, as the numbers have no gaps; a tutorial added as 19 goes at the end
// of both lists.
ENUM_NAMES(ETutorialType, None, TutorialMission, MainMenuPlayMission, WeaponUpgrade, DefendMission, HeadshotEvent, Contracts, Duel, League,
           OneFingerRecommended, LiveEventTutorial, Perks, ExplosiveBarrel, HelicopterDriver, TankExplosive, BlacklistEvent,
           CrossPromoUnlock, SideJob, Diorama)

} // namespace ServerData
