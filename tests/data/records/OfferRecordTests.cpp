/*
 * Checks the wire form of offers, the records that describe what a player can buy. Two builders
 * make a simple and a dynamic offer for a mixed list, while a fuller test sets each constructor
 * argument of both kinds to a telling value. Each record is compared with literal JSON through
 * ExpectWire, then read back and examined through its getters. Prices, rewards, visuals, titles
 * and backgrounds are held by family pointers, so they carry "$type" and need a dynamic cast after
 * reading. Expected keys follow the order of the wire fields, which is not always that of the
 * constructor arguments.
 */
#include "data/records/offers/OffersDto.h"
#include "RecordTestSupport.h"

using namespace ServerData;
using namespace ServerData::RecordTests;

namespace
{

using POffer = std::shared_ptr<IClientOfferDto>;

// The remaining count is passed in because 0 and "no limit given" differ on the wire: 0 is
// written, an empty optional is not.
std::shared_ptr<CSimpleOfferDto> SimpleOffer(std::optional<int> remaining)
{
    // The null fake price, the empty countdown title and the null visual leave no key behind, so
    // the expected text goes from "Price" straight to "Rewards" and ends with "Tags".
    return std::make_shared<CSimpleOfferDto>(
        "s-1", std::make_shared<CFreeValueEntityDto>(), nullptr,
        std::vector<std::shared_ptr<IValueEntityDto>>{std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 100)},
        "free_cash", "", remaining, 3, true, nullptr, std::vector<EOfferTag>{EOfferTag::StaticOffer});
}

// The counterpart to SimpleOffer: it has a placement, a tray icon, an expiry time and a group, and
// leaves out both buy counts.
std::shared_ptr<CDynamicOfferDto> DynamicOffer()
{
    // The interval of 0 fills an optional, so "PopUpIntervalInMs":0 must appear in the text
    // although a plain 0 would be dropped.
    auto visual = std::make_shared<CStandardOfferVisualDto>(std::make_shared<CStandardOfferTitleDto>("Deal", "deal_key"), "#101010",
                                                            std::make_shared<CImageOfferBackgroundDto>("https://cdn/bg.png"), 0,
                                                            EOfferRibbonType::BestValue);
    // The price tier is given by number and travels as "Price":2. The empty reward list is
    // present, so it is written as [], while the two empty buy counts and the false flag vanish.
    // The last argument, 3,600,000 milliseconds, is one hour.
    return std::make_shared<CDynamicOfferDto>("d-1", std::make_shared<CRealMoneyValueEntityDto>(static_cast<EInAppPrice>(2)), nullptr,
                                              std::vector<std::shared_ptr<IValueEntityDto>>{}, "bundle", "Ends soon", EOfferPlacement::All,
                                              ETrayIcon::BankBundle, 4, 1'700'000'000'000, std::nullopt, std::nullopt, false,
                                              COfferGroupDto("g", 1), visual, std::vector<EOfferTag>{EOfferTag::BankBundleOffer},
                                              3'600'000);
}

