/*
 * Exercises the player's offers end to end: server records are mapped to offers, held beside the
 * client's own two, ordered, looked up, claimed and rebuilt. Tests on COffersTest start from a
 * connected player world whose server clock runs an hour ahead of the device's; the plain TEST
 * cases build their own world, or none, where the moment of connecting or the exact construction
 * matters. Data goes in as DTOs through SetServerOffers or the user's set-up, and results are read
 * back from the services, from signals on the world's bus and from the count of logged errors.
 * Time moves only when a test advances the world or connects it, and the daily offers need a Tick
 * after that to notice a new day.
 */
#include "platform/core/Log.h"
#include "engine/mapper/Mapper.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/user/UserDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/TimedValueEntity.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "data/values/offers/VisualMapper.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/mapping/EntityMapper.h"
#include "game/player/mapping/UserDtoMapping.h"
#include "game/player/offers/AdTrayOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/OfferClaimHandler.h"
#include "game/player/offers/OfferMapper.h"
#include "game/player/offers/SimpleOffer.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

using PEntityDto = std::shared_ptr<IValueEntityDto>;

// The interval decides whether an offer can pop up at all: a value, even 0, allows it, and nullopt
// rules it out. The default of one minute therefore gives dynamic records a pop-up, while
// SimpleDto passes nullopt to go without.
std::shared_ptr<IOfferVisualDto> PopUpVisual(std::optional<std::int64_t> interval = 60'000)
{
    return std::make_shared<CStandardOfferVisualDto>(nullptr, "#000000", nullptr, interval, EOfferRibbonType::None);
}

// Named defaults for the long argument list of CDynamicOfferDto, so a test spells out only the
// fields it is about. Designated initializers must follow declaration order, so moving a field
// here breaks the calls that name it together with its neighbours.
struct SDynamicOfferSpec
{
    std::string Guid;
    // Reads Guid, which works because Guid is declared, and so initialised, first. Tests that
    // leave it out get an analytics id equal to the guid, which also decides the order inside a
    // group.
    std::string AnalyticsId = Guid;
    EOfferPlacement Placement = EOfferPlacement::All;
    int Priority = 0;
    std::optional<std::int64_t> ExpirationTimeInMs;
    // nullopt means unlimited, which differs from 0, meaning sold out; both values appear in the
    // tests and lead to different results.
    std::optional<int> RemainingBuyCount;
    std::optional<COfferGroupDto> Group;
    std::vector<EOfferTag> Tags;
    // The 50 hard currency is what the claim test expects to see added to the player's count, so
    // changing this default changes that test too.
    std::vector<PEntityDto> Rewards{std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 50)};
    PEntityDto Price = std::make_shared<CRealMoneyValueEntityDto>(EInAppPrice{});
    ETrayIcon TrayIcon = ETrayIcon::None;
};

// The nullopt after the remaining count leaves the offer without a maximum buy count, and the last
// one leaves it without a fake time duration. The mapper test relies on both arriving as nullopt
// in the offer.
std::shared_ptr<IClientOfferDto> DynamicDto(const SDynamicOfferSpec& spec)
{
    return std::make_shared<CDynamicOfferDto>(spec.Guid, spec.Price, nullptr, spec.Rewards, spec.AnalyticsId, "Ends in", spec.Placement,
                                              spec.TrayIcon, spec.Priority, spec.ExpirationTimeInMs, spec.RemainingBuyCount, std::nullopt,
                                              false, spec.Group, PopUpVisual(), spec.Tags, std::nullopt);
}

// A one-time offer: one buy left out of one, with the count shown. The guid doubles as the title,
// and there are no tags, so tag look-ups and the treasure journey pass it by.
std::shared_ptr<IClientOfferDto> SimpleDto(const std::string& guid, PEntityDto price = std::make_shared<CFreeValueEntityDto>())
{
    return std::make_shared<CSimpleOfferDto>(
        guid, std::move(price), nullptr,
        std::vector<PEntityDto>{std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 9)}, guid, "", 1, 1, true,
        PopUpVisual(std::nullopt), std::vector<EOfferTag>{});
}

// Flattens a list to its guids in list order, so one comparison checks content, order and the
// absence of extras together.
std::vector<std::string> Guids(const std::vector<std::shared_ptr<IOffer>>& offers)
{
    std::vector<std::string> guids;
    for (const auto& offer : offers)
    {
        guids.push_back(offer->Guid());
    }
    return guids;
}

/// A started player whose server clock runs, with the offers and the services around them.
class COffersTest : public ::testing::Test, public Platform::CLifetimeOwner
{
protected:
    // Start has to come before Connect. Connecting sets the server clock to one hour past
    // StartUnixMs while the device clock stays at the start, so a service that reads the wrong
    // clock is off by 3,600,000 ms and shows up in the countdown test.
    COffersTest()
    {
        World.Start();
        World.Connect(CPlayerWorld::StartUnixMs + 3'600'000);
    }

    CUserOffers& Offers() { return World.Get<CUserOffers>(); }
    CFreeOffer& Free() { return World.Get<CFreeOffer>(); }
    CAdTrayOffer& AdTray() { return World.Get<CAdTrayOffer>(); }
    CTreasureJourneyOffers& Journey() { return World.Get<CTreasureJourneyOffers>(); }

    // Returns a handle for Counted, not the count. Counting begins at this call, so signals sent
    // earlier, such as those from the fixture's own start, are left out; place the call just
    // before the steps to be measured.
    template <class T>
    int CountSignals()
    {
        // The int lives on the heap and is shared by the handler and the list. Its address
        // therefore stays the same when _counters grows with a second counter.
        auto count = std::make_shared<int>(0);
        World.Bus.Subscribe<T>(*this, [count](const T&) { ++*count; });
        _counters.push_back(count);
        return static_cast<int>(_counters.size()) - 1;
    }
    int Counted(int counter) const { return *_counters.at(counter); }

    // With reset the server's former offers are dropped and the given ones follow the client's;
    // without it the given ones are added to those held. Group payloads are replaced either way.
    void SetServerOffers(std::vector<std::shared_ptr<IClientOfferDto>> offers, bool reset = true,
                         std::optional<CTreasureJourneyOffersDto> journey = std::nullopt, std::vector<COfferGroupPayloadDto> payloads = {})
    {
        Offers().ServerSetup(COffersDto(std::move(offers), std::move(payloads), std::move(journey)), reset);
    }

    // Needs a connected world to give a meaningful time, which is why it takes the world as an
    // argument and the fixture connects in its constructor.
    static std::int64_t ServerNow(CPlayerWorld& world) { return world.Get<IServerTime>().GetTimestampInMs(); }
    // Goes through the mapper to the save form, so tests see the keys and times that would be
    // stored and not just what the getters answer.
    CSaveExpirationOffers SavedExpirations()
    {
        return World.Get<OrvaneEngine::IMapper>().Map<CUserExpirationOffers, CSaveExpirationOffers>(World.Get<CUserExpirationOffers>());
    }

