/*
 * Reads fixed JSON texts into the save's records and the server's records, checks the values
 * through the getters, and compares what is written back with the text that was read. Both forms
 * of the profile, the spending and the event schedule go through the same checking functions, so
 * they must agree on every value although their keys differ. The saved texts are shared too: a
 * server record turned into a save record has to produce the same text as a save that was read
 * from a file.
 */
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

#include <array>
#include <string>

using namespace Morvik;
using namespace ServerData;
using Platform::CJson;

// The server's records and the save's records of the profile, the spending, the daily offers and a live event carry
// the same values under keys of their own. Each text below is what the game writes, with every value set apart from
// its neighbours, so a value read into the wrong member or a key that moves shows in the text or in the getters.

namespace
{

// Used twice, as the text to read and as the text expected from a record built out of the server's
// values. The order of the keys is part of what is compared.
const std::string SavedProfile = R"({"_saveCreatedAt":1780304400,"_storeVersion":3,"_nickName":"xHollowRavenx","_country":7,)"
                                 R"("_timeZoneOffsetInMs":-3600000,"_privacyConsent":2,"_avatarIcon":4})";
// The total comes first and the periods follow from the shortest to the longest. The server's text
// has another order.
const std::string SavedSpending =
    R"({"_total":12.5,"_past7Days":1.5,"_past15Days":2.5,"_past30Days":3.5,"_past60Days":4.5,"_past90Days":5.5})";

// Takes the interface, so the saved and the server's profile are held to the same values.
void ExpectProfile(const IUserInfoData& info)
{
    EXPECT_EQ(info.SaveCreatedAtSec(), 1780304400);
    EXPECT_EQ(info.StoreVersion(), 3);
    EXPECT_EQ(info.NickName(), "xHollowRavenx");
    EXPECT_EQ(static_cast<int>(info.Country()), 7);
    EXPECT_EQ(info.TimeZoneOffsetInMs(), -3600000);
    // The stored number 2 has to mean Accepted. Renumbering that enumeration would change the
    // meaning of files already written.
    EXPECT_EQ(info.PrivacyConsent(), EPrivacyConsentStatus::Accepted);
    EXPECT_EQ(static_cast<int>(info.AvatarIcon()), 4);
}

void ExpectSpending(const ISpendInfoData& spend)
{
    // Compared as one array, so a swap of two periods shows both lists in the failure. Exact
    // equality is right here because halves such as 12.5 have an exact form in a float.
    const std::array<float, 6> amounts{spend.Total(),      spend.Past7Days(),  spend.Past15Days(),
                                       spend.Past30Days(), spend.Past60Days(), spend.Past90Days()};
    EXPECT_EQ(amounts, (std::array<float, 6>{12.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f}));
}

void ExpectSchedule(const ILiveEvent& event)
{
    // Both texts store the event as the number 2, so this value is fixed by the files as well as
    // by the protocol.
    EXPECT_EQ(event.EventId(), ELiveEvent::BlacklistEvent);
    EXPECT_EQ(event.CycleIndex(), 5);
    EXPECT_EQ(event.NumCompletedNormalMissionsToUnlock(), 6);
    EXPECT_EQ(event.UpcomingStateStartTimeInMs(), 1780300000000);
    EXPECT_EQ(event.StartTimeInMs(), 1780304400000);
    EXPECT_EQ(event.EndTimeInMs(), 1780900000000);
    EXPECT_EQ(event.LastChanceClaimStateEndTimeInMs(), 1781000000000);
    // The id is made of the event's name and its start time in milliseconds, joined by an
    // underscore. Saved progress is filed under this text, so a change to either half would no
    // longer match it.
    EXPECT_EQ(CLiveEventExtensions::GetInstanceId(event), "BlacklistEvent_1780304400000");
}

// Works for a record type with a static FromJson that takes parsed JSON; the type has to be named
// at the call, as it can't be deduced from the text.
template <class TSaved>
TSaved ReadSaved(const std::string& text)
{
    return TSaved::FromJson(CJson::Parse(text));
}

} // namespace

TEST(CRecordFormTest, TheSavedRecordsReadTheirValuesAndAreWrittenBackByteForByte)
{
    const auto profile = ReadSaved<CSavedUserInfoData>(SavedProfile);
    ExpectProfile(profile);
    // Comparing the text and not the values also catches a changed key, a changed order and added
    // white space.
    EXPECT_EQ(profile.ToJson().Dump(), SavedProfile);

    const auto spending = ReadSaved<CSavedUserSpendData>(SavedSpending);
    ExpectSpending(spending);
    EXPECT_EQ(spending.ToJson().Dump(), SavedSpending);

    // The free offer writes its false flag out, and the ad tray offer has no free claim at all.
    // The two claim times differ in their last digits, so an exchange of the two offers would
    // show.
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
    // The snapshot can be absent, so it is checked before it is read through.
    ASSERT_TRUE(savedEvents.ActiveEventSnapshot());
    ExpectSchedule(*savedEvents.ActiveEventSnapshot());
    // This snapshot has steps at 10 and 30 points.
    EXPECT_TRUE(savedEvents.ActiveEventSnapshot()->IsValid());
    EXPECT_EQ(savedEvents.ToJson().Dump(), events);
}

