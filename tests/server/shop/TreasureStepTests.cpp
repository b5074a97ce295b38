#include "server/shop/ShopFixture.h"

using namespace ServerData;

namespace ShopTests
{

class TreasureStepTest : public CShopFixture
{
};

TEST_F(TreasureStepTest, OnlyTheFirstOpenStepOfTodayIsAnsweredAndOnlyAFreeOneIsBooked)
{
    Connect();
    ASSERT_EQ(LocalServer::TreasureChain().size(), 3u);
    ASSERT_EQ(LocalServer::TreasureChain()[0]->PriceKind, LocalServer::ECataloguePrice::Free);
    ASSERT_EQ(LocalServer::TreasureChain()[1]->PriceKind, LocalServer::ECataloguePrice::RealMoney);
    const auto bought = [&] { return _store.TreasureStepsBought(_accountId, _now / DayInMs); };

    struct SCase
    {
        std::string Guid;
        bool Answered;
        std::size_t BoughtAfter;
    };
    // clang-format off
    const SCase cases[] = {
        {StepGuid(1),           false, 0},  // not open yet
        {"no-such-offer",       false, 0},
        {StepGuid(0),           true,  1},  // the free step is bought on its request
        {StepGuid(0),           true,  1},  // the same request again counts once
        {StepGuid(2),           false, 1},
        {StepGuid(1),           true,  1},  // the paid step waits for its purchase
        {StepGuid(1),           true,  1},
    };
    // clang-format on
    for (const auto& test : cases)
    {
        EXPECT_EQ(BuyStep(test.Guid), test.Answered) << test.Guid;
        EXPECT_EQ(bought().size(), test.BoughtAfter) << test.Guid;
    }

    // Once the paid step's purchase is booked, the free step's request is no longer a repeat and the next step opens.
    ASSERT_TRUE(_store.BookTreasureStep(_accountId, _now / DayInMs, StepGuid(1)));
    EXPECT_FALSE(BuyStep(StepGuid(0)));
    EXPECT_FALSE(BuyStep(StepGuid(1)));
    EXPECT_TRUE(BuyStep(StepGuid(2)));

    // A new day has a new chain, open at its first step.
    _now += DayInMs;
    Connect();
    EXPECT_FALSE(BuyStep(StepGuid(2)));
    EXPECT_TRUE(BuyStep(StepGuid(0)));
    EXPECT_EQ(bought().size(), 1u);
}

TEST_F(TreasureStepTest, ARequestWithoutASessionIsRefused)
{
    Connect();
    CBuyTreasureJourneyItemRequest hit(StepGuid(0));
    hit.CommunicationToken = "not-a-token";
    EXPECT_NE(Answer<CInvalidCommunicationTokenResponse>(hit), nullptr);
    EXPECT_TRUE(_store.TreasureStepsBought(_accountId, _now / DayInMs).empty());
}

} // namespace ShopTests
