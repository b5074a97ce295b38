/*
 * Checks the server clock before and after it is initialized: which reads throw, how it follows
 * game time and moves its day change, and what time a session request takes from it. The request
 * test puts a dispatcher that only stores records behind a hit builder, so a record can be
 * prepared by hand and its request read back. Both tests start with an unknown clock and
 * initialize it midway, so the order of their steps matters.
 */
#include "game/clock/ServerTime.h"

#include "data/net/hits/ModifiedDataBatchHits.h"
#include "game/sync/account/UserAuth.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitDispatcher.h"
#include "game/sync/hits/HitRecord.h"
#include "BootWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace Morvik;
using MorvikTest::CBootWorld;
using MorvikTest::CPlayerWorld;

namespace ServerTimeTestsDetail
{

/// Keeps the records handed over for sending.
class CKeptRecords final : public IHitDispatcher
{
public:
    void Enqueue(std::shared_ptr<const CHitRecord> record) override { Records.push_back(std::move(record)); }
    bool IsProcessingAnyData() const override { return false; }
    bool IsExpectingUserMissingFromDatabase() const override { return false; }
    void ExpireSessionTokenTimeout() override {}

    std::vector<std::shared_ptr<const CHitRecord>> Records;
};

} // namespace ServerTimeTestsDetail

TEST(CServerTimeTest, BeforeTheFirstConnectOnlyTheNeverThrowingReadAnswers)
{
    CPlayerWorld world;
    auto& time = world.Get<CServerTime>();
    EXPECT_FALSE(time.IsInitialized());
    // An unknown clock reads as the largest 64-bit value here instead of throwing, so a caller
    // comparing times sees one later than any real timestamp.
    EXPECT_EQ(time.GetCurrent(), std::numeric_limits<std::int64_t>::max());
    for (auto read : {&CServerTime::GetTimestampInMs, &CServerTime::GetDayRefreshTimeInMs})
    {
        try
        {
            (time.*read)();
            // Reached only when the getter returned. The failure is recorded without ending the
            // test, so the loop still tries the other getter.
            ADD_FAILURE() << "a clock that is not known was read";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "Server time is not initialized, client is offline");
        }
    }

    const std::int64_t server = CPlayerWorld::StartUnixMs + 3'600'000;
    const std::int64_t dayChange = server + 7'200'000;
    time.Init(server, dayChange);
    world.Advance(10'000);
    EXPECT_EQ(time.GetTimestampInMs(), server + 10'000);
    EXPECT_EQ(time.GetCurrent(), server + 10'000);
    time.OnMidnightReset();
    time.OnMidnightReset();
    // Each reset moves the day change on by one day of 86,400,000 ms, so two resets add
    // 172,800,000.
    EXPECT_EQ(time.GetDayRefreshTimeInMs(), dayChange + 172'800'000);
}

// A session request packed before the first connect has no server clock to carry.
TEST(CServerTimeTest, ASessionRequestPackedBeforeTheFirstConnectCarriesNoClientTime)
{
    CBootWorld boot;
    ServerTimeTestsDetail::CKeptRecords kept;
    CHitBuilder builder{boot.Get<CUserAuth>(), kept, boot.Cts, boot.Get<CServerTime>()};
    boot.Get<CUserAuth>().UpdateToken("session");
    auto early = std::make_shared<ServerData::CModifiedDataBatchRequest>();
    builder.GetBuilder(early).BuildAndSend();
    ASSERT_EQ(kept.Records.size(), 1u);
    // The kept dispatcher never prepares what it stores, so the test makes this call itself before
    // reading the request's token and time.
    kept.Records[0]->InitCommunicationTokenRequest();
    EXPECT_EQ(early->CommunicationToken, "session");
    // Zero means the time is unknown. Preparing the request must not fail here, although
    // GetTimestampInMs throws in this state.
    EXPECT_EQ(early->ClientTime, 0);

    boot.Get<CServerTime>().Init(CPlayerWorld::StartUnixMs + 3'600'000);
    auto later = std::make_shared<ServerData::CModifiedDataBatchRequest>();
    builder.GetBuilder(later).BuildAndSend();
    ASSERT_EQ(kept.Records.size(), 2u);
    kept.Records[1]->InitCommunicationTokenRequest();
    // No game time passes between preparing the request and this read, so the two values can be
    // compared exactly.
    EXPECT_EQ(later->ClientTime, boot.Get<CServerTime>().GetTimestampInMs());
}