    CPlayerWorld World;
    // Built from World's services, so it must stay declared below World. Member initialisers run
    // before the constructor body, which means the handler is made before World.Start() is called,
    // and it is destroyed before World.
    COfferClaimHandler Claims{World.Get<CSoftCurrencyInflationHandler>(), World.Remote, World.Bus};

private:
    std::vector<std::shared_ptr<int>> _counters;
};

TEST_F(COffersTest, AResetPutsTheClientOffersFirstAndLaterSetUpsAddOnlyNewGuids)
{
    const int refreshed = CountSignals<CUserOffersRefreshedSignal>();
    SetServerOffers({DynamicDto({.Guid = "a"}), SimpleDto("b")});
    EXPECT_EQ(Guids(Offers().GetOffers()), (std::vector<std::string>{"FreeOffer", "HcForAd", "a", "b"}));
    EXPECT_TRUE(Offers().OffersAreSet());

    const int errors = Platform::CLog::ErrorCount();
    // Two of the three guids are already held: "a" from the first set-up and "FreeOffer" from the
    // client. Each logs an error and is skipped, and only "c" is appended.
    SetServerOffers({DynamicDto({.Guid = "a"}), DynamicDto({.Guid = "FreeOffer"}), DynamicDto({.Guid = "c"})}, false);
    EXPECT_EQ(Guids(Offers().GetOffers()), (std::vector<std::string>{"FreeOffer", "HcForAd", "a", "b", "c"}));
    EXPECT_EQ(Platform::CLog::ErrorCount(), errors + 2) << "one error per repeated guid, the client's own included";
    EXPECT_EQ(Counted(refreshed), 2);

    Offers().Sync(DynamicDto({.Guid = "d"}));
    // The incoming record says 0 buys left, yet the held offer keeps its unlimited count: Sync
    // adds unknown guids and leaves known ones as they are. "d" was unknown, hence six offers: two
    // from the client plus a, b, c and d.
    Offers().Sync(DynamicDto({.Guid = "a", .RemainingBuyCount = 0}));
    EXPECT_EQ(Offers().GetOffer("a")->RemainingBuyCount(), std::nullopt) << "an offer held keeps its state";
    EXPECT_EQ(Offers().GetOffers().size(), 6u);
    EXPECT_EQ(Counted(refreshed), 2) << "a single offer's sync sends no signal";

    SetServerOffers({SimpleDto("z")});
    EXPECT_EQ(Guids(Offers().GetOffers()), (std::vector<std::string>{"FreeOffer", "HcForAd", "z"}));
    // EXPECT_THROW would check only the exception's type; the try block is here to compare the
    // message, which must name the missing guid.
    try
    {
        Offers().GetOffer("a");
        ADD_FAILURE() << "a dropped offer is gone";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "Offer a not found");
    }
}

TEST_F(COffersTest, GroupPayloadsAreReplacedByASetUpButKeptByASync)
{
    // Payloads differ in priority alone, so the number read back tells which of the three was
    // kept.
    auto payload = [](int priority) { return COfferGroupPayloadDto(ETrayIcon::BankBundle, "g", std::nullopt, nullptr, priority); };
    SetServerOffers({}, true, std::nullopt, {payload(1)});
    // No reset here, and still 2 replaces 1. Offers and payloads thus follow different rules in
    // the same call: a held offer would have stayed.
    SetServerOffers({}, false, std::nullopt, {payload(2)});
    EXPECT_EQ(Offers().GetGroupPayloadOrDefault("g")->FrontendOrderPriority(), 2);
    // Sync treats a payload as it treats an offer: the id "g" is known, so priority 3 is ignored
    // and 2 stays.
    Offers().Sync(payload(3));
    EXPECT_EQ(Offers().GetGroupPayloadOrDefault("g")->FrontendOrderPriority(), 2);
    EXPECT_EQ(Offers().GetGroupPayloadOrDefault(""), nullptr);
}

TEST_F(COffersTest, TheStoreOrderGroupsByAnalyticsIdAndOtherwiseByPriority)
{
    // The priorities are set against the expected order on purpose. By priority alone g2 (-5)
    // would precede g1 (9), and "grouped" (100) would follow "low" (1); the group rule and the
    // payload's priority turn both round. Group "g" gets no payload, while "p" has one with
    // priority 0.
    SetServerOffers({DynamicDto({.Guid = "g2", .AnalyticsId = "B", .Priority = -5, .Group = COfferGroupDto("g", 0)}),
                     DynamicDto({.Guid = "g1", .AnalyticsId = "A", .Priority = 9, .Group = COfferGroupDto("g", 0)}),
                     DynamicDto({.Guid = "low", .Priority = 1}), DynamicDto({.Guid = "high", .Priority = 7}),
                     DynamicDto({.Guid = "grouped", .Priority = 100, .Group = COfferGroupDto("p", 0)}),
                     DynamicDto({.Guid = "min", .Priority = std::numeric_limits<int>::min()})},
                    true, std::nullopt, {COfferGroupPayloadDto(ETrayIcon::None, "p", std::nullopt, nullptr, 0)});
    // A negative result places the first guid before the second.
    EXPECT_LT(Offers().CompareOffersOrder("g1", "g2"), 0) << "within a group the analytics ids decide, not the priorities";
    EXPECT_LT(Offers().CompareOffersOrder("low", "high"), 0);
    EXPECT_LT(Offers().CompareOffersOrder("grouped", "low"), 0) << "the payload's 0 stands for the offer's own 100";
    EXPECT_LT(Offers().CompareOffersOrder("FreeOffer", "low"), 0) << "client offers come first";
    // A client offer ranks like the lowest possible int, so a server offer with exactly that
    // priority ties with it and gives 0, while any higher one comes after.
    EXPECT_EQ(Offers().CompareOffersOrder("FreeOffer", "min"), 0);
    EXPECT_THROW(Offers().CompareOffersOrder("FreeOffer", "missing"), std::out_of_range);
    EXPECT_EQ(Offers().GetPriceInfo("FreeOffer"), (std::pair<float, std::string>{0.0f, ""}));
}

