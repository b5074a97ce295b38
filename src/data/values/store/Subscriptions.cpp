/*
 * Registers the four variants of the premium subscription with the base class during construction,
 * one price point for each. The pairing is one to one, so GetSubscription and GetSubscriptionPrice
 * undo each other: VariantC gives PremiumSubscriptionC and back.
 */
#include "data/values/store/Subscriptions.h"

#include <array>

namespace ServerData
{

CSubscriptions::CSubscriptions()
{
    // clang-format off
    constexpr std::array<SSubscriptionPrice, 4> prices = {{
        {ESubscription::Premium, ESubscripionVariant::VariantA, EInAppPrice::PremiumSubscriptionA},
        {ESubscription::Premium, ESubscripionVariant::VariantB, EInAppPrice::PremiumSubscriptionB},
        {ESubscription::Premium, ESubscripionVariant::VariantC, EInAppPrice::PremiumSubscriptionC},
        {ESubscription::Premium, ESubscripionVariant::VariantD, EInAppPrice::PremiumSubscriptionD},
    }};
    // clang-format on
    for (const auto& price : prices)
    {
        AddPrice(price.SubscriptionId, price.Variant, price.InAppPrice);
    }
}

} // namespace ServerData
