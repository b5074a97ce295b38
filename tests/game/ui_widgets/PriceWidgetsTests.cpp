/*
 * Tests the two widgets that set an offer's price against a higher, crossed-out one: the fake
 * price text and the ribbon with its percentage. They draw on different sources: the text comes
 * from the store as it stands, while the percentage is worked out from dollar prices that the
 * fixture puts in a table. Offers and prices are made by small helpers, and each widget is built
 * from a short layout with its label in a child named Text. The arithmetic of the percentage is
 * also checked by itself, without a widget.
 */
#include "platform/core/lifetime/Errors.h"
#include "platform/scene/Object.h"
#include "engine/prices/PricesParser.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/store/InAppPrices.h"
#include "game/player/offers/SimpleOffer.h"
#include "game/ui/store/FakePriceOfferContent.h"
#include "game/ui/store/OfferExtraRibbon.h"
#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace WidgetsTests
{
namespace
{

using ServerData::EInAppPrice;
using PPrice = std::shared_ptr<ServerData::IValueEntity>;

/// Dollar prices by product, nothing for a product it does not know.
class CDollarPrices final : public OrvaneEngine::IPricesParser
{
public:
    float TryGetPriceOrLogError(std::string_view productId, OrvaneEngine::ECurrencyType currency) override
    {
        return TryGetPriceOrDefault(productId, currency);
    }
    // The currency plays no part. An unknown product gives 0, which the ribbon then treats as
    // having no price. The key is copied into a string because this map cannot be searched by
    // string_view.
    float TryGetPriceOrDefault(std::string_view productId, OrvaneEngine::ECurrencyType) override
    {
        const auto found = Prices.find(std::string(productId));
        return found == Prices.end() ? 0.0f : found->second;
    }
    std::optional<OrvaneEngine::ECurrencyType> CurrencyOfCountry(std::string_view) const override { return std::nullopt; }
    std::string TitleOf(std::string_view) const override { return {}; }

    std::map<std::string, float> Prices;
};

PPrice Money(EInAppPrice price)
{
    return ServerData::CRealMoneyValueEntity::CreateNew(price);
}

// A null fakePrice makes an offer without one.
std::shared_ptr<IOffer> Offer(PPrice price, PPrice fakePrice, std::vector<ServerData::EOfferTag> tags = {})
{
    return std::make_shared<CSimpleOffer>("offer", std::move(price), std::move(fakePrice), IOffer::CRewards{}, std::nullopt, std::nullopt,
                                          false, "Offer", "", nullptr, std::move(tags));
}

/// The two price widgets on their own, the store's prices known in dollars for three tiers.
class CPriceWidgetsTest : public CWidgetTest
{
protected:
    CPriceWidgetsTest()
    {
        // The table is keyed by store id, the form in which the parser is asked. Usd5 and Usd10
        // get a price here; other tiers, such as Usd2, come out as 0.
        const ServerData::CInAppPrices prices;
        Dollars.Prices[prices.GetStoreId(EInAppPrice::Usd5)] = 4.99f;
        Dollars.Prices[prices.GetStoreId(EInAppPrice::Usd10)] = 9.99f;
        Container.Bind<OrvaneEngine::IPricesParser>().FromInstance(Dollars);
    }

    CFakePriceOfferContent& MakeFakePrice()
    {
        return Make(R"(name: FakePrice
components:
  - {type: CRectTransform}
  - {type: CCanvasGroup}
  - {type: CFakePriceOfferContent, fields: {fakePriceText: "Text#CUiComponentText"}}
children:
  - name: Text
    components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]
)")
            .RequireComponent<CFakePriceOfferContent>();
    }
    COfferExtraRibbon& MakeRibbon()
    {
        return Make(R"(name: Extra
components:
  - {type: CRectTransform}
  - {type: CCanvasGroup}
  - {type: COfferExtraRibbon, fields: {content: ".#CCanvasGroup", extraValueText: "Text#CUiComponentText"}}
children:
  - name: Text
    components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]
)")
            .RequireComponent<COfferExtraRibbon>();
    }
    // Works for both widgets because both layouts name their label child "Text".
    static OrvaneEngine::CUiComponentText& TextOf(Platform::CComponent& widget)
    {
        return widget.Object().FindPath("Text")->RequireComponent<OrvaneEngine::CUiComponentText>();
    }

    CDollarPrices Dollars;
};