TEST_F(COffersTest, LookUpsByTagSubscriptionAndWeaponReward)
{
    // Taken from the world's own tables, so the test doesn't depend on a particular weapon being
    // first.
    const auto weapon = World.Tables.Weapons.Weapons().front().ValueEntity();
    SetServerOffers(
        {DynamicDto({.Guid = "premium", .Price = std::make_shared<CSubscriptionValueEntityDto>(ESubscription::Premium)}),
         DynamicDto({.Guid = "gun", .Tags = {EOfferTag::WeaponOffer}, .Rewards = {std::make_shared<CTagValueEntityDto>(weapon)}})});
    EXPECT_EQ(Offers().GetOfferBySubscriptionPrice(ESubscription::Premium)->Guid(), "premium");
    EXPECT_EQ(Offers().GetOfferByTag(EOfferTag::WeaponOffer)->Guid(), "gun");
    EXPECT_EQ(Offers().GetOfferByTag(EOfferTag::TreasureJourney), nullptr);
    EXPECT_TRUE(Offers().HasWeaponOffer(weapon));
    EXPECT_FALSE(Offers().HasWeaponOffer(EValueEntity::NoAds));
    // Only the unclaimed FreeOffer has a free price: HcForAd is paid by an ad, "premium" by a
    // subscription and "gun" by real money, the default of the spec.
    EXPECT_EQ(Offers().GetFreeOffers().size(), 1u);
    // The same journey data is also offered as a request on the bus. With no tagged offer and no
    // server chain the task still answers, with an empty list, so value() may be read directly.
    const auto answer = World.Bus.ProcessTask<CGetTreasureOffersRequest, CGetTreasureOffersResponse>(CGetTreasureOffersRequest());
    EXPECT_TRUE(answer.value().Offers.empty());
}

// Each row changes one condition and gives the expected answer for shop, tray and pop-up, since
// the three apply different rules. Name is printed with a failure to show which row broke.
TEST(CDynamicOfferTest, ValidityFollowsExpiryPlacementCountAndPremiumPrice)
{
    struct SCase
    {
        const char* Name;
        EOfferPlacement Placement;
        std::optional<int> Count;
        bool Premium;
        std::int64_t Now;
        bool Shop, Tray, PopUp;
    };
    const std::int64_t end = 1'000'000;
    const SCase cases[] = {
        {"at its end", EOfferPlacement::All, std::nullopt, false, end, true, true, true},
        {"a millisecond later", EOfferPlacement::All, std::nullopt, false, end + 1, false, false, false},
        {"shop only", EOfferPlacement::Shop, std::nullopt, false, 0, true, false, false},
        {"pop-up only", EOfferPlacement::Popup, std::nullopt, false, 0, false, true, true},
        {"sold out", EOfferPlacement::All, 0, false, 0, false, false, false},
        {"premium subscription", EOfferPlacement::All, 3, true, 0, false, true, false},
    };
    for (const auto& c : cases)
    {
        std::shared_ptr<IValueEntity> price = CFreeValueEntity::CreateNew();
        if (c.Premium)
        {
            price = CSubscriptionValueEntity::CreateNew(ESubscription::Premium);
        }
        // An interval of 0 lets the pop-up through, so the PopUp column depends on the row's own
        // conditions and not on the visual.
        const auto visual = std::make_shared<CStandardOfferVisual>(nullptr, "", nullptr, 0, EOfferRibbonType::None);
        CDynamicOffer offer("o", price, nullptr, {}, "o", "", end, 0, c.Count, std::nullopt, false, nullptr, visual, ETrayIcon::None,
                            c.Placement, {}, std::nullopt);
        const CUserOfferInfo info(c.Now);
        EXPECT_EQ(offer.IsValidForShop(info), c.Shop) << c.Name;
        EXPECT_EQ(offer.IsValidForTray(c.Now), c.Tray) << c.Name;
        EXPECT_EQ(offer.IsReadyForPopup(info, true), c.PopUp) << c.Name;
    }
    // Same placement, no end and no limit, but nullopt in place of the interval, which is enough
    // to stop the pop-up.
    CDynamicOffer silent("s", CFreeValueEntity::CreateNew(), nullptr, {}, "s", "", std::nullopt, 0, std::nullopt, std::nullopt, false,
                         nullptr, std::make_shared<CStandardOfferVisual>(nullptr, "", nullptr, std::nullopt, EOfferRibbonType::None),
                         ETrayIcon::None, EOfferPlacement::All, {}, std::nullopt);
    EXPECT_FALSE(silent.IsReadyForPopup(CUserOfferInfo(0), true)) << "without an interval an offer never pops up";
}

TEST(CDynamicOfferTest, BuyingCountsDownAndAUsedUpOfferOnlyLogs)
{
    // Starts with one buy left. The first OnBuy takes it to 0 and out of the shop; the second
    // finds nothing to take, so the count stays at 0 instead of going negative and one error is
    // logged.
    CSimpleOffer offer("s", CFreeValueEntity::CreateNew(), nullptr, {}, 1, 1, true, "Pack", "", nullptr, {});
    EXPECT_TRUE(offer.IsValidForShop(CUserOfferInfo(0)));
    offer.OnBuy();
    EXPECT_EQ(offer.RemainingBuyCount(), 0);
    EXPECT_FALSE(offer.IsValidForShop(CUserOfferInfo(0)));
    const int errors = Platform::CLog::ErrorCount();
    offer.OnBuy();
    EXPECT_EQ(offer.RemainingBuyCount(), 0);
    EXPECT_EQ(Platform::CLog::ErrorCount(), errors + 1);
    // nullopt stands for no limit and is not counted down, so buying leaves it nullopt and doesn't
    // turn it into a number.
    CSimpleOffer unlimited("u", CFreeValueEntity::CreateNew(), nullptr, {}, std::nullopt, std::nullopt, false, "U", "", nullptr, {});
    unlimited.OnBuy();
    EXPECT_EQ(unlimited.RemainingBuyCount(), std::nullopt);
}