TEST(COfferRecordTest, SimpleAndDynamicOffersKeepTheirClassesAndTheirOwnKeys)
{
    // Both kinds share one list, so only "$type" tells the reader which class to make for each
    // item. The two empty optionals keep the group payloads and the treasure journey out of the
    // text.
    COffersDto offers(std::vector<POffer>{SimpleOffer(0), DynamicOffer()}, std::nullopt, std::nullopt);
    const std::string expected =
        "{\"Offers\":[{" + TypeOf("CSimpleOfferDto") + ",\"Guid\":\"s-1\",\"Price\":{" + TypeOf("CFreeValueEntityDto") +
        ",\"Id\":2},\"Rewards\":[{" + TypeOf("CConsumableValueEntityDto") +
        ",\"Id\":1001,\"Count\":100}],\"AnalyticsId\":\"free_cash\",\"RemainingBuyCount\":0,\"MaxBuyCount\":3,\"ShowBuyCount\":true,"
        "\"Tags\":[10000]},{" +
        TypeOf("CDynamicOfferDto") + ",\"Guid\":\"d-1\",\"Price\":{" + TypeOf("CRealMoneyValueEntityDto") +
        ",\"Id\":1,\"Price\":2},\"Rewards\":[],\"AnalyticsId\":\"bundle\",\"CountdownTitle\":\"Ends soon\",\"Placement\":-1,\"TrayIcon\":2,"
        "\"ExpirationTimeInMs\":1700000000000,\"FrontendOrderPriority\":4,\"Group\":{\"GroupId\":\"g\",\"OrderPriority\":1},\"Visual\":{" +
        TypeOf("CStandardOfferVisualDto") + ",\"Title\":{" + TypeOf("CStandardOfferTitleDto") +
        ",\"Title\":\"Deal\",\"LangKey\":\"deal_key\"},\"BackgroundMenuColorHex\":\"#101010\",\"PopUpIntervalInMs\":0,\"Background\":{" +
        TypeOf("CImageOfferBackgroundDto") +
        ",\"Url\":\"https://cdn/bg.png\"},\"RibbonType\":1},\"Tags\":[15],\"FakeTimeDurationInMs\":3600000}]}";
    ExpectWire(offers, expected);

    auto read = ReadWireText<COffersDto>(expected);
    const auto& items = read.Offers().value();
    // The size is asserted, not merely expected, because the next lines index the list.
    ASSERT_EQ(items.size(), 2u);
    auto simple = std::dynamic_pointer_cast<CSimpleOfferDto>(items[0]);
    auto dynamic = std::dynamic_pointer_cast<CDynamicOfferDto>(items[1]);
    ASSERT_NE(simple, nullptr);
    ASSERT_NE(dynamic, nullptr);
    // The pair shows the difference surviving a round trip: a count of 0 is still 0, and a missing
    // one is still missing.
    EXPECT_EQ(simple->RemainingBuyCount(), 0);
    EXPECT_EQ(dynamic->RemainingBuyCount(), std::nullopt);
    // All is -1, which has every bit set, so masking it with a placement gives that placement
    // back. With Shop being 2, -1 & 2 is 2. The test therefore holds only while placements are bit
    // flags.
    EXPECT_EQ(static_cast<int>(dynamic->Placement()) & static_cast<int>(EOfferPlacement::Shop), static_cast<int>(EOfferPlacement::Shop));
    EXPECT_EQ(static_cast<int>(dynamic->Placement()) & static_cast<int>(EOfferPlacement::Popup), static_cast<int>(EOfferPlacement::Popup));
    // The getter returns the family pointer, so the cast checks the class that was made and also
    // gives access to its own members.
    auto visual = std::dynamic_pointer_cast<CStandardOfferVisualDto>(dynamic->Visual());
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->PopUpIntervalInMs(), 0);
    auto background = std::dynamic_pointer_cast<CImageOfferBackgroundDto>(visual->Background());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Url(), "https://cdn/bg.png");
}

