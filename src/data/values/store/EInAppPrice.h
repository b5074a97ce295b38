#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A real-money price point; the value of a UsdN point is its price in US dollars. There is no point for 11 or
/// 16 dollars. The PremiumSubscription points are the store prices of the subscription.
enum class EInAppPrice : int
{
    None = 0,
    Usd1 = 1,
    Usd2 = 2,
    Usd3 = 3,
    Usd4 = 4,
    Usd5 = 5,
    Usd6 = 6,
    Usd7 = 7,
    Usd8 = 8,
    Usd9 = 9,
    Usd10 = 10,
    Usd12 = 12,
    Usd13 = 13,
    Usd14 = 14,
    Usd15 = 15,
    Usd17 = 17,
    Usd20 = 20,
    Usd25 = 25,
    Usd30 = 30,
    Usd35 = 35,
    Usd40 = 40,
    Usd45 = 45,
    Usd50 = 50,
    Usd55 = 55,
    Usd60 = 60,
    Usd70 = 70,
    Usd80 = 80,
    Usd100 = 100,
    Usd120 = 120,
    Usd140 = 140,
    Usd160 = 160,
    Usd200 = 200,
    PremiumSubscriptionA = 1000,
    PremiumSubscriptionB = 1001,
    PremiumSubscriptionC = 1002,
    PremiumSubscriptionD = 1003,
};

ENUM_NAMES(EInAppPrice, None, Usd1, Usd2, Usd3, Usd4, Usd5, Usd6, Usd7, Usd8, Usd9, Usd10, Usd12, Usd13, Usd14, Usd15, Usd17, Usd20, Usd25,
           Usd30, Usd35, Usd40, Usd45, Usd50, Usd55, Usd60, Usd70, Usd80, Usd100, Usd120, Usd140, Usd160, Usd200, PremiumSubscriptionA,
           PremiumSubscriptionB, PremiumSubscriptionC, PremiumSubscriptionD)

} // namespace ServerData
