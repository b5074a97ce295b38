/*
 * Runs a table of JSON texts through the save's records and compares the text that comes out. Each
 * case is parsed, read into its record and written again; the result must match the expected text,
 * and that text must come through a second pass unchanged. The table pairs complete records with
 * damaged or sparse ones, which fixes both the written form and the value that stands in for a
 * member that can't be read. A second test looks at the getters, as a view built wrongly from the
 * file wouldn't show in the written text.
 */
#include "platform/json/Json.h"
#include "game/player/SavedEntityData.h"
#include "game/player/campaign/SavedPlayModesData.h"
#include "game/player/diorama/SavedDioramaData.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/player/events/SavedLiveEventsData.h"
#include "game/player/holdings/SavedUserEntitiesData.h"
#include "game/player/purchases/SavedPurchasesData.h"
#include "game/player/sidejob/SavedSideJobData.h"
#include "game/player/weapons/SavedWeaponsData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Morvik;
using namespace ServerData;
using Platform::CJson;

// The exact text of the save's records. A file with every member set apart from its neighbours reads and is written
// back byte for byte; a file with members absent, null, of another kind or unknown is written back with each member
// at the default that the players' older files rely on (a side-job client without a mission is at -1, a weapon part
// without a level at the first one).

namespace
{

// Each instantiation has the same signature whatever the record type, so its address can be stored
// in the table below.
template <class TSaved>
std::string Rewrite(const std::string& text)
{
    // The record is the only thing between the two texts: what it doesn't hold, such as an unknown
    // key, is lost here.
    return TSaved::FromJson(CJson::Parse(text)).ToJson().Dump();
}

// Filled by position in the table, so the order of the members must stay as it is. Name, read text
// and written text are all strings there, and an exchange would still compile.
struct SCase
{
    // Printed when a case fails, since one test runs them all.
    const char* Name;
    // A plain function pointer is enough, as the record type is already fixed in the function it
    // points to.
    std::string (*Rewrite)(const std::string&);
    std::string Read;
    /// Empty when the text read is written back as it is.
    std::string Written;
};

// A complete reward, placed by concatenation inside the play modes, the fake events and the live
// events, so those records are also tested with a filled list. Its key order is the written one.
const std::string Reward = R"({"_id":1001,"EntityType":2,"Placement":3,"Count":40,"DurationInMs":3600000,"OwnedEntityDatas":[],)"
                           R"("InAppPrice":5,"SubscriptionId":0,"SubscriptionVariant":0})";
// What a reward becomes when nothing in it can be used. The damaged reward in the table reads as
// this: the id is a text, the type null, the count a fraction, the duration a boolean, and the
// price of 99999999999 is beyond 32 bits. The subscription id 4 comes back as 0 as well. An array
// in place of the object gives the same text, and so does a plain string in a list of rewards.
const std::string DefaultReward = R"({"_id":0,"EntityType":0,"Placement":0,"Count":0,"DurationInMs":0,"OwnedEntityDatas":[],)"
                                  R"("InAppPrice":0,"SubscriptionId":0,"SubscriptionVariant":0})";

// How a bad list element is treated depends on the list. Lists of ids and indices drop it, so
// [5,"x",7] becomes [5,7]. Lists read by position keep its place: the claimed flags [1,true,null]
// become [false,true,false], and the required points [10,"x",30] become [10,0,30]. Dropping an
// element there would shift each later one to another reward. In a list of objects, an element of
// another kind becomes an object with all members at their defaults.
std::vector<SCase> Cases()
{
    // Some members are left out instead of written at a default. An expiry time appears in the
    // holdings when the file had a usable one, so 77 stays and null disappears. A snapshot whose
    // points aren't a list is written without that key, and a snapshot or a fake event that isn't
    // an object vanishes whole. Defaults aren't all zero either: the side job's two map
    // backgrounds and the profile icon of a fake event's position start at -1. A number too large
    // for its type, such as 1e300 for a boost, reads as 0.
    return {
        {"value entity", &Rewrite<CSavedEntityData>, Reward, ""},
        {"value entity, odd members", &Rewrite<CSavedEntityData>,
         R"({"_id":"1001","EntityType":null,"Count":2.5,"DurationInMs":true,"InAppPrice":99999999999,"SubscriptionId":4,"Extra":1})",
         DefaultReward},
        {"value entity, not an object", &Rewrite<CSavedEntityData>, "[1]", DefaultReward},

        {"play modes", &Rewrite<CSavedPlayModesData>,
         R"({"_campaignData":{"Chapters":[{"Id":2,"NormalMissions":[{"MissionIndex":0,"IsComplete":true},{"MissionIndex":1,"IsComplete":false}],)"
         R"("BossesMissions":[{"MissionIndex":3,"IsComplete":true}],"GrindingMissions":[{"MissionIndex":4,"IsComplete":false}],)"
         R"("IsUnlocked":true,"IsComplete":true,"MissionCount":6}],"ChosenLocations":[3,7]},)"
         R"("_unclaimedMissionReward":{"_rewards":[)" +
             Reward + "]}}",
         ""},
        {"play modes, odd members", &Rewrite<CSavedPlayModesData>,
         R"({"_campaignData":{"Chapters":[{"NormalMissions":[{"IsComplete":1}],"BossesMissions":{},"Extra":[]},"x"],)"
         R"("ChosenLocations":["3",4,null]},"_unclaimedMissionReward":7})",
         R"({"_campaignData":{"Chapters":[{"Id":0,"NormalMissions":[{"MissionIndex":0,"IsComplete":false}],"BossesMissions":[],)"
         R"("GrindingMissions":[],"IsUnlocked":false,"IsComplete":false,"MissionCount":0},)"
         R"({"Id":0,"NormalMissions":[],"BossesMissions":[],"GrindingMissions":[],"IsUnlocked":false,"IsComplete":false,"MissionCount":0}],)"
         R"("ChosenLocations":[4]},"_unclaimedMissionReward":{"_rewards":[]}})"},
        {"play modes, empty", &Rewrite<CSavedPlayModesData>, "{}",
         R"({"_campaignData":{"Chapters":[],"ChosenLocations":[]},"_unclaimedMissionReward":{"_rewards":[]}})"},

        {"diorama", &Rewrite<CSavedDioramaData>,
         R"({"_towns":[{"_townId":2,"_claimedRewards":[true,false,true],"_invested":450},{"_townId":3,"_claimedRewards":[],"_invested":7}]})",
         ""},
        {"diorama, odd members", &Rewrite<CSavedDioramaData>, R"({"_towns":[{"_claimedRewards":[1,true,null],"_invested":"9"},"x"]})",
         R"({"_towns":[{"_townId":0,"_claimedRewards":[false,true,false],"_invested":0},{"_townId":0,"_claimedRewards":[],"_invested":0}]})"},
        {"diorama, empty", &Rewrite<CSavedDioramaData>, R"({"_towns":null})", R"({"_towns":[]})"},

        {"weapons", &Rewrite<CSavedWeaponsData>,
         R"({"_weapons":[{"_id":2,"_tier":3,"_parts":[{"_Part":1,"_Level":4,"_MaxLevel":10},{"_Part":2,"_Level":0,"_MaxLevel":8}]}],)"
         R"("_shownTryGunOffersForChapter":[5,7],"_equippedWeaponId":2,"_equippedWeaponTier":3})",
         ""},
        {"weapons, odd members", &Rewrite<CSavedWeaponsData>,
         R"({"_weapons":[{"_parts":[{"_Part":1,"_Level":null},{"_Level":"2","_MaxLevel":3}]}],"_shownTryGunOffersForChapter":[5,"x",7],)"
         R"("_equippedWeaponId":"2","_equippedWeaponTier":1.5})",
         R"({"_weapons":[{"_id":0,"_tier":0,"_parts":[{"_Part":1,"_Level":1,"_MaxLevel":0},{"_Part":0,"_Level":1,"_MaxLevel":3}]}],)"
         R"("_shownTryGunOffersForChapter":[5,7],"_equippedWeaponId":0,"_equippedWeaponTier":0})"},
        {"weapons, empty", &Rewrite<CSavedWeaponsData>, "{}",
         R"({"_weapons":[],"_shownTryGunOffersForChapter":[],"_equippedWeaponId":0,"_equippedWeaponTier":0})"},

        {"side job", &Rewrite<CSavedSideJobData>,
         R"({"_clients":[{"_difficulty":1,"_state":2,"_missionType":5,"_missionIndex":3,"_avatarIndex":4,"_nameIndex":6}],)"
         R"("_careerBoosts":[{"_id":2,"_targetPerk":3,"_value":0.25}],"_usedMapBackgroundIndices":[1,2],"_surviveMapBackgroundIndex":3,)"
         R"("_targetMapBackgroundIndex":4,"_clientsGenerationTime":1780358400,"_nextTargetMissionIndex":5,"_nextSurviveMissionIndex":6,)"
         R"("_nextCareerRewardIndex":7,"_usedAvatarIndices":[8],"_usedNameIndices":[9,10],"_isClientsSeen":true})",
         ""},
        {"side job, odd members", &Rewrite<CSavedSideJobData>,
         R"({"_clients":[{"_missionIndex":null}],"_careerBoosts":[{"_value":"x"},{"_value":1e300}],"_usedMapBackgroundIndices":[1,"x",3],)"
         R"("_surviveMapBackgroundIndex":"0","_clientsGenerationTime":1.5,"_usedNameIndices":{},"_isClientsSeen":1})",
         R"({"_clients":[{"_difficulty":0,"_state":0,"_missionType":0,"_missionIndex":-1,"_avatarIndex":0,"_nameIndex":0}],)"
         R"("_careerBoosts":[{"_id":0,"_targetPerk":0,"_value":0.0},{"_id":0,"_targetPerk":0,"_value":0.0}],)"
         R"("_usedMapBackgroundIndices":[1,3],"_surviveMapBackgroundIndex":-1,"_targetMapBackgroundIndex":-1,"_clientsGenerationTime":0,)"
         R"("_nextTargetMissionIndex":0,"_nextSurviveMissionIndex":0,"_nextCareerRewardIndex":0,"_usedAvatarIndices":[],)"
         R"("_usedNameIndices":[],"_isClientsSeen":false})"},

        {"purchases", &Rewrite<CSavedPurchasesData>,
         R"({"_purchases":[{"_inAppPrice":3,"_analyticsId":"a1","_purchaseToken":"t1","_tags":[2,4],"_purchaseTimeInMs":1780304400123,)"
         R"("_offerId":"o1","_purchaseId":"p1","_storeId":2,"_validated":true,"_isValid":true,"_granted":true,)"
         R"("_claimed":true}],)"
         R"("_freeOffer":{"_lastClaimTime":5,"_claimedFree":true,"_claimedVideo":true},"_adTrayOffer":{"_lastClaimTime":6,"_claimedVideo":true}})",
         ""},
        {"purchases, odd members", &Rewrite<CSavedPurchasesData>,
         R"({"_purchases":[{"_tags":[1,"2"],"_purchaseTimeInMs":"1","_offerId":5,"_storeId":null},3],"_freeOffer":[],)"
         R"("_adTrayOffer":{"_lastClaimTime":1.5,"_claimedVideo":1}})",
         R"({"_purchases":[{"_inAppPrice":0,"_analyticsId":"","_purchaseToken":"","_tags":[1],"_purchaseTimeInMs":0,"_offerId":"",)"
         R"("_purchaseId":"","_storeId":0,"_validated":false,"_isValid":false,"_granted":false,"_claimed":false},)"
         R"({"_inAppPrice":0,"_analyticsId":"","_purchaseToken":"","_tags":[],"_purchaseTimeInMs":0,"_offerId":"",)"
         R"("_purchaseId":"","_storeId":0,"_validated":false,"_isValid":false,"_granted":false,"_claimed":false}],)"
         R"("_freeOffer":{"_lastClaimTime":0,"_claimedFree":false,"_claimedVideo":false},"_adTrayOffer":{"_lastClaimTime":0,"_claimedVideo":false}})"},

        {"fake events", &Rewrite<CSavedFakeEventsData>,
         R"({"_HeadshotMania":{"EventState":1,"CycleIndex":2,"StartTimeInSeconds":1780304400,"EndTimeInSeconds":1780900000,)"
         R"("InitialQueuePosition":3,"Positions":[{"Position":1,"HeadshotCount":4,"IsPlayer":true,"FinalHeadShotCount":9,)"
         R"("TimeToReachFinalCountInSeconds":60,"ProfileIconIndex":5,"IsUserAvatarIcon":true,"BotType":1,)"
         R"("HeadshotCountCeilingForCompetitiveBot":12}],"PrizePoolRewards":[)" +
             Reward + R"(],"IsEventRewardClaimed":true,"LastClaimedPersonalRewardTier":2,"LastReachedPersonalRewardTier":3}})",
         ""},
        {"fake events, odd members", &Rewrite<CSavedFakeEventsData>,
         R"({"_HeadshotMania":{"EventState":"1","Positions":[{"ProfileIconIndex":null}],"PrizePoolRewards":["x"]},"_Other":{}})",
         R"({"_HeadshotMania":{"EventState":0,"CycleIndex":0,"StartTimeInSeconds":0,"EndTimeInSeconds":0,"InitialQueuePosition":0,)"
         R"("Positions":[{"Position":0,"HeadshotCount":0,"IsPlayer":false,"FinalHeadShotCount":0,"TimeToReachFinalCountInSeconds":0,)"
         R"("ProfileIconIndex":-1,"IsUserAvatarIcon":false,"BotType":0,"HeadshotCountCeilingForCompetitiveBot":0}],)"
         R"("PrizePoolRewards":[)" +
             DefaultReward + R"(],"IsEventRewardClaimed":false,"LastClaimedPersonalRewardTier":0,"LastReachedPersonalRewardTier":0}})"},
        {"fake events, no event", &Rewrite<CSavedFakeEventsData>, R"({"_HeadshotMania":[]})", "{}"},

        {"live events", &Rewrite<CSavedLiveEventsData>,
         R"({"_events":[{"_eventInstanceId":"BlacklistEvent_1780304400000","_generatedProgressRewards":[)" + Reward +
             R"(],"_progressRewardsChecksum":"c1","_progressRewardClaimStates":[true,false]}],)"
             R"("_activeEventInstanceId":"BlacklistEvent_1780304400000","_eventPointInstanceId":"PointEvent_1780304400000",)"
             R"("_activeEventSnapshot":{"_eventId":2,"_cycleIndex":5,"_numCompletedNormalMissionsToUnlock":6,)"
             R"("_upcomingStateStartTimeInMs":1780300000000,"_startTimeInMs":1780304400000,"_endTimeInMs":1780900000000,)"
             R"("_lastChanceClaimStateEndTimeInMs":1781000000000,"_progressRewardRequiredPoints":[10,30]}})",
         ""},
        {"live events, odd members", &Rewrite<CSavedLiveEventsData>,
         R"({"_events":[{"_progressRewardClaimStates":[true,1,null]},4],"_activeEventInstanceId":7,)"
         R"("_activeEventSnapshot":{"_cycleIndex":"5","_progressRewardRequiredPoints":[10,"x",30]}})",
         R"({"_events":[{"_eventInstanceId":"","_generatedProgressRewards":[],"_progressRewardsChecksum":"",)"
         R"("_progressRewardClaimStates":[true,false,false]},)"
         R"({"_eventInstanceId":"","_generatedProgressRewards":[],"_progressRewardsChecksum":"","_progressRewardClaimStates":[]}],)"
         R"("_activeEventInstanceId":"","_eventPointInstanceId":"","_activeEventSnapshot":{"_eventId":0,"_cycleIndex":0,)"
         R"("_numCompletedNormalMissionsToUnlock":0,"_upcomingStateStartTimeInMs":0,"_startTimeInMs":0,"_endTimeInMs":0,)"
         R"("_lastChanceClaimStateEndTimeInMs":0,"_progressRewardRequiredPoints":[10,0,30]}})"},
        {"live events, a snapshot without steps or none", &Rewrite<CSavedLiveEventsData>,
         R"({"_activeEventSnapshot":{"_endTimeInMs":9,"_progressRewardRequiredPoints":"x"}})",
         R"({"_events":[],"_activeEventInstanceId":"","_eventPointInstanceId":"","_activeEventSnapshot":{"_eventId":0,"_cycleIndex":0,)"
         R"("_numCompletedNormalMissionsToUnlock":0,"_upcomingStateStartTimeInMs":0,"_startTimeInMs":0,"_endTimeInMs":9,)"
         R"("_lastChanceClaimStateEndTimeInMs":0}})"},
        {"live events, a snapshot of another kind", &Rewrite<CSavedLiveEventsData>, R"({"_activeEventSnapshot":[]})",
         R"({"_events":[],"_activeEventInstanceId":"","_eventPointInstanceId":""})"},

        {"holdings", &Rewrite<CSavedUserEntitiesData>,
         R"({"_consumables":[],"_tags":[],"_expirable":[],"_ownedEntities":[{"_id":1000,"EntityType":2,"Count":9,"IsOwned":false},)"
         R"({"_id":1003,"EntityType":3,"Count":0,"ExpirationTimeInMs":77,"IsOwned":false},{"_id":1004,"EntityType":8,"Count":0,"IsOwned":true}]})",
         ""},
        {"holdings, the earlier lists are read but written empty", &Rewrite<CSavedUserEntitiesData>,
         R"({"_consumables":[{"_id":1001,"_count":5}],"_tags":[{"_id":1004,"_isOwned":true}],"_expirable":[{"_id":1003}],)"
         R"("_ownedEntities":[{"_id":1000,"EntityType":2,"Count":"9","ExpirationTimeInMs":null}]})",
         R"({"_consumables":[],"_tags":[],"_expirable":[],"_ownedEntities":[{"_id":1000,"EntityType":2,"Count":0,"IsOwned":false}]})"},
    };
}

} // namespace