// Every member of both kinds set, each value apart from its neighbours: a member read into another, written under
// another key or in another place shows in the text or in the getters.
TEST(COfferRecordTest, EveryMemberOfBothKindsIsWrittenInItsPlaceAndReadBack)
{
    // The real and the fake price share a class and an id and differ only in the count, 40 against
    // 80. Were the two swapped, the counts alone would show it.
    const auto price = std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 40);
    const auto fakePrice = std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 80);
    const std::vector<std::shared_ptr<IValueEntityDto>> rewards{
        std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 100)};
    // The empty language key, the empty menu colour, the missing interval and the ribbon None are
    // all left out, so visualText below holds just the title and the background.
    const auto visual = std::make_shared<CStandardOfferVisualDto>(std::make_shared<CColoredOfferTitleBackgroundDto>("T", "", "#ff0000"), "",
                                                                  std::make_shared<CColoredOfferBackgroundDto>("#00ff00"), std::nullopt,
                                                                  EOfferRibbonType::None);
    // This piece starts with a comma because it follows "Guid" in both kinds of offer. The next
    // piece, visualText, has none, so its users add the comma themselves.
    const std::string entities = ",\"Price\":{" + TypeOf("CConsumableValueEntityDto") + ",\"Id\":1000,\"Count\":40},\"FakePrice\":{" +
                                 TypeOf("CConsumableValueEntityDto") + ",\"Id\":1000,\"Count\":80},\"Rewards\":[{" +
                                 TypeOf("CConsumableValueEntityDto") + ",\"Id\":1001,\"Count\":100}]";
    const std::string visualText = "\"Visual\":{" + TypeOf("CStandardOfferVisualDto") + ",\"Title\":{" +
                                   TypeOf("CColoredOfferTitleBackgroundDto") +
                                   ",\"Title\":\"T\",\"ColorHex\":\"#ff0000\"},\"Background\":{" + TypeOf("CColoredOfferBackgroundDto") +
                                   ",\"HexColor\":\"#00ff00\"}}";

    // Held by the family pointer on purpose: that is what puts "$type" at the root of the text,
    // and the same pointer type is needed to read it back.
    const std::shared_ptr<IClientOfferDto> simple = std::make_shared<CSimpleOfferDto>(
        "s-7", price, fakePrice, rewards, "gold_pile", "Ends soon", 2, 3, true, visual, std::vector<EOfferTag>{EOfferTag::StaticOffer});
    const std::string simpleText = "{" + TypeOf("CSimpleOfferDto") + ",\"Guid\":\"s-7\"" + entities +
                                   ",\"AnalyticsId\":\"gold_pile\",\"CountdownTitle\":\"Ends soon\",\"RemainingBuyCount\":2,"
                                   "\"MaxBuyCount\":3,\"ShowBuyCount\":true," +
                                   visualText + ",\"Tags\":[10000]}";
    ExpectWire(simple, simpleText);

    // The constructor takes the order priority, 6, before the expiry time, but the text has
    // "ExpirationTimeInMs" ahead of "FrontendOrderPriority". The numbers 4, 5, 6 and 7 are all
    // different, so a mix-up between counts, priority and group order shows.
    const std::shared_ptr<IClientOfferDto> dynamic = std::make_shared<CDynamicOfferDto>(
        "d-9", price, fakePrice, rewards, "bank_bundle", "Last hours", EOfferPlacement::Shop, ETrayIcon::Subscription, 6, 1'700'000'000'000,
        4, 5, true, COfferGroupDto("g-2", 7), visual, std::vector<EOfferTag>{EOfferTag::BankBundleOffer}, 3'600'000);
    const std::string dynamicText = "{" + TypeOf("CDynamicOfferDto") + ",\"Guid\":\"d-9\"" + entities +
                                    ",\"AnalyticsId\":\"bank_bundle\",\"CountdownTitle\":\"Last hours\",\"Placement\":2,\"TrayIcon\":4,"
                                    "\"ExpirationTimeInMs\":1700000000000,\"FrontendOrderPriority\":6,\"RemainingBuyCount\":4,"
                                    "\"MaxBuyCount\":5,\"ShowBuyCount\":true,\"Group\":{\"GroupId\":\"g-2\",\"OrderPriority\":7}," +
                                    visualText + ",\"Tags\":[15],\"FakeTimeDurationInMs\":3600000}";
    ExpectWire(dynamic, dynamicText);

    // Each text is read as the base family and then cast. The cast gives null if "$type" led to
    // the wrong class.
    const auto readSimple = std::dynamic_pointer_cast<CSimpleOfferDto>(ReadWireText<std::shared_ptr<IClientOfferDto>>(simpleText));
    const auto readDynamic = std::dynamic_pointer_cast<CDynamicOfferDto>(ReadWireText<std::shared_ptr<IClientOfferDto>>(dynamicText));
    // Both pointers are dereferenced from here on, so the test has to stop if either is null.
    ASSERT_TRUE(readSimple && readDynamic);
    // Comparing as pairs puts neighbouring values of the same type side by side, so an exchange
    // between the two fails even though each value was read.
    EXPECT_EQ(std::pair(readSimple->Guid(), readDynamic->Guid()), std::pair(std::string("s-7"), std::string("d-9")));
    EXPECT_EQ(std::pair(readSimple->AnalyticsId(), readSimple->CountdownTitle()),
              std::pair(std::string("gold_pile"), std::string("Ends soon")));
    EXPECT_EQ(std::pair(readDynamic->AnalyticsId(), readDynamic->CountdownTitle()),
              std::pair(std::string("bank_bundle"), std::string("Last hours")));
    EXPECT_EQ(std::pair(readSimple->RemainingBuyCount(), readSimple->MaxBuyCount()), std::pair(std::optional(2), std::optional(3)));
    EXPECT_EQ(std::pair(readDynamic->RemainingBuyCount(), readDynamic->MaxBuyCount()), std::pair(std::optional(4), std::optional(5)));
    // The casts give both pointers one common type, which the braced list needs for its element
    // type. The loop then checks only what the base interface offers.
    for (const IClientOfferDto* offer :
         {static_cast<const IClientOfferDto*>(readSimple.get()), static_cast<const IClientOfferDto*>(readDynamic.get())})
    {
        // Reading makes new objects, so comparing pointers would fail. The texts are compared
        // instead, and the original is first wrapped in its family pointer so that its text
        // carries "$type" like the other.
        EXPECT_EQ(WriteWireText(offer->Price()), WriteWireText(std::shared_ptr<IValueEntityDto>(price)));
        EXPECT_EQ(WriteWireText(offer->FakePrice()), WriteWireText(std::shared_ptr<IValueEntityDto>(fakePrice)));
        ASSERT_TRUE(offer->Rewards().has_value());
        EXPECT_EQ(offer->Rewards()->size(), 1u);
    }
    // True is the telling value here, as a false flag is left out and would look the same as one
    // that was never written.
    EXPECT_TRUE(readSimple->ShowBuyCount() && readDynamic->ShowBuyCount());
    EXPECT_NE(readSimple->Visual(), nullptr);
    EXPECT_NE(readDynamic->Visual(), nullptr);
    EXPECT_EQ(readDynamic->Placement(), EOfferPlacement::Shop);
    EXPECT_EQ(readDynamic->TrayIcon(), ETrayIcon::Subscription);
    EXPECT_EQ(readDynamic->FrontendOrderPriority(), 6);
    // The time needs more than 32 bits, so this also catches a getter or a field that narrows it.
    EXPECT_EQ(readDynamic->ExpirationTimeInMs(), 1'700'000'000'000);
    EXPECT_EQ(readDynamic->FakeTimeDurationInMs(), 3'600'000);
    // Asserted first, since the group is optional and the next line reaches into it.
    ASSERT_TRUE(readDynamic->Group().has_value());
    EXPECT_EQ(readDynamic->Group()->OrderPriority(), 7);
}

