/*
 * Gives each advertisement placement a fixed number and lists the same enumerators again for name
 * lookup. The numbers are written out, so the order of the lines carries no meaning, but the
 * number of an existing placement should stay as it is wherever it has been kept as an int.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// Where an advertisement is watched (there is no value 1).
enum class EAdPlacement : int
{
    None = 0,
    // The explicit 2 keeps the gap after None; without it this would become 1.
    MissionStart = 2,
    MissionRewardBonus = 3,
    MissionEnd = 4,
    RefillEnergySmall = 5,
    NotEnoughCurrencyMenu = 6,
    ContractsBonusReward = 7,
    ShopFreeSoftCurrency = 8,
    LuckyWheel = 9,
    DuelEnd = 10,
    ShopFreeHcCurrency = 11,
    TreasureJourney = 12,
    SkipItsPack = 13,
    MissionResultMultiplier = 14,
    SupplyDropOffer = 15,
    HeadshotEventQueueSkip = 16,
    TrayHcForAd = 17,
    PerkActivation = 18,
    TryGunForAd = 19,
    ChestRoomKeys = 20,
    SideJobClientsRefresh = 21,
    SideJobMissionStart = 22,
    SideJobMissionRetry = 23,
    SideJobMissionReplay = 24,
    ShopPerkActivation = 25,
};

// Repeats every enumerator in declaration order, so a new placement, from 26 on, has to be entered
// here too. Position is not value: MissionStart is at index 1 but has the value 2.
ENUM_NAMES(EAdPlacement, None, MissionStart, MissionRewardBonus, MissionEnd, RefillEnergySmall, NotEnoughCurrencyMenu, ContractsBonusReward,
           ShopFreeSoftCurrency, LuckyWheel, DuelEnd, ShopFreeHcCurrency, TreasureJourney, SkipItsPack, MissionResultMultiplier,
           SupplyDropOffer, HeadshotEventQueueSkip, TrayHcForAd, PerkActivation, TryGunForAd, ChestRoomKeys, SideJobClientsRefresh,
           SideJobMissionStart, SideJobMissionRetry, SideJobMissionReplay, ShopPerkActivation)

} // namespace ServerData