TEST_F(CPriceWidgetsTest, TheFakePriceShowsOnlyForAnotherTierInTheStoresTextAndKeepsItWhileAPurchaseRuns)
{
    auto& fake = MakeFakePrice();
    // There is nothing to compare with when the fake price is null, and a fake price of the same
    // tier would promise no saving, so the panel hides in both cases.
    fake.Setup(Money(EInAppPrice::Usd5), nullptr);
    EXPECT_FALSE(fake.IsVisible());
    fake.Setup(Money(EInAppPrice::Usd5), Money(EInAppPrice::Usd5));
    EXPECT_FALSE(fake.IsVisible());
    // The same panel then set up for an offer with a fake price shows it.
    fake.Setup(Money(EInAppPrice::Usd5), Money(EInAppPrice::Usd10));
    EXPECT_TRUE(fake.IsVisible());
    EXPECT_EQ(TextOf(fake).Text(), "4,99 €") << "the store's text as it stands, its currency in it";

    // A marker text shows whether Setup writes the label. While a purchase runs, the panel still
    // appears for a different tier, but the text is left as it was.
    TextOf(fake).SetValue("earlier");
    Store.Running = true;
    fake.Setup(Money(EInAppPrice::Usd2), Money(EInAppPrice::Usd20));
    EXPECT_TRUE(fake.IsVisible());
    EXPECT_EQ(TextOf(fake).Text(), "earlier");

    // The price has to be in real money; an amount of in-game currency fails the cast and is not
    // quietly hidden.
    EXPECT_THROW(
        fake.Setup(ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::HardCurrency, 5), Money(EInAppPrice::Usd5)),
        Platform::CCastError);
}

TEST_F(CPriceWidgetsTest, TheRibbonSaysHowMuchMoreTheFakePriceIsAndNothingForNoAdsOrAnUnknownPrice)
{
    auto& ribbon = MakeRibbon();
    // 9.99 / 4.99 is about 2.002, shown as the whole percentage 200.
    ribbon.Refresh(Offer(Money(EInAppPrice::Usd5), Money(EInAppPrice::Usd10)));
    EXPECT_TRUE(ribbon.IsShown());
    EXPECT_EQ(TextOf(ribbon).Text(), "200%");

    // The prices are the same as above, so the tag alone is what hides the ribbon.
    ribbon.Refresh(Offer(Money(EInAppPrice::Usd5), Money(EInAppPrice::Usd10), {ServerData::EOfferTag::NoAdsPack}));
    EXPECT_FALSE(ribbon.IsShown());
    ribbon.Refresh(Offer(Money(EInAppPrice::Usd5), nullptr));
    EXPECT_FALSE(ribbon.IsShown());
    // A price the dollar table does not know gives no share.
    ribbon.Refresh(Offer(Money(EInAppPrice::Usd2), Money(EInAppPrice::Usd10)));
    EXPECT_FALSE(ribbon.IsShown());
}

// The share is cut down and not rounded: 4.99 / 9.99 is 49.95 percent and gives 49. A fake price
// of 0 is a real result of 0, so a missing price needs a value of its own, the smallest int, which
// no proper share can reach. It is returned even when both prices are 0.
TEST(COfferExtraRibbonShareTest, TheFakePriceIsAWholeShareOfThePriceAndNothingWithoutAPrice)
{
    struct SCase
    {
        float Price, FakePrice;
        int Expected;
    };
    for (const SCase& c : {SCase{4.99f, 9.99f, 200}, SCase{9.99f, 4.99f, 49}, SCase{1.99f, 1.99f, 100}, SCase{19.99f, 0.0f, 0},
                           SCase{0.0f, 9.99f, std::numeric_limits<int>::min()}, SCase{0.0f, 0.0f, std::numeric_limits<int>::min()}})
    {
        EXPECT_EQ(COfferExtraRibbon::ExtraPercent(c.Price, c.FakePrice), c.Expected) << c.Price << " against " << c.FakePrice;
    }
}

} // namespace
} // namespace WidgetsTests
