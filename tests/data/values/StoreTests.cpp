/*
 * Pins the store data: price points against store product ids, subscriptions against price points,
 * and the fixed rewards for ads and bubble offers. The lookups are checked in both directions, and
 * failed ones by their full error text, so rewording a message breaks these tests. The reward test
 * checks object identity as well as contents.
 */
#include "data/values/store/AdsConfig.h"
#include "data/values/store/BubbleOfferConfig.h"
#include "data/values/store/InAppPrices.h"
#include "data/values/store/Subscriptions.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

TEST(InAppPrices, MapPricePointsToStoreProductsAndBack)
{
    CInAppPrices prices;
    // The pack number does not follow from the dollar amount: Usd12 is pack 11, Usd17 is pack 15
    // and Usd200 is pack 31. The pairs therefore have to be listed, not computed.
    const std::vector<std::pair<EInAppPrice, std::string>> cases = {
        {EInAppPrice::Usd1, "telvar.specialpack1"},    {EInAppPrice::Usd10, "telvar.specialpack10"},
        {EInAppPrice::Usd12, "telvar.specialpack11"},  {EInAppPrice::Usd17, "telvar.specialpack15"},
        {EInAppPrice::Usd200, "telvar.specialpack31"}, {EInAppPrice::PremiumSubscriptionB, "qvn.premiumsubscription_launchcheaper"},
    };
    for (const auto& [price, storeId] : cases)
    {
        EXPECT_EQ(prices.GetStoreId(price), storeId);
        EXPECT_EQ(prices.GetPriceId(storeId), price);
    }
    const auto all = prices.AllPrices();
    // Stops the test on a wrong size, so that the indexes below stay within the vector. The order
    // matters too: pack 31 sits at index 30, directly before the first subscription, and index 34
    // is the last entry.
    ASSERT_EQ(all.size(), 35u);
    EXPECT_EQ(all[30], "telvar.specialpack31");
    EXPECT_EQ(all[31], "qvn.premiumsubscription_default");
    EXPECT_EQ(all[34], "qvn.premiumsubscription_cheaper");
}

TEST(InAppPrices, UnknownPricesAndIdsThrow)
{
    CInAppPrices prices;
    EXPECT_EQ(TestSupport::ErrorOf<std::runtime_error>([&] { prices.GetStoreId(EInAppPrice::None); }), "Price not found for None");
    // This is a valid id in capitals, so the lookup has to be case-sensitive, and the message
    // repeats the id as it was given.
    EXPECT_EQ(TestSupport::ErrorOf<std::runtime_error>([&] { prices.GetPriceId("TELVAR.SPECIALPACK11"); }),
              "Price not found for storeId: TELVAR.SPECIALPACK11");
    EXPECT_EQ(TestSupport::ErrorOf<std::runtime_error>([&] { prices.GetPriceId(""); }), "Price not found for storeId: ");
}

TEST(Subscriptions, LookUpsByVariantAndPrice)
{
    CSubscriptions subscriptions;
    EXPECT_EQ(subscriptions.GetSubscriptionPrice(ESubscription::Premium, ESubscripionVariant::VariantC), EInAppPrice::PremiumSubscriptionC);
    EXPECT_EQ(TestSupport::ErrorOf<std::runtime_error>(
                  [&] { subscriptions.GetSubscriptionPrice(ESubscription::Premium, ESubscripionVariant::None); }),
              "Subscription not found for subscription: Premium, variant: None");
    EXPECT_EQ(subscriptions.GetSubscription(EInAppPrice::PremiumSubscriptionD),
              std::make_pair(ESubscription::Premium, ESubscripionVariant::VariantD));
    // The message carries the enum name of the price that was asked for.
    EXPECT_EQ(TestSupport::ErrorOf<std::runtime_error>([&] { subscriptions.GetSubscription(EInAppPrice::Usd5); }),
              "Subscription not found for storeId: Usd5");
    // The same price that makes GetSubscription throw just gives false here, so this is the call
    // to use when a price may not be a subscription.
    EXPECT_FALSE(subscriptions.IsSubscription(EInAppPrice::Usd5));
    EXPECT_TRUE(subscriptions.IsSubscription(EInAppPrice::PremiumSubscriptionD));
    EXPECT_EQ(subscriptions.AllPrices(), (std::vector{EInAppPrice::PremiumSubscriptionA, EInAppPrice::PremiumSubscriptionB,
                                                      EInAppPrice::PremiumSubscriptionC, EInAppPrice::PremiumSubscriptionD}));
}

TEST(MonetisationConstants, RewardsAreMadeOnce)
{
    // Compares the returned pointers, not the contents: a new object per call would fail. Callers
    // therefore share one reward, and a change made through one pointer would show through the
    // others.
    EXPECT_EQ(CAdsConfig::BonusEnergyForAd(), CAdsConfig::BonusEnergyForAd());
    EXPECT_EQ(CAdsConfig::BonusEnergyForAd()->Id(), EValueEntity::Energy);
    EXPECT_EQ(CAdsConfig::BonusEnergyForAd()->Count(), 1);
    CBubbleOfferConfig bubble;
    EXPECT_EQ(bubble.Reward()->Id(), EValueEntity::HardCurrency);
    EXPECT_EQ(bubble.Reward()->Count(), 5);
}

} // namespace