TEST(COfferMapperTest, RecordsBecomeOffersWithTheirOptionalsGroupsAndPrices)
{
    // The three mappers share this one CMapper. entities and visuals are not used by name again;
    // they are constructed so that the price, rewards and visual nested in an offer record can be
    // mapped along with it.
    OrvaneEngine::CMapper mapper;
    CEntityMapper entities(mapper);
    CVisualMapper visuals(mapper);
    COfferMapper offers(mapper);
    // The template arguments are the base types on both sides. The concrete record decides the
    // concrete offer, which the casts below verify: CDynamicOfferDto gives CDynamicOffer and
    // CSimpleOfferDto gives CSimpleOffer.
    auto map = [&](const std::shared_ptr<IClientOfferDto>& dto)
    { return mapper.Map<std::shared_ptr<IClientOfferDto>, std::shared_ptr<IOffer>>(dto); };

    // An absent optional has to stay absent. Were a missing expiry or count turned into 0, the
    // offer would be expired or sold out from the start.
    const auto bare = std::dynamic_pointer_cast<CDynamicOffer>(map(DynamicDto({.Guid = "d"})));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->ExpirationTimeInMs(), std::nullopt);
    EXPECT_EQ(bare->RemainingBuyCount(), std::nullopt);
    EXPECT_EQ(bare->MaxBuyCount(), std::nullopt);
    EXPECT_EQ(bare->FakeTimeDurationInMs(), std::nullopt);
    EXPECT_EQ(bare->Group(), nullptr);
    EXPECT_EQ(bare->Placement(), EOfferPlacement::All);
    EXPECT_TRUE(dynamic_cast<const CStandardOfferVisual*>(bare->Visual().get()));

    const auto grouped = std::dynamic_pointer_cast<CDynamicOffer>(
        map(DynamicDto({.Guid = "g", .ExpirationTimeInMs = 77, .RemainingBuyCount = 2, .Group = COfferGroupDto("g1", 3)})));
    EXPECT_EQ(grouped->Group()->GroupId(), "g1");
    EXPECT_EQ(grouped->Group()->OrderPriority(), 3);
    EXPECT_EQ(grouped->ExpirationTimeInMs(), 77);
    EXPECT_EQ(grouped->RemainingBuyCount(), 2);
    EXPECT_EQ(grouped->Rewards().at(0)->Id(), EValueEntity::HardCurrency);

    // An ad price instead of the default free one checks that the placement inside the price
    // survives as well as the price's type.
    const auto simple = map(SimpleDto("s", std::make_shared<CAdvertisementValueEntityDto>(EAdPlacement::TrayHcForAd)));
    ASSERT_TRUE(std::dynamic_pointer_cast<CSimpleOffer>(simple));
    const auto* ad = dynamic_cast<const CAdvertisementValueEntity*>(simple->Price().get());
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->Placement(), EAdPlacement::TrayHcForAd);
    EXPECT_EQ(simple->RemainingBuyCount(), 1);
    EXPECT_TRUE(simple->ShowBuyCount());

    const auto payload = mapper.Map<COfferGroupPayloadDto, std::shared_ptr<const COfferGroupPayload>>(
        COfferGroupPayloadDto(ETrayIcon::BankBundle, "g1", 123, nullptr, 5));
    EXPECT_EQ(payload->FrontendOrderPriority(), 5);
    EXPECT_EQ(payload->ExpirationTime(), 123);
    EXPECT_EQ(payload->Visual(), nullptr);
}

// One server day of the free offer: free, then for an ad, then a timer until midnight. Each buy is
// OnBuy followed by AfterBuy, as in the other tests that buy directly, and each change of state
// sends one CFreeOfferChangedSignal.
TEST_F(COffersTest, TheFreeOfferGoesFreeThenAdThenTimedAndBackAtServerMidnight)
{
    const int changed = CountSignals<CFreeOfferChangedSignal>();
    EXPECT_TRUE(dynamic_cast<const CFreeValueEntity*>(Free().Price().get()));
    const int freeAmount = std::dynamic_pointer_cast<CConsumableValueEntity>(Free().Rewards().at(0))->Count();

    Free().OnBuy();
    Free().AfterBuy();
    EXPECT_TRUE(Free().IsClaimedFree());
    EXPECT_TRUE(dynamic_cast<const CAdvertisementValueEntity*>(Free().Price().get()));
    const int adAmount = std::dynamic_pointer_cast<CConsumableValueEntity>(Free().Rewards().at(0))->Count();
    // Guards the two bounds below, which would say little if the free amount were 0.
    EXPECT_GT(freeAmount, 0);
    // The same mission amount, once at 0.5 and once at 1.5, both truncated.
    EXPECT_GE(adAmount, 3 * freeAmount);
    // Take a mission amount of 21: half is 10.5, cut to 10, and one and a half times is 31.5, cut
    // to 31, which lies within 30 to 32. Cutting the half loses less than 1, so the tripled value
    // is short by less than 3, and whole numbers leave at most 2.
    EXPECT_LE(adAmount, 3 * freeAmount + 2);

    Free().OnBuy();
    Free().AfterBuy();
    const auto* timed = dynamic_cast<const CTimedValueEntity*>(Free().Price().get());
    ASSERT_TRUE(timed);
    // Worked out from the server's time with no offset, the same midnight the offer uses. The
    // device's clock is an hour behind and plays no part.
    const std::int64_t midnight = OrvaneEngine::CUnixTime::GetNextMidnightInMs(ServerNow(World), 0);
    EXPECT_EQ(timed->ResetTimeInMs(), midnight);
    EXPECT_EQ(Counted(changed), 2);

    Free().Tick();
    EXPECT_TRUE(dynamic_cast<const CTimedValueEntity*>(Free().Price().get())) << "nothing moves before midnight";
    // Lands exactly on midnight, which already belongs to the new day. Advancing changes no price
    // by itself; the Tick after it does.
    World.Advance(midnight - ServerNow(World));
    Free().Tick();
    EXPECT_TRUE(dynamic_cast<const CFreeValueEntity*>(Free().Price().get()));
    EXPECT_FALSE(Free().IsClaimedFree());
    // Two claims and the midnight reset make three. The Tick before midnight sent nothing, or the
    // count would be higher.
    EXPECT_EQ(Counted(changed), 3);
}

// Connecting is left until later on purpose, so this test can't use the fixture, which connects in
// its constructor.
TEST(CFreeOfferTest, AClaimBeforeTheServerClockRunsShowsAnUnsetTimerThatTheFirstTickSets)
{
    CPlayerWorld world;
    world.Start();
    const std::int64_t claimTime = CPlayerWorld::StartUnixMs + 60'000;
    // Both the free and the ad claim are marked as used, so Refresh arrives directly at the timed
    // price. Without a server time there is no midnight to count to, hence a timer that exists but
    // is not set.
    world.Get<CFreePurchaseData>().Setup({claimTime, true, true});
    auto& offer = world.Get<CFreeOffer>();
    offer.Refresh();
    const auto* unset = dynamic_cast<const CTimedValueEntity*>(offer.Price().get());
    ASSERT_TRUE(unset);
    EXPECT_FALSE(unset->IsSet());
    offer.Tick();
    EXPECT_FALSE(dynamic_cast<const CTimedValueEntity*>(offer.Price().get())->IsSet()) << "the server clock does not run yet";

    // The claim is dated one minute after the start and the server begins at two minutes, so both
    // fall on one day. The claim holds, and the timer runs to the end of that day, StartUnixMs
    // plus DayInMs.
    world.Connect(CPlayerWorld::StartUnixMs + 120'000);
    offer.Tick();
    const auto* set = dynamic_cast<const CTimedValueEntity*>(offer.Price().get());
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->IsSet()) << "the claim of the same server day stands";
    EXPECT_EQ(set->ResetTimeInMs(), CPlayerWorld::StartUnixMs + CDailyOfferDay::DayInMs);
}

