/*
 * Gives the offer tags explicit numbers, so inserting or reordering entries does not shift the
 * others. A number already in use has to stay as it is, or it no longer matches the server.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A tag an offer carries; the server numbers them the same way.
enum class EOfferTag : int
{
    None = 0,
    NoAdsPack = 5,
    SubscriptionOffer = 11,
    TreasureJourney = 12,
    SkipItsPack = 13,
    WeaponOffer = 14,
    BankBundleOffer = 15,
    HcForAdOffer = 16,
    WeaponDragunovGolderOffer = 16,
    WeaponBonesOffer = 17,
    StaticOffer = 10000,
    AbTestVariant0 = 20000,
    AbTestVariant1 = 20001,
    AbTestVariant2 = 20002,
    AbTestVariant3 = 20003,
};
// A new tag has to be listed here too, as the macro receives just these names.
ENUM_NAMES(EOfferTag, None, NoAdsPack, SubscriptionOffer, TreasureJourney, SkipItsPack, WeaponOffer, BankBundleOffer, HcForAdOffer,
           WeaponDragunovGolderOffer, WeaponBonesOffer, StaticOffer, AbTestVariant0, AbTestVariant1, AbTestVariant2, AbTestVariant3)

} // namespace ServerData
