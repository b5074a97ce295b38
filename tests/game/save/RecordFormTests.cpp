#include "platform/json/Json.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/records/purchases/FreeOfferDto.h"
#include "data/records/user/SpendInfoDto.h"
#include "data/records/user/UserInfoDto.h"
#include "game/player/events/SavedLiveEventsData.h"
#include "game/player/info/SavedUserInfoData.h"
#include "game/player/info/SavedUserSpendData.h"
#include "game/player/purchases/SavedPurchasesData.h"

#include <gtest/gtest.h>

#include <string>

using namespace Morvik;
using namespace ServerData;
using Platform::CJson;

// The server's records and the save's records of the profile, the spending, the daily offers and a live event carry
// the same values under keys of their own. Each text below is what the game writes, with every value set apart from
// its neighbours, so a value read into the wrong member or a key that moves shows in the text or in the getters.

namespace
{

template <class TSaved>
TSaved ReadSaved(const std::string& text)
{
    return TSaved::FromJson(CJson::Parse(text));
}

template <class TRecord>
TRecord ReadServer(const std::string& text)
{
    return ReadWireText<TRecord>(text);
}

} // namespace

TEST(CRecordFormTest, TheSavedRecordsReadTheirValuesAndAreWrittenBackByteForByte)
{
    const std::string info = R"({"_saveCreatedAt":1780304400,"_storeVersion":3,"_nickName":"xHollowRavenx","_country":7,)"
                             R"("_timeZoneOffsetInMs":-3600000,"_privacyConsent":2,"_avatarIcon":4})";
    const auto savedInfo = ReadSaved<CSavedUserInfoData>(info);
    EXPECT_EQ(savedInfo.SaveCreatedAtSec(), 1780304400);
    EXPECT_EQ(savedInfo.StoreVersion(), 3);
    EXPECT_EQ(savedInfo.NickName(), "xHollowRavenx");
    EXPECT_EQ(static_cast<int>(savedInfo.Country()), 7);
    EXPECT_EQ(savedInfo.TimeZoneOffsetInMs(), -3600000);
    EXPECT_EQ(savedInfo.PrivacyConsent(), EPrivacyConsentStatus::Accepted);
    EXPECT_EQ(static_cast<int>(savedInfo.AvatarIcon()), 4);
    EXPECT_EQ(savedInfo.ToJson().Dump(), info);

    const std::string spend =
        R"({"_total":12.5,"_past7Days":1.5,"_past15Days":2.5,"_past30Days":3.5,"_past60Days":4.5,"_past90Days":5.5})";
    const auto savedSpend = ReadSaved<CSavedUserSpendData>(spend);
    EXPECT_EQ(savedSpend.Total(), 12.5f);
    EXPECT_EQ(savedSpend.Past7Days(), 1.5f);
    EXPECT_EQ(savedSpend.Past15Days(), 2.5f);
    EXPECT_EQ(savedSpend.Past30Days(), 3.5f);
    EXPECT_EQ(savedSpend.Past60Days(), 4.5f);
    EXPECT_EQ(savedSpend.Past90Days(), 5.5f);
    EXPECT_EQ(savedSpend.ToJson().Dump(), spend);
    EXPECT_EQ(CSavedUserSpendData(savedSpend).ToJson().Dump(), spend) << "copied through its view";

    const std::string purchases = R"({"_purchases":[],"_freeOffer":{"_lastClaimTime":1780304400123,"_claimedFree":true,)"
                                  R"("_claimedVideo":false},"_adTrayOffer":{"_lastClaimTime":1780304400456,"_claimedVideo":true}})";
    const auto savedPurchases = ReadSaved<CSavedPurchasesData>(purchases);
    EXPECT_EQ(savedPurchases.FreeOfferData()->LastClaimTime(), 1780304400123);
    EXPECT_TRUE(savedPurchases.FreeOfferData()->ClaimedFree());
    EXPECT_FALSE(savedPurchases.FreeOfferData()->ClaimedVideo());
    EXPECT_EQ(savedPurchases.AdTrayOfferData()->LastClaimTime(), 1780304400456);
    EXPECT_TRUE(savedPurchases.AdTrayOfferData()->ClaimedVideo());
    EXPECT_EQ(savedPurchases.ToJson().Dump(), purchases);

    const std::string events =
        R"({"_events":[{"_eventInstanceId":"BlacklistEvent_1780304400000","_generatedProgressRewards":[],)"
        R"("_progressRewardsChecksum":"c1","_progressRewardClaimStates":[true,false]}],)"
        R"("_activeEventInstanceId":"BlacklistEvent_1780304400000","_eventPointInstanceId":"BlacklistEvent_1780304400000",)"
        R"("_activeEventSnapshot":{"_eventId":2,"_cycleIndex":5,"_numCompletedNormalMissionsToUnlock":6,)"
        R"("_upcomingStateStartTimeInMs":1780300000000,"_startTimeInMs":1780304400000,"_endTimeInMs":1780900000000,)"
        R"("_lastChanceClaimStateEndTimeInMs":1781000000000,"_progressRewardRequiredPoints":[10,30]}})";
    const auto savedEvents = ReadSaved<CSavedLiveEventsData>(events);
    ASSERT_TRUE(savedEvents.ActiveEventSnapshot());
    const CSavedLiveEventSnapshotData& snapshot = *savedEvents.ActiveEventSnapshot();
    EXPECT_EQ(snapshot.EventId(), ELiveEvent::BlacklistEvent);
    EXPECT_EQ(snapshot.CycleIndex(), 5);
    EXPECT_EQ(snapshot.NumCompletedNormalMissionsToUnlock(), 6);
    EXPECT_EQ(snapshot.UpcomingStateStartTimeInMs(), 1780300000000);
    EXPECT_EQ(snapshot.StartTimeInMs(), 1780304400000);
    EXPECT_EQ(snapshot.EndTimeInMs(), 1780900000000);
    EXPECT_EQ(snapshot.LastChanceClaimStateEndTimeInMs(), 1781000000000);
    EXPECT_TRUE(snapshot.IsValid());
    EXPECT_EQ(savedEvents.ToJson().Dump(), events);
}