// Dated by the device's clock, a claim made before the first connect still counts for its day once the server's clock
// runs, instead of the offer coming back as new.
TEST(CFreeOfferTest, AClaimBeforeTheFirstConnectStillCountsForItsDayOnceTheServerClockRuns)
{
    // Claimable is the price before the claim and ClaimedToday the one that must show after it.
    // They differ by offer because the free offer still has its ad step while the ad tray goes
    // directly to the timer.
    struct SCase
    {
        const char* Name;
        std::function<IOffer&(CPlayerWorld&)> Offer;
        EDailyOfferPrice Claimable;
        EDailyOfferPrice ClaimedToday;
    };
    // The lambdas need their explicit IOffer& return type. Deduced, it would be a value of the
    // concrete class and not a reference to the offer the world owns.
    const std::vector<SCase> cases = {
        {"free offer", [](CPlayerWorld& world) -> IOffer& { return world.Get<CFreeOffer>(); }, EDailyOfferPrice::Free,
         EDailyOfferPrice::RewardedAd},
        {"ad tray", [](CPlayerWorld& world) -> IOffer& { return world.Get<CAdTrayOffer>(); }, EDailyOfferPrice::RewardedAd,
         EDailyOfferPrice::Timed},
    };
    for (const auto& test : cases)
    {
        CPlayerWorld world;
        world.Start();
        world.Advance(3'600'000);
        IOffer& offer = test.Offer(world);
        // Nothing has been bought yet; the call only brings the price up to date after the clock
        // moved, so the assertion that follows proves the offer was open before the claim.
        offer.AfterBuy();
        ASSERT_TRUE(IsDailyOfferPrice(offer.Price().get(), test.Claimable)) << test.Name;
        offer.OnBuy();
        offer.AfterBuy();

        // One minute ahead of the device and on the same day as the claim. AfterBuy then works out
        // the price again with the server's clock, which is where a claim dated by the device
        // could be lost.
        world.Connect(OrvaneEngine::CUnixTime::TimestampInMs() + 60'000);
        offer.AfterBuy();
        EXPECT_TRUE(IsDailyOfferPrice(offer.Price().get(), test.ClaimedToday)) << test.Name;
        EXPECT_FALSE(IsDailyOfferPrice(offer.Price().get(), test.Claimable)) << test.Name;
    }
}

// StartUnixMs is itself a midnight. Set from 5 ms later, the day runs from StartUnixMs inclusive
// to StartUnixMs plus DayInMs exclusive, so the first millisecond counts and both neighbours
// beyond the edges don't.
TEST(CFreeOfferTest, AClaimAtThePreviousMidnightBelongsToTheDay)
{
    CDailyOfferDay day;
    day.SetFrom(CPlayerWorld::StartUnixMs + 5);
    EXPECT_TRUE(day.Contains(CPlayerWorld::StartUnixMs));
    EXPECT_FALSE(day.Contains(CPlayerWorld::StartUnixMs + CDailyOfferDay::DayInMs));
    EXPECT_FALSE(day.Contains(CPlayerWorld::StartUnixMs - 1));
}

TEST_F(COffersTest, TheFreeOfferIsShownOnceTheUpgradeTutorialIsDoneUnlessTheShopPerksTakeItsPlace)
{
    EXPECT_FALSE(Free().IsDisplayed());
    World.Get<CUserProgress>().Tutorial().SetCompleted(ETutorialType::WeaponUpgrade);
    EXPECT_TRUE(Free().IsDisplayed());
    EXPECT_TRUE(Free().IsValidForShop(CUserOfferInfoProvider::GetInfo()));
    // Overrides take effect at the next call: no refresh stands between setting the key and the
    // changed answer. The tutorial is still done, so the unlock level alone hides the offer.
    World.Remote.Overrides[ERemoteConfigKey::ShopPerksUnlockLevel] = "4";
    EXPECT_FALSE(Free().IsDisplayed());
}

TEST_F(COffersTest, TheAdTrayOfferGrantsItsRemoteAmountOncePerServerDay)
{
    EXPECT_FALSE(AdTray().IsReadyToShow()) << "no amount configured";
    World.Remote.Overrides[ERemoteConfigKey::TrayIconHcRewardAmount] = "25";
    EXPECT_TRUE(AdTray().IsReadyToShow());
    std::vector<EEntityModificationSource> sources;
    World.Bus.Subscribe<CEntitiesGainedSignal>(*this, [&](const CEntitiesGainedSignal& signal) { sources.push_back(signal.Source); });
    // Plays the part of the video: the request to show one is answered at once with the reward
    // signal, so the grant has already happened when OnBuy and AfterBuy return.
    World.Bus.Subscribe<CAdTrayOfferClaimVideoSignal>(*this, [&](const CAdTrayOfferClaimVideoSignal&)
                                                      { World.Bus.Send(CAdTrayOfferClaimRewardSignal({})); });
    const int before = World.Count(EValueEntity::HardCurrency);
    AdTray().OnBuy();
    AdTray().AfterBuy();
    EXPECT_EQ(World.Count(EValueEntity::HardCurrency), before + 25);
    // Exactly one entry, so the 25 were granted in a single signal and under the source meant for
    // this offer.
    EXPECT_EQ(sources, std::vector<EEntityModificationSource>{EEntityModificationSource::HcForAd});
    EXPECT_FALSE(AdTray().IsReadyToShow());
    EXPECT_TRUE(dynamic_cast<const CTimedValueEntity*>(AdTray().Price().get()));

    // Both the price and IsReadyToShow return to their first state only with the Tick at the new
    // server day.
    World.Advance(OrvaneEngine::CUnixTime::GetNextMidnightInMs(ServerNow(World), 0) - ServerNow(World));
    AdTray().Tick();
    EXPECT_TRUE(AdTray().IsReadyToShow());
    EXPECT_TRUE(dynamic_cast<const CAdvertisementValueEntity*>(AdTray().Price().get()));
}

TEST_F(COffersTest, AClaimBooksOnceGrantsAndAnnouncesInOrder)
{
    SetServerOffers({DynamicDto({.Guid = "pack", .RemainingBuyCount = 1})});
    const auto offer = Offers().GetOffer("pack");
    std::vector<std::string> order;
    World.Bus.Subscribe<CEntitiesGainedSignal>(*this, [&](const CEntitiesGainedSignal&) { order.push_back("gained"); });
    // The count is read while the signal is being handled. "claim 0" therefore proves that the
    // single buy was already taken off by then. Reading through * needs an offer with a limit,
    // which "pack" has.
    World.Bus.Subscribe<CClaimOfferSignal>(*this, [&](const CClaimOfferSignal& signal)
                                           { order.push_back("claim " + std::to_string(*signal.Offer->RemainingBuyCount())); });
    World.Bus.Subscribe<CAfterClaimOfferSignal>(*this,
                                                [&](const CAfterClaimOfferSignal& signal) { order.push_back("after " + signal.Guid); });
    const int before = World.Count(EValueEntity::HardCurrency);
    Claims.Claim(offer, {}, EEntityModificationSource::Test);
    EXPECT_EQ(order, (std::vector<std::string>{"gained", "claim 0", "after pack"}));
    EXPECT_EQ(World.Count(EValueEntity::HardCurrency), before + 50) << "the gain is booked before anyone hears of the claim";
}

// A NoAdsPack grants everything except soft currency, with two exceptions: the offer also carries
// SubscriptionOffer, or OfferNoAdsWithScIsOn is true. The three claims cover the rule and then
// each exception.
TEST_F(COffersTest, ANoAdsPackLeavesItsSoftCurrencyOutUnlessTheRemoteKeySaysOtherwise)
{
    const std::vector<PEntityDto> rewards{std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 100),
                                          std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 10),
                                          std::make_shared<CTagValueEntityDto>(EValueEntity::NoAds)};
    SetServerOffers({DynamicDto({.Guid = "noads", .Tags = {EOfferTag::NoAdsPack}, .Rewards = rewards}),
                     DynamicDto({.Guid = "sub", .Tags = {EOfferTag::NoAdsPack, EOfferTag::SubscriptionOffer}, .Rewards = rewards})});
    std::vector<std::vector<EValueEntity>> granted;
    World.Bus.Subscribe<CEntitiesGainedSignal>(*this,
                                               [&](const CEntitiesGainedSignal& signal)
                                               {
                                                   // One row per signal, so a claim that split its
                                                   // grant over two signals would give an extra row and
                                                   // fail the comparison.
                                                   granted.emplace_back();
                                                   for (const auto& entity : signal.Entities)
                                                   {
                                                       granted.back().push_back(entity->Id());
                                                   }
                                               });
    Claims.Claim(Offers().GetOffer("noads"), {}, EEntityModificationSource::Test);
    Claims.Claim(Offers().GetOffer("sub"), {}, EEntityModificationSource::Test);
    World.Remote.Overrides[ERemoteConfigKey::OfferNoAdsWithScIsOn] = "true";
    // "noads" can be claimed again because it has no buy limit, so the same offer shows both
    // settings of the key.
    Claims.Claim(Offers().GetOffer("noads"), {}, EEntityModificationSource::Test);
    const std::vector<EValueEntity> all{EValueEntity::SoftCurrency, EValueEntity::HardCurrency, EValueEntity::NoAds};
    EXPECT_EQ(granted, (std::vector<std::vector<EValueEntity>>{{EValueEntity::HardCurrency, EValueEntity::NoAds}, all, all}));
}

