/*
 * Checks the lines sent when an in-app purchase is started or completed. The store fake quotes
 * 4.99 and the price tables 9.99, so the price in a line tells which of the two it was taken from.
 * The tests send the purchase signals on the bus themselves, and no purchase runs through the
 * store. The offer in a line is found by the guid in the purchase's metadata or, where the signal
 * has none, through the subscription that was bought.
 */
#include "game/analytics/reporters/InAppAnalytics.h"

#include "engine/prices/PricesParser.h"
#include "engine/services/PlayerPrefs.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/Purchasing.h"
#include "game/player/offers/UserOffers.h"
#include "support/FakeAnalytics.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Morvik;
using namespace ServerData;
using Tessaro::CPurchaseMetadata;
using PEntityDto = std::shared_ptr<IValueEntityDto>;

/// A store that shows every price in dollars, with the symbol, as a phone does.
class CDollarStore final : public Tessaro::IPurchasing
{
public:
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    bool PurchaseIsRunning() const override { return false; }
    // Does nothing, since the tests send the signals of a purchase by hand.
    void PurchaseProduct(const std::string&, const Tessaro::IPurchaseMetaData&) override {}
    // The price comes as text with its symbol while the expected lines hold a bare 4.99, so the
    // reporter has to get the number out of "$4.99".
    Tessaro::SProductMetadata GetProductMetadata(const std::string&) const override { return {"$4.99", "USD"}; }
    std::string GetIntroductoryPrice(const std::string&) const override { return {}; }
    void ConfirmGranted(const std::string&) override {}
};

/// Price tables in which everything costs 9.99 dollars.
class CFlatPrices final : public OrvaneEngine::IPricesParser
{
public:
    // Differs from the store's 4.99 on purpose of the check: a line with 9.99 can only have its
    // price from these tables.
    float TryGetPriceOrLogError(std::string_view, OrvaneEngine::ECurrencyType) override { return 9.99f; }
    float TryGetPriceOrDefault(std::string_view, OrvaneEngine::ECurrencyType) override { return 9.99f; }
    std::optional<OrvaneEngine::ECurrencyType> CurrencyOfCountry(std::string_view) const override
    {
        return OrvaneEngine::ECurrencyType::USD;
    }
    std::string TitleOf(std::string_view) const override { return {}; }
};

// Builds an offer whose analytics id is derived from its guid, so "pack" is reported as
// "Analytics-pack". The price passed in decides whether it is sold for real money or as a
// subscription; the other values are the same for both offers.
std::shared_ptr<IClientOfferDto> ServedOffer(const std::string& guid, PEntityDto price)
{
    const auto visual = std::make_shared<CStandardOfferVisualDto>(nullptr, "#000000", nullptr, std::nullopt, EOfferRibbonType::None);
    const std::vector<PEntityDto> rewards{std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 50)};
    return std::make_shared<CDynamicOfferDto>(guid, std::move(price), nullptr, rewards, "Analytics-" + guid, "Ends in",
                                              EOfferPlacement::All, ETrayIcon::None, 0, std::nullopt, std::nullopt, std::nullopt, false,
                                              std::nullopt, visual, std::vector<EOfferTag>{}, std::nullopt);
}

class CInAppAnalyticsTest : public testing::Test
{
protected:
    CInAppAnalyticsTest()
    {
        // Store is declared before World and so outlives the container it is bound in.
        World.Container.Bind<Tessaro::IPurchasing>().FromInstance(Store);
        World.Start();
        // One offer is priced by a price point and the other by a subscription, which gives the
        // two tests their two ways of finding an offer.
        std::vector<std::shared_ptr<IClientOfferDto>> served{
            ServedOffer("pack", std::make_shared<CRealMoneyValueEntityDto>(EInAppPrice::Usd5)),
            ServedOffer("premium", std::make_shared<CSubscriptionValueEntityDto>(ESubscription::Premium))};
        Offers().ServerSetup(COffersDto(std::move(served), {}, std::nullopt), true);
        // Comes last, when the world has started and the offers are served.
        Reporter.Initialize();
    }

    CUserOffers& Offers() { return World.Get<CUserOffers>(); }
    // Takes the id from the world's price table, so the tests name a price point and never a raw
    // product id.
    const std::string& ProductOf(EInAppPrice price) { return World.Get<CBaseInAppPrices>().GetStoreId(price); }

    CDollarStore Store;
    CFlatPrices Prices;
    MorvikTest::CPlayerWorld World;
    TestSupport::CFakeAnalytics Analytics;
    // This initializer runs before the constructor's body, so the reporter gets its price table
    // and offers before the store is bound and the world started. It is the later Initialize that
    // sets it to work.
    CInAppAnalytics Reporter{World.Get<CBaseInAppPrices>(), Prices, Store, World.Get<CUserOffers>(), Analytics, World.Bus};
};

} // namespace

TEST_F(CInAppAnalyticsTest, AnOfferPurchaseIsReportedWithTheStoresPriceAndItsOfferUnlessRestored)
{
    const auto& product = ProductOf(EInAppPrice::Usd5);
    // The first value is the guid of the served offer, by which the reporter finds
    // "Analytics-pack".
    const CPurchaseMetadata bought("pack", "purchase-1");
    World.Bus.Send(Tessaro::CPurchaseInitiatedSignal(bought, product));
    World.Bus.Send(Tessaro::CPurchaseCompletedSignal(product, bought));
    // The last argument marks the purchase as restored. It adds no line: four signals are sent and
    // three lines expected.
    World.Bus.Send(Tessaro::CPurchaseCompletedSignal(product, bought, true));
    // No offer has this guid. The purchase is still reported with its price, and the id stays
    // empty after the equals sign.
    World.Bus.Send(Tessaro::CPurchaseCompletedSignal(product, CPurchaseMetadata("an-offer-gone", "purchase-2")));
    EXPECT_EQ(Analytics.EventLines(), (std::vector<std::string>{
                                          "InAppPurchaseInitiated CurrencyCode=USD ProductPrice=4.99 AnalyticsId=Analytics-pack",
                                          "InAppPurchaseCompleted CurrencyCode=USD ProductPrice=4.99 AnalyticsId=Analytics-pack",
                                          "InAppPurchaseCompleted CurrencyCode=USD ProductPrice=4.99 AnalyticsId=",
                                      }));
}

TEST_F(CInAppAnalyticsTest, ASubscriptionReportsTheRevenueOfItsPricePointAndTheOfferItIsThePriceOf)
{
    // Without metadata there is no guid to go by. The product has to lead to the subscription and
    // from there to the offer priced with it, and the revenue is the table's 9.99, not the store's
    // 4.99.
    World.Bus.Send(Tessaro::CPurchaseCompletedSignal(ProductOf(EInAppPrice::PremiumSubscriptionA)));
    EXPECT_EQ(Analytics.EventLines(),
              std::vector<std::string>{"InAppPurchaseCompleted CurrencyCode=USD ProductPrice=9.99 AnalyticsId=Analytics-premium"});
}
