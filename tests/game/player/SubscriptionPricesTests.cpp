/*
 * Tests where a subscription's price texts come from: a remote variant picks the store product,
 * the store's metadata gives the full price, and introductory terms add a first price that may be
 * free. Apple and Android terms arrive in different JSON shapes and are read by separate static
 * functions. Terms that are empty, are not a JSON object or hold a number where text is expected
 * must give a plain price without throwing.
 */
#include "game/player/purchases/SubscriptionPrices.h"

#include "engine/logging/OrvaneException.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/store/InAppPrices.h"
#include "services/purchasing/Purchasing.h"
#include "game/player/offers/SimpleOffer.h"
#include "support/game/PlayerWorld.h"
#include "support/services/InstantPurchasing.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

// Wraps a price in an otherwise bare offer, because GetSubscriptionPrice takes an offer and the
// tests vary nothing but its price.
std::shared_ptr<CSimpleOffer> OfferPricedWith(std::shared_ptr<IValueEntity> price)
{
    return std::make_shared<CSimpleOffer>("offer", std::move(price), nullptr, IOffer::CRewards{}, std::nullopt, std::nullopt, false,
                                          "offer", "", nullptr, std::vector<EOfferTag>{});
}

} // namespace

TEST(CSubscriptionPricesTest, TheRemoteVariantPicksTheProductAndTheStoreGivesItsPrice)
{
    CPlayerWorld world;
    const CInAppPrices inAppPrices;
    TestSupport::CInstantPurchasing purchasing;
    // Made once, before the overrides change. The later calls must follow the new values, so the
    // variant has to be read at each call and not kept from construction.
    const CSubscriptionPrices prices(inAppPrices, world.Remote, purchasing);
    EXPECT_EQ(prices.GetSubscriptionStoreId(ESubscription::Premium), "qvn.premiumsubscription_launchcheaper") << "the default variant is 2";
    world.Remote.Overrides[ERemoteConfigKey::SubscriptionPremiumVariant] = "3";
    EXPECT_EQ(prices.GetSubscriptionStoreId(ESubscription::Premium), "qvn.premiumsubscription_trial");

    const CSubscriptionPrice price =
        prices.GetSubscriptionPrice(*OfferPricedWith(std::make_shared<CSubscriptionValueEntity>(ESubscription::Premium)));
    EXPECT_EQ(price.FullPrice, purchasing.GetProductMetadata("qvn.premiumsubscription_trial").LocalizedPriceString);
    EXPECT_FALSE(price.HasInitialPrice) << "the store's data has no introductory terms";
    EXPECT_FALSE(price.InitialPrice);
    // The offer's price has to be a subscription entity. Another kind of price throws instead of
    // giving an empty result.
    EXPECT_THROW(prices.GetSubscriptionPrice(*OfferPricedWith(CConsumableValueEntity::SoftCurrency(5))), std::bad_cast);
    // Variant 0 has no product. The call throws and does not fall back to the default variant.
    world.Remote.Overrides[ERemoteConfigKey::SubscriptionPremiumVariant] = "0";
    EXPECT_ANY_THROW(prices.GetSubscriptionStoreId(ESubscription::Premium));
}

TEST(CSubscriptionPricesTest, AnAppleIntroductoryOfferGivesTheFirstPriceAndWhetherItIsFree)
{
    using CInfo = CSubscriptionPrices::CIntroductoryPriceInfo;
    // A price of "0" alone is enough for a free trial; no locale, period or unit is needed.
    const CSubscriptionPrice trial = CSubscriptionPrices::GetApplePrice(CInfo::FromJson(R"({"introductoryPrice":"0"})"), "6.99$");
    EXPECT_TRUE(trial.HasInitialPrice);
    EXPECT_TRUE(trial.InitialsFree);
    EXPECT_EQ(trial.FullPrice, "6.99$");

    // The first price is the price text joined to the locale without a space: "1.99" and "USD"
    // give "1.99USD".
    const CInfo cheaper = CInfo::FromJson(
        R"({"introductoryPrice":"1.99","introductoryPriceLocale":"USD","introductoryPriceNumberOfPeriods":"1","numberOfUnits":"1","unit":"MONTH"})");
    EXPECT_EQ(cheaper.unit, "MONTH");
    const CSubscriptionPrice first = CSubscriptionPrices::GetApplePrice(cheaper, "4.99$");
    EXPECT_TRUE(first.HasInitialPrice);
    EXPECT_FALSE(first.InitialsFree);
    EXPECT_EQ(first.InitialPrice.value_or(""), "1.99USD");

    // The last case holds numbers where the two objects above hold strings. It must count as no
    // offer, and not as a free one because its price is 0.
    for (const char* none : {"{}", "", "not json", "[1]", R"({"introductoryPrice":0,"introductoryPriceNumberOfPeriods":1})"})
    {
        const CSubscriptionPrice plain = CSubscriptionPrices::GetApplePrice(CInfo::FromJson(none), "4.99$");
        EXPECT_FALSE(plain.HasInitialPrice) << none;
        EXPECT_FALSE(plain.InitialsFree) << none;
    }
}

TEST(CSubscriptionPricesTest, WithoutAStoreEachVariantHasItsFixedTexts)
{
    const CSubscriptionPrice trial = CSubscriptionPrices::GetEditorPrice(ESubscripionVariant::VariantC);
    EXPECT_TRUE(trial.HasInitialPrice);
    EXPECT_TRUE(trial.InitialsFree);
    EXPECT_EQ(trial.InitialPrice.value_or(""), "0$");
    EXPECT_EQ(trial.FullPrice, "6.99$");
    EXPECT_EQ(CSubscriptionPrices::GetEditorPrice(ESubscripionVariant::VariantD).InitialPrice.value_or(""), "0.99$");
    // None has no fixed texts, so it throws rather than returning an empty price.
    EXPECT_THROW(CSubscriptionPrices::GetEditorPrice(ESubscripionVariant::None), OrvaneEngine::COrvaneException);
}

TEST(CSubscriptionPricesTest, AndroidTermsGiveATrialOrAnIntroductoryFirstPrice)
{
    struct SCase
    {
        std::string Terms;
        bool HasInitialPrice;
        bool InitialsFree;
        std::optional<std::string> InitialPrice;
    };
    // The first case has a free trial period and is free; the second has a price and a cycle
    // count, so its first price is paid. The other four have no usable terms and leave
    // InitialPrice empty. The price text is passed on as the store wrote it, so "$2.99" stays
    // "$2.99".
    for (const auto& c : std::vector<SCase>{
             {R"({"BillingPeriod":"P1M","FreeTrialPeriod":"P3D","IntroductoryPrice":"$0.00"})", true, true, "$0.00"},
             {R"({"BillingPeriod":"P1M","IntroductoryPrice":"$2.99","IntroductoryPriceCycles":1})", true, false, "$2.99"},
             {R"({"BillingPeriod":"P1M"})", false, false, std::nullopt},
             {"", false, false, std::nullopt},
             {"[1]", false, false, std::nullopt},
             {R"({"IntroductoryPrice": 5})", false, false, std::nullopt},
         })
    {
        const CSubscriptionPrice price = CSubscriptionPrices::GetAndroidPrice(c.Terms, "$6.99");
        EXPECT_EQ(price.HasInitialPrice, c.HasInitialPrice) << c.Terms;
        EXPECT_EQ(price.InitialsFree, c.InitialsFree) << c.Terms;
        EXPECT_EQ(price.InitialPrice, c.InitialPrice) << c.Terms;
        EXPECT_EQ(price.FullPrice, "$6.99");
    }
}
