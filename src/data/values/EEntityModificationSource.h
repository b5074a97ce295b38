/*
 * Numbers the origins of entity changes and lists the same enumerators again for name lookup.
 * Because the source travels to the server with a change, the numbers act as a shared vocabulary:
 * giving an old number to another source would alter the meaning of changes already recorded. The
 * sequence has gaps at 19 and 34 and ends in one value far away from the rest.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// Where a gain, spend or change of a value entity came from; recorded with every change and sent to the server.
enum class EEntityModificationSource : int
{
    None = 0,
    Generated = 1,
    StartLevel = 2,
    ReplayLevel = 3,
    MissionReward = 4,
    MissionRewardBonus = 5,
    EnergyRefill = 6,
    NotEnoughCurrency = 7,
    OfferReward = 8,
    Shop = 9,
    WeaponUpgrade = 10,
    WeaponReady = 11,
    PlayWeakened = 12,
    WeaponPurchase = 13,
    SignInGoogle = 14,
    Subscription = 15,
    HeadshotEventSkipQueue = 16,
    HeadshotEventPrizeMenu = 17,
    NotEnoughEnergy = 18,
    // Follows 18 directly, so the explicit 20 is what keeps 19 empty.
    DailyReward = 20,
    DuelMatchmaking = 21,
    HeadshotEventPersonalReward = 22,
    SkipIts = 23,
    TreasureJourney = 24,
    SupplyDropOffer = 25,
    BankBundleOffer = 26,
    FreeLuckyWheelBonus = 27,
    LiveEventProgressReward = 28,
    Contracts = 29,
    Survey = 30,
    LeaguePromotedMenu = 31,
    PremiumLuckyWheelBonus = 32,
    MissionExtraRewards = 33,
    // The explicit 35 likewise leaves 34 empty after MissionExtraRewards.
    HcForAd = 35,
    CrossPromo = 36,
    OfflineMode = 37,
    LiveEventPointsReset = 38,
    ChestRoom = 39,
    PurchaseRecovery = 40,
    SideJob = 41,
    Diorama = 42,
    // The largest 32-bit int, which leaves 43 and up free for further sources. An enumerator
    // placed after it needs its own explicit number, since counting on from here would not fit in
    // an int.
    Test = 2147483647,
};
// Holds every enumerator above by name, Test included; a source added to the enum has to be added
// here as well.
ENUM_NAMES(EEntityModificationSource, None, Generated, StartLevel, ReplayLevel, MissionReward, MissionRewardBonus, EnergyRefill,
           NotEnoughCurrency, OfferReward, Shop, WeaponUpgrade, WeaponReady, PlayWeakened, WeaponPurchase, SignInGoogle, Subscription,
           HeadshotEventSkipQueue, HeadshotEventPrizeMenu, NotEnoughEnergy, DailyReward, DuelMatchmaking, HeadshotEventPersonalReward,
           SkipIts, TreasureJourney, SupplyDropOffer, BankBundleOffer, FreeLuckyWheelBonus, LiveEventProgressReward, Contracts, Survey,
           LeaguePromotedMenu, PremiumLuckyWheelBonus, MissionExtraRewards, HcForAd, CrossPromo, OfflineMode, LiveEventPointsReset,
           ChestRoom, PurchaseRecovery, SideJob, Diorama, Test)

} // namespace ServerData