TEST_F(COffersTest, TheTreasureJourneyOpensOneStepAtATime)
{
    const std::vector<std::shared_ptr<IClientOfferDto>> steps{
        DynamicDto({.Guid = "t1", .Tags = {EOfferTag::TreasureJourney}}), DynamicDto({.Guid = "t2", .Tags = {EOfferTag::TreasureJourney}}),
        DynamicDto({.Guid = "t3", .Tags = {EOfferTag::TreasureJourney}}), DynamicDto({.Guid = "other"})};
    // Set to seen before the chain arrives; otherwise the later check that a new chain clears it
    // would pass without anything having happened.
    World.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::SeenTreasureJourneyMarker, true);
    const std::int64_t today = OrvaneEngine::CUnixTime::GetDay(ServerNow(World), 0);
    // The server's chain names today and marks t1 as bought, so t2, the first step not yet bought,
    // is the active one. "other" has no journey tag and isn't in the chain, which leaves three
    // steps.
    SetServerOffers(
        steps, true,
        CTreasureJourneyOffersDto(today, true, std::vector<CTreasureJourneyOfferDto>{{"t1", true}, {"t2", false}, {"t3", false}}));
    const auto& chain = Journey().Offers();
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_TRUE(chain[0]->IsPurchased());
    EXPECT_TRUE(chain[1]->IsActive());
    EXPECT_FALSE(Journey().SeenTreasureOfferMarker()) << "a new chain re-arms the marker";

    const int claimed = CountSignals<CTreasureOfferClaimedSignal>();
    // A claim outside the chain must neither send the treasure signal nor move the active step;
    // the claim of t2 after it does both, closing t2 and opening t3.
    Claims.Claim(Offers().GetOffer("other"), {}, EEntityModificationSource::Test);
    EXPECT_EQ(Counted(claimed), 0);
    Claims.Claim(Offers().GetOffer("t2"), {}, EEntityModificationSource::Test);
    EXPECT_EQ(Counted(claimed), 1);
    EXPECT_TRUE(chain[1]->IsPurchased());
    EXPECT_FALSE(chain[1]->IsActive());
    EXPECT_TRUE(chain[2]->IsActive());

    World.Get<CUserProgress>().Tutorial().SetCompleted(ETutorialType::WeaponUpgrade);
    EXPECT_TRUE(Journey().CanShowMarkerVariant3());
    EXPECT_FALSE(Journey().CanShowMarkerVariant2()) << "the first step is bought";
    // The variant "0" turns the whole journey off, and the marker that was allowed a moment ago
    // goes with it although the chain itself is unchanged.
    World.Remote.Overrides[ERemoteConfigKey::TreasureJourneyVariant] = "0";
    EXPECT_FALSE(Journey().IsActive());
    EXPECT_FALSE(Journey().CanShowMarkerVariant3());
}

// The fallback keeps the tagged offers in list order, links each to the next and opens the first;
// "x" is left out for want of the tag. Such a chain remembers its day and renews when a midnight
// signal finds that day in the past.
TEST_F(COffersTest, WithoutAServerChainTheJourneyIsBuiltFromTheTaggedOffersAndRenewedNextServerDay)
{
    SetServerOffers({DynamicDto({.Guid = "x"}), DynamicDto({.Guid = "t1", .Tags = {EOfferTag::TreasureJourney}}),
                     DynamicDto({.Guid = "t2", .Tags = {EOfferTag::TreasureJourney}})});
    const auto& chain = Journey().Offers();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->Offer()->Guid(), "t1");
    EXPECT_EQ(chain[0]->NextOffer(), chain[1]);
    EXPECT_TRUE(chain[0]->IsActive());
    EXPECT_FALSE(chain[1]->IsActive());

    Claims.Claim(Offers().GetOffer("t1"), {}, EEntityModificationSource::Test);
    // Subscribed after the set-up and the claim, so only the midnight signals below can raise the
    // count.
    const int refreshed = CountSignals<CTreasureOffersRefreshedSignal>();
    // The signal alone isn't enough: the stored day is still today, so the chain stays and the
    // purchase of t1 is kept.
    World.Bus.Send(CServerTimeMidnightSignal(STime(ServerNow(World))));
    EXPECT_EQ(Counted(refreshed), 0) << "the chain is today's";
    EXPECT_TRUE(Journey().Offers()[0]->IsPurchased());
    World.Advance(OrvaneEngine::CUnixTime::GetNextMidnightInMs(ServerNow(World), 0) - ServerNow(World));
    World.Bus.Send(CServerTimeMidnightSignal(STime(ServerNow(World))));
    EXPECT_EQ(Counted(refreshed), 1) << "a stored day before today renews the chain";
    // Read again through Journey() instead of through chain, because the renewal may have put new
    // steps in place of the old ones. The purchase of t1 is gone and the first step is open once
    // more.
    EXPECT_TRUE(Journey().Offers()[0]->IsActive());
    EXPECT_FALSE(Journey().Offers()[0]->IsPurchased());
    World.Bus.Send(CServerTimeMidnightSignal(STime(ServerNow(World))));
    EXPECT_EQ(Counted(refreshed), 1) << "the same day does not";
}