TEST(COfferRecordTest, VisualWithoutIntervalAndColouredParts)
{
    // A visual can stand at the root of a text by itself, provided it is held by its family
    // pointer, which makes the writer add "$type".
    std::shared_ptr<IOfferVisualDto> visual = std::make_shared<CStandardOfferVisualDto>(
        std::make_shared<CColoredOfferTitleBackgroundDto>("T", "", "#ff0000"), "", std::make_shared<CColoredOfferBackgroundDto>("#00ff00"),
        std::nullopt, EOfferRibbonType::None);
    ExpectWire(visual, "{" + TypeOf("CStandardOfferVisualDto") + ",\"Title\":{" + TypeOf("CColoredOfferTitleBackgroundDto") +
                           ",\"Title\":\"T\",\"ColorHex\":\"#ff0000\"},\"Background\":{" + TypeOf("CColoredOfferBackgroundDto") +
                           ",\"HexColor\":\"#00ff00\"}}");
    auto read = std::dynamic_pointer_cast<CStandardOfferVisualDto>(ReadWireText<std::shared_ptr<IOfferVisualDto>>(WriteWireText(visual)));
    // Missing must not turn into 0: the dynamic offer above has an interval of 0, and that one is
    // written.
    EXPECT_FALSE(read->PopUpIntervalInMs().has_value());
    // A title class in the background's place is refused.
    EXPECT_THROW(ReadWireText<std::shared_ptr<IOfferVisualDto>>("{" + TypeOf("CStandardOfferVisualDto") + ",\"Background\":{" +
                                                                TypeOf("CStandardOfferTitleDto") + "}}"),
                 CWireError);
}

TEST(COfferRecordTest, GroupPayloadsAndTreasureJourney)
{
    // The offer list is empty but present, so it is written as []. The null argument of the
    // payload leaves no key, and for "d-2" the false flag is dropped, so a missing "IsPurchased"
    // means not purchased.
    COffersDto offers(std::vector<POffer>{},
                      std::vector<COfferGroupPayloadDto>{COfferGroupPayloadDto(ETrayIcon::NoAds, "g", 99, nullptr, 2)},
                      CTreasureJourneyOffersDto(20'000, true, std::vector<CTreasureJourneyOfferDto>{{"d-1", true}, {"d-2", false}}));
    ExpectWire(offers, R"({"Offers":[],"OfferGroupPayloads":[{"TrayIcon":1,"GroupId":"g","ExpirationTime":99,"FrontendOrderPriority":2}],)"
                       R"("TreasureJourneyOffers":{"LastGenerationDayUnixTime":20000,"IsNewGenerated":true,)"
                       R"("Offers":[{"OfferGuid":"d-1","IsPurchased":true},{"OfferGuid":"d-2"}]}})");
    // With no keys at all the lists are absent, not empty, so callers have to check them before
    // using them.
    auto empty = ReadWireText<COffersDto>("{}");
    EXPECT_FALSE(empty.Offers().has_value());
    EXPECT_FALSE(empty.TreasureJourneyOffers().has_value());
}

} // namespace