TEST(CRecordFormTest, TheServersRecordsReadTheirValuesAndAreWrittenBackByteForByte)
{
    const std::string info = R"({"SaveCreatedAtSec":1780304400,"StoreVersion":3,"NickName":"xHollowRavenx","Country":7,)"
                             R"("TimeZoneOffsetInMs":-3600000,"PrivacyConsent":2,"AvatarIcon":4})";
    const auto serverInfo = ReadServer<CUserInfoDto>(info);
    EXPECT_EQ(serverInfo.SaveCreatedAtSec(), 1780304400);
    EXPECT_EQ(serverInfo.StoreVersion(), 3);
    EXPECT_EQ(serverInfo.NickName(), "xHollowRavenx");
    EXPECT_EQ(static_cast<int>(serverInfo.Country()), 7);
    EXPECT_EQ(serverInfo.TimeZoneOffsetInMs(), -3600000);
    EXPECT_EQ(serverInfo.PrivacyConsent(), EPrivacyConsentStatus::Accepted);
    EXPECT_EQ(static_cast<int>(serverInfo.AvatarIcon()), 4);
    EXPECT_EQ(WriteWireText(serverInfo), info);
    EXPECT_EQ(CSavedUserInfoData(serverInfo.SaveCreatedAtSec(), serverInfo.StoreVersion(), serverInfo.NickName(), serverInfo.Country(),
                                 serverInfo.TimeZoneOffsetInMs(), serverInfo.PrivacyConsent(), serverInfo.AvatarIcon())
                  .ToJson()
                  .Dump(),
              R"({"_saveCreatedAt":1780304400,"_storeVersion":3,"_nickName":"xHollowRavenx","_country":7,)"
              R"("_timeZoneOffsetInMs":-3600000,"_privacyConsent":2,"_avatarIcon":4})");

    // The protocol's order, not the save's: the seven days come last.
    const std::string spend = R"({"Total":12.5,"Past15Days":2.5,"Past30Days":3.5,"Past60Days":4.5,"Past90Days":5.5,"Past7Days":1.5})";
    const auto serverSpend = ReadServer<CSpendInfoDto>(spend);
    EXPECT_EQ(serverSpend.Total(), 12.5f);
    EXPECT_EQ(serverSpend.Past7Days(), 1.5f);
    EXPECT_EQ(serverSpend.Past15Days(), 2.5f);
    EXPECT_EQ(serverSpend.Past30Days(), 3.5f);
    EXPECT_EQ(serverSpend.Past60Days(), 4.5f);
    EXPECT_EQ(serverSpend.Past90Days(), 5.5f);
    EXPECT_EQ(WriteWireText(serverSpend), spend);
    EXPECT_EQ(CSavedUserSpendData(serverSpend).ToJson().Dump(),
              R"({"_total":12.5,"_past7Days":1.5,"_past15Days":2.5,"_past30Days":3.5,"_past60Days":4.5,"_past90Days":5.5})");
    EXPECT_EQ(WriteWireText(CSpendInfoDto()), "{}") << "values at their defaults are left out";

    const std::string freeOffer = R"({"LastClaimTime":1780304400123,"ClaimedFree":true})";
    const auto serverFreeOffer = ReadServer<CFreeOfferDto>(freeOffer);
    EXPECT_EQ(serverFreeOffer.LastClaimTime(), 1780304400123);
    EXPECT_TRUE(serverFreeOffer.ClaimedFree());
    EXPECT_FALSE(serverFreeOffer.ClaimedVideo());
    EXPECT_EQ(WriteWireText(serverFreeOffer), freeOffer);

    const std::string adTrayOffer = R"({"LastClaimTime":1780304400456,"ClaimedVideo":true})";
    const auto serverAdTrayOffer = ReadServer<CAdTrayOfferDto>(adTrayOffer);
    EXPECT_EQ(serverAdTrayOffer.LastClaimTime(), 1780304400456);
    EXPECT_TRUE(serverAdTrayOffer.ClaimedVideo());
    EXPECT_EQ(WriteWireText(serverAdTrayOffer), adTrayOffer);

    const std::string event = R"({"EventId":2,"CycleIndex":5,"NumCompletedNormalMissionsToUnlock":6,"UpcomingStateStartTimeInMs":1780300000000,)"
                              R"("StartTimeInMs":1780304400000,"EndTimeInMs":1780900000000,"LastChanceClaimStateEndTimeInMs":1781000000000,)"
                              R"("ProgressRewards":[{"RequiredPoints":10},{"RequiredPoints":30}]})";
    const auto serverEvent = ReadServer<CLiveEventDto>(event);
    EXPECT_EQ(serverEvent.EventId(), ELiveEvent::BlacklistEvent);
    EXPECT_EQ(serverEvent.CycleIndex(), 5);
    EXPECT_EQ(serverEvent.NumCompletedNormalMissionsToUnlock(), 6);
    EXPECT_EQ(serverEvent.UpcomingStateStartTimeInMs(), 1780300000000);
    EXPECT_EQ(serverEvent.StartTimeInMs(), 1780304400000);
    EXPECT_EQ(serverEvent.EndTimeInMs(), 1780900000000);
    EXPECT_EQ(serverEvent.LastChanceClaimStateEndTimeInMs(), 1781000000000);
    ASSERT_TRUE(serverEvent.ProgressRewards() && serverEvent.ProgressRewards()->size() == 2u);
    EXPECT_EQ(serverEvent.ProgressRewards()->at(1).RequiredPoints(), 30);
    EXPECT_EQ(CLiveEventExtensions::GetInstanceId(serverEvent), "BlacklistEvent_1780304400000");
    EXPECT_EQ(WriteWireText(serverEvent), event);
}