TEST_F(COffersTest, OnlyMarkerVariantThreeIsReArmedByAMissionStart)
{
    auto& variables = World.Get<CUserGlobalVariables>();
    // Only the first element names std::pair; the others take their type from it. rearmed is true
    // where a mission start must clear the seen flag.
    for (const auto& [variant, rearmed] : {std::pair{"1", false}, {"2", false}, {"3", true}})
    {
        World.Remote.Overrides[ERemoteConfigKey::TreasureJourneyMarkerVariant] = variant;
        // Set anew in each round, so every variant starts from a seen marker and one round can't
        // influence the next.
        variables.SetVariable(EGlobalVariable::SeenTreasureJourneyMarker, true);
        World.Bus.Send(CMissionStartSignal());
        EXPECT_EQ(Journey().SeenTreasureOfferMarker(), !rearmed) << variant;
    }
}

TEST_F(COffersTest, WeaponOffersKeepTheOffersThatMayStillSellTheirWeapon)
{
    auto& owned = World.Get<CUserWeapons>();
    const auto& weapons = World.Tables.Weapons.Weapons();
    // Looks for a weapon without a tier that the player doesn't own at tier 0, so an offer for it
    // may still sell. The tables must contain one, as the result is used directly.
    const auto& offered = *std::find_if(weapons.begin(), weapons.end(), [&](const CWeaponConfig& config)
                                        { return !config.Tier() && !owned.IsOwnedWeapon(config.Id(), 0); });
    const EWeaponId equipped = owned.EquippedWeapon()->Id();
    auto gun = [](std::string guid, EValueEntity weapon)
    {
        return DynamicDto(
            {.Guid = std::move(guid), .Tags = {EOfferTag::WeaponOffer}, .Rewards = {std::make_shared<CTagValueEntityDto>(weapon)}});
    };
    // Each record tests one reason to stay or go: a and b sell a weapon not owned, "owned" sells
    // the equipped one, bundle0 is sold out, bundle1 has one buy left and "unlimited" has no
    // count. The bundles get in by their tray icon, not by a tag, and need a count above 0, so a,
    // b and bundle1 remain.
    SetServerOffers({gun("a", offered.ValueEntity()), gun("owned", World.Tables.Weapons.GetWeaponConfig(equipped).ValueEntity()),
                     gun("b", offered.ValueEntity()),
                     DynamicDto({.Guid = "bundle0", .RemainingBuyCount = 0, .TrayIcon = ETrayIcon::BankBundle}),
                     DynamicDto({.Guid = "bundle1", .RemainingBuyCount = 1, .TrayIcon = ETrayIcon::BankBundle}),
                     DynamicDto({.Guid = "unlimited", .TrayIcon = ETrayIcon::BankBundle})});
    // Made by hand after the server's offers are in place, so that Initialize has them to go
    // through.
    CUserWeaponOffers weaponOffers(World.Tables.Weapons, owned, Offers(), World.Bus);
    weaponOffers.Initialize();
    EXPECT_EQ(Guids(weaponOffers.Offers()), (std::vector<std::string>{"a", "b", "bundle1"}));
    std::shared_ptr<IOffer> offer;
    ASSERT_TRUE(weaponOffers.TryGetWeaponOffer(offered.Id(), offer));
    EXPECT_EQ(offer->Guid(), "b") << "the later offer of a weapon wins the map";
    EXPECT_FALSE(weaponOffers.TryGetWeaponOffer(equipped, offer)) << "the weapon is owned at the current tier";
}