TEST(CRecordFormTest, TheServersRecordsReadTheirValuesAndAreWrittenBackByteForByte)
{
    const std::string info = R"({"SaveCreatedAtSec":1780304400,"StoreVersion":3,"NickName":"xHollowRavenx","Country":7,)"
                             R"("TimeZoneOffsetInMs":-3600000,"PrivacyConsent":2,"AvatarIcon":4})";
    // The server's keys have no leading underscore, but the values are those of the saved profile,
    // so the same check applies.
    const auto serverInfo = ReadWireText<CUserInfoDto>(info);
    ExpectProfile(serverInfo);
    EXPECT_EQ(WriteWireText(serverInfo), info);
    // The constructor takes several plain numbers in a row, which the compiler wouldn't tell apart
    // if two were exchanged. The comparison with the saved text would.
    EXPECT_EQ(CSavedUserInfoData(serverInfo.SaveCreatedAtSec(), serverInfo.StoreVersion(), serverInfo.NickName(), serverInfo.Country(),
                                 serverInfo.TimeZoneOffsetInMs(), serverInfo.PrivacyConsent(), serverInfo.AvatarIcon())
                  .ToJson()
                  .Dump(),
              SavedProfile);

    // The protocol's order, not the save's: the seven days come last.
    const std::string spend = R"({"Total":12.5,"Past15Days":2.5,"Past30Days":3.5,"Past60Days":4.5,"Past90Days":5.5,"Past7Days":1.5})";
    const auto serverSpend = ReadWireText<CSpendInfoDto>(spend);
    ExpectSpending(serverSpend);
    EXPECT_EQ(WriteWireText(serverSpend), spend);
    // Turning the server's record into a save moves the seven days from the last place to the one
    // after the total, so values must be carried over by name and not by position.
    EXPECT_EQ(CSavedUserSpendData(serverSpend).ToJson().Dump(), SavedSpending);
    EXPECT_EQ(WriteWireText(CSpendInfoDto()), "{}") << "values at their defaults are left out";

    // The claimed video is false and therefore missing from the text. Reading has to give false
    // for it, and writing has to leave it out again.
    const std::string freeOffer = R"({"LastClaimTime":1780304400123,"ClaimedFree":true})";
    const auto serverFreeOffer = ReadWireText<CFreeOfferDto>(freeOffer);
    EXPECT_EQ(serverFreeOffer.LastClaimTime(), 1780304400123);
    EXPECT_TRUE(serverFreeOffer.ClaimedFree());
    EXPECT_FALSE(serverFreeOffer.ClaimedVideo());
    EXPECT_EQ(WriteWireText(serverFreeOffer), freeOffer);

    const std::string adTrayOffer = R"({"LastClaimTime":1780304400456,"ClaimedVideo":true})";
    const auto serverAdTrayOffer = ReadWireText<CAdTrayOfferDto>(adTrayOffer);
    EXPECT_EQ(serverAdTrayOffer.LastClaimTime(), 1780304400456);
    EXPECT_TRUE(serverAdTrayOffer.ClaimedVideo());
    EXPECT_EQ(WriteWireText(serverAdTrayOffer), adTrayOffer);

    // Each step is an object with its points here, while the save keeps a bare list of numbers,
    // [10,30].
    const std::string event =
        R"({"EventId":2,"CycleIndex":5,"NumCompletedNormalMissionsToUnlock":6,"UpcomingStateStartTimeInMs":1780300000000,)"
        R"("StartTimeInMs":1780304400000,"EndTimeInMs":1780900000000,"LastChanceClaimStateEndTimeInMs":1781000000000,)"
        R"("ProgressRewards":[{"RequiredPoints":10},{"RequiredPoints":30}]})";
    const auto serverEvent = ReadWireText<CLiveEventDto>(event);
    ExpectSchedule(serverEvent);
    // The list can be absent, so its presence is tested before its size, and the size before the
    // second element is read.
    ASSERT_TRUE(serverEvent.ProgressRewards() && serverEvent.ProgressRewards()->size() == 2u);
    EXPECT_EQ(serverEvent.ProgressRewards()->at(1).RequiredPoints(), 30);
    EXPECT_EQ(WriteWireText(serverEvent), event);
}
