/*
 * Compares the product lists built from the real in-app price table: every priced product is sold,
 * and the simple products are exactly those the verifier calls subscriptions.
 */
#include "data/values/store/InAppPrices.h"
#include "services/purchasing/PurchasingProductsProvider.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tessaro;

TEST(PurchasingProducts, TheSimpleProductsAreExactlyTheSubscriptionsAndAllAreSold)
{
    const ServerData::CInAppPrices prices;
    const CPurchasingProductsProvider products(prices);
    const CProductSubscriptionVerifier verifier(prices);
    // An empty list would let the comparison below pass without a single subscription being found.
    ASSERT_FALSE(products.SimpleProductIds().empty());
    EXPECT_EQ(products.ProductIds().size(), prices.AllPrices().size());
    for (const auto& id : products.ProductIds())
    {
        const bool simple = std::ranges::find(products.SimpleProductIds(), id) != products.SimpleProductIds().end();
        EXPECT_EQ(simple, verifier.IsSubscription(id)) << id;
    }
    // An id outside the price table throws, so a mistyped product is not taken for an ordinary
    // one.
    EXPECT_THROW((void)verifier.IsSubscription("com.morvik.unknown"), std::runtime_error);
}