TEST_F(COffersTest, CountdownsStartOnTheServerClockAndOffersDifferingInALeadingNumberShareOne)
{
    // Digits are dropped only at the front: "12WeekendPack" becomes "WeekendPack", "2024" loses
    // everything and "Pack12" stays whole. Offers whose ids reduce to the same key share one
    // countdown.
    for (const auto& [analyticsId, key] :
         {std::pair{"12WeekendPack", "WeekendPack"}, {"7WeekendPack", "WeekendPack"}, {"2024", ""}, {"Pack12", "Pack12"}})
    {
        EXPECT_EQ(CUserExpirationOffers::FormatAnalyticsId(analyticsId), key) << analyticsId;
    }
    // The last argument gives the offer a fake time duration of an hour. The offers made here
    // differ only in their analytics id, so whatever they share must come from the shortened key.
    auto countdown = [](const char* analyticsId)
    {
        return CDynamicOffer("g", CFreeValueEntity::CreateNew(), nullptr, {}, analyticsId, "", std::nullopt, 0, std::nullopt, std::nullopt,
                             false, nullptr, nullptr, ETrayIcon::None, EOfferPlacement::All, {}, 3'600'000);
    };
    auto& expirations = World.Get<CUserExpirationOffers>();
    const auto first = countdown("12WeekendPack");
    const auto second = countdown("7WeekendPack");
    EXPECT_FALSE(expirations.HasExpire(first));
    // The first query starts the countdown by storing the current server time; before it HasExpire
    // is false. Later queries return the stored time, which is why second, asked five seconds
    // later, still gets start.
    const std::int64_t start = expirations.GetStartTimeInMs(first);
    EXPECT_EQ(start, ServerNow(World)) << "the server clock, an hour ahead of the device's";
    EXPECT_NE(start, OrvaneEngine::CUnixTime::TimestampInMs());
    World.Advance(5'000);
    EXPECT_EQ(expirations.GetStartTimeInMs(second), start);
    // Refresh moves the stored time to now, and through the shared key the change reaches first as
    // well. The save holds one entry for the two offers.
    expirations.Refresh(second);
    EXPECT_EQ(expirations.GetExpire(first), start + 5'000);
    EXPECT_EQ(SavedExpirations().Offers, (std::vector<CSaveExpirationOffer>{{"WeekendPack", start + 5'000}}));

    // Setup replaces what was held, so WeekendPack disappears from the save. Of the two entries
    // for "A" the earlier one, 1, is kept.
    const CSaveExpirationOffers saved{{{"A", 1}, {"A", 2}, {"B", 3}}};
    expirations.Setup(&saved);
    EXPECT_EQ(SavedExpirations().Offers, (std::vector<CSaveExpirationOffer>{{"A", 1}, {"B", 3}})) << "the first of one key counts";
}

TEST(CUserOffersTest, AServersPlayerRebuildsTheOffersAndAConnectAnswerJoinsTheClientsOrReplacesTheServersSet)
{
    CPlayerWorld world;
    auto& user = world.Start();
    auto& offers = world.Get<CUserOffers>();
    EXPECT_EQ(Guids(offers.GetOffers()), (std::vector<std::string>{"FreeOffer", "HcForAd"}));
    // The client's own offers are there from the start, but the set counts as set only once the
    // server's have arrived.
    EXPECT_FALSE(offers.OffersAreSet());

    SServerUserData first;
    first.Offers = COffersDto(std::vector<std::shared_ptr<IClientOfferDto>>{DynamicDto({.Guid = "s0"})}, std::nullopt, std::nullopt);
    // No server offers have been set yet, so s0 is added behind the client's two. The later
    // answers meet a set that is already there and replace it.
    user.ServerSetup(first);
    EXPECT_EQ(Guids(offers.GetOffers()), (std::vector<std::string>{"FreeOffer", "HcForAd", "s0"})) << "the first answer joins";

    SUserData server;
    server.Source = SUserData::ESource::Server;
    server.Offers = COffersDto(std::vector<std::shared_ptr<IClientOfferDto>>{DynamicDto({.Guid = "s1"})}, std::nullopt, std::nullopt);
    // Setup with data from the server rebuilds the whole set: the client's two come first again,
    // s0 is gone and s1 takes its place.
    user.Setup(&server);
    EXPECT_EQ(Guids(offers.GetOffers()), (std::vector<std::string>{"FreeOffer", "HcForAd", "s1"}));

    // A reconnection's answer holds the set again, with its counts of now: it replaces the old set, without a
    // clash for every offer held.
    const int errors = Platform::CLog::ErrorCount();
    SServerUserData answer;
    answer.Offers = COffersDto(std::vector<std::shared_ptr<IClientOfferDto>>{DynamicDto({.Guid = "s1"}), DynamicDto({.Guid = "s2"})},
                               std::nullopt, std::nullopt);
    user.ServerSetup(answer);
    // Sent twice so that the second answer repeats every guid held. Were it merged rather than
    // replaced, s1 and s2 would each log a repeated guid and the error count would rise.
    user.ServerSetup(answer);
    EXPECT_EQ(Guids(offers.GetOffers()), (std::vector<std::string>{"FreeOffer", "HcForAd", "s1", "s2"}));
    EXPECT_EQ(Platform::CLog::ErrorCount(), errors);

    // The record carries a list of modified offers here and a full COffersDto in the next signal.
    // The first is appended to what is held; the second replaces the server's part and leaves the
    // client's.
    world.Bus.Send(CServerHitsProcessedSignal({std::make_shared<CModifiedDataBatchResponse>(
        CModifiedUserDataDto(std::nullopt, false, std::vector<std::shared_ptr<IClientOfferDto>>{DynamicDto({.Guid = "s3"})}, std::nullopt,
                             std::nullopt, std::nullopt, std::nullopt, "", false))}));
    EXPECT_EQ(offers.GetOffers().back()->Guid(), "s3") << "modified offers join without a rebuild";
    world.Bus.Send(CServerHitsProcessedSignal({std::make_shared<CModifiedDataBatchResponse>(
        CModifiedUserDataDto(std::nullopt, true, std::nullopt,
                             COffersDto(std::vector<std::shared_ptr<IClientOfferDto>>{SimpleDto("full")}, std::nullopt, std::nullopt),
                             std::nullopt, std::nullopt, std::nullopt, "", false))}));
    EXPECT_EQ(Guids(offers.GetOffers()), (std::vector<std::string>{"FreeOffer", "HcForAd", "full"}));
}

TEST(CUserRecordTest, TheWholePlayerRecordCarriesPurchasesClaimsAndPerksBothWays)
{
    CPlayerWorld world;
    auto& user = world.Start();
    // The two claim times differ by a millisecond, 11 and 12, so swapping the free offer's record
    // with the ad tray's on the way would be noticed.
    user.Purchases().FreePurchaseData().Setup({CPlayerWorld::StartUnixMs + 11, true, true});
    user.Purchases().AdTrayPurchaseData().Setup({CPlayerWorld::StartUnixMs + 12, false, true});
    user.Perks().ActivatePerk(EPerkId::Silencer);
    user.ShopPerks().ActivatePerk(EPerkId::ShopPerkCash);
    const SUserData before = world.Snapshot(user);

    // A full round trip: snapshot, DTO, text, DTO, snapshot. A field lost in either direction
    // shows as a difference between before and after.
    const auto wire = WriteWireText(UserDtoOf(before));
    const SUserData after = UserDataOf(ReadWireText<CUserDto>(wire));
    // Asserted and not just expected, since the lines below read through these three parts and
    // must not run without them.
    ASSERT_TRUE(after.PurchasesData && after.PerksData && after.ShopPerksData);
    EXPECT_EQ(after.PurchasesData->FreeOfferData.LastClaimTime, CPlayerWorld::StartUnixMs + 11);
    EXPECT_TRUE(after.PurchasesData->FreeOfferData.ClaimedVideo);
    EXPECT_EQ(after.PurchasesData->AdTrayOfferData.LastClaimTime, CPlayerWorld::StartUnixMs + 12);
    EXPECT_TRUE(after.PurchasesData->AdTrayOfferData.ClaimedVideo);
    EXPECT_EQ(*after.PerksData, *before.PerksData);
    EXPECT_EQ(*after.ShopPerksData, *before.ShopPerksData);
    EXPECT_TRUE(after.Offers) << "a server's player always brings an offer state, empty or not";

    EXPECT_EQ(PerksDtoOf(*before.PerksData).PerksDto()->size(), before.PerksData->Perks.size());
    const std::vector<EPerkId> only{EPerkId::Silencer};
    // The optional list of ids narrows the record to the perks named in it; without the list, as
    // in the check above, every perk is written.
    const auto changed = PerksDtoOf(*before.PerksData, &only);
    ASSERT_EQ(changed.PerksDto()->size(), 1u);
    EXPECT_GT(changed.PerksDto()->front().ActiveUntilTime(), 0.0);
}

} // namespace

// A second world is started from the first one's snapshot and must show the same reward without a
// call to RefreshReward. That holds only if the start restores the cycle before the offer works
// out its amount.
TEST(CFreeOfferTest, ARestartInALaterCycleOffersTheCyclesAmount)
{
    CPlayerWorld world;
    world.Start();
    world.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::NewGamePlusCycle, 1);
    // The offer took its amount at the start, in cycle 0, and setting the variable alone isn't
    // relied on to change it, so the reward is worked out again before it is read.
    world.Get<CFreeOffer>().RefreshReward();
    const int amount = std::dynamic_pointer_cast<CConsumableValueEntity>(world.Get<CFreeOffer>().Rewards().at(0))->Count();

    const auto data = std::make_shared<SUserData>(world.Snapshot());
    // Borrows the first world's scheduler, so world has to outlive second; declared earlier, it is
    // destroyed later.
    CPlayerWorld second(CPlayerWorld::StartUnixMs, {}, &world.Scheduler);
    second.Start(data);
    EXPECT_EQ(second.Get<CNewGamePlusProvider>().Cycle(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<CConsumableValueEntity>(second.Get<CFreeOffer>().Rewards().at(0))->Count(), amount);
}