// Stays with one test for the whole table, so a failing case doesn't stop the ones after it: the
// expectations report and go on.
TEST(CRecordTextTest, EachRecordIsWrittenInItsExactTextAndReadsOddMembersAsTheirDefaults)
{
    // The table is a temporary that the loop keeps alive until it ends, so the references into it
    // stay valid inside the body.
    for (const SCase& test : Cases())
    {
        // An empty written text means that the input has to come back as it is. Both branches are
        // strings of the same case, so the reference binds to one of them without a copy.
        const std::string& expected = test.Written.empty() ? test.Read : test.Written;
        EXPECT_EQ(test.Rewrite(test.Read), expected) << test.Name;
        // A repaired record must be stable: once the defaults are written, reading them again has
        // to give the same text. A default that is written in a form the reader rejects would show
        // up here, even though the first comparison passed.
        EXPECT_EQ(test.Rewrite(expected), expected) << test.Name << ", written again";
    }
}

// The views that the mapper reads are built from what the file holds, not only the members written back.
TEST(CRecordTextTest, TheViewsOfARecordReadFollowTheFile)
{
    // The list behind the getter can be absent, so its presence is tested before its size.
    const auto reward = CSavedMissionReward::FromJson(CJson::Parse(R"({"_rewards":[)" + Reward + "]}"));
    ASSERT_TRUE(reward.Rewards() && reward.Rewards()->size() == 1u);
    // The rest of the purchase is missing from this text, and the tags must still be read.
    const auto purchase = CSavedPurchaseData::FromJson(CJson::Parse(R"({"_tags":[2,4]})"));
    // The file holds tags as numbers, and the view has to give them as enumeration values in the
    // same order.
    EXPECT_EQ(purchase.Tags(), (std::vector<EOfferTag>{static_cast<EOfferTag>(2), static_cast<EOfferTag>(4)}));
    const auto events = CSavedFakeEventsData::FromJson(CJson::Parse(R"({"_HeadshotMania":{"CycleIndex":2}})"));
    // An event that is present gives one entry in the list of views. The size is asserted first,
    // because the index below isn't checked.
    ASSERT_EQ(events.FakeEvents().size(), 1u);
    EXPECT_EQ(events.FakeEvents()[0].CycleIndex(), 2);
    // The current list alone is given, without the three earlier ones, and it has to be enough to
    // build the view.
    const auto holdings = CSavedUserEntitiesData::FromJson(CJson::Parse(R"({"_ownedEntities":[{"_id":1000,"EntityType":2,"Count":9}]})"));
    ASSERT_TRUE(holdings.Entities() && holdings.Entities()->size() == 1u);
    // The end time is set but the list of points is empty, so it is the missing steps that this
    // snapshot is judged by.
    const auto snapshot = CSavedLiveEventSnapshotData::FromJson(CJson::Parse(R"({"_endTimeInMs":9,"_progressRewardRequiredPoints":[]})"));
    EXPECT_FALSE(snapshot.IsValid()) << "a snapshot without steps";
    // A record that stored an empty list as an absent one would lose the key when written, as
    // happens in the table for points that aren't a list.
    EXPECT_TRUE(snapshot.ProgressRewardRequiredPoints().has_value()) << "an empty list is kept apart from none";
}
