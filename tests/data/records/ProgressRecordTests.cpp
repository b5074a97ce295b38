/*
 * Checks the JSON text and the getters of the player's progress records, from play modes, weapons
 * and live events to daily rewards, side jobs and ad counters. Most cases build a record and give
 * it to ExpectWire, which compares the written text with a literal and then wants the same text
 * after a read and a second write. Others read a short text with ReadWireText and look at what the
 * getters or the read-only view answer for missing members. Member order and left-out defaults are
 * part of the comparison, so moving a member breaks the literals. The tests share no state.
 */
#include "data/records/features/AdsWatcherDataDto.h"
#include "data/records/features/ContractsDto.h"
#include "data/records/features/DailyRewardsDto.h"
#include "data/records/features/DioramaDto.h"
#include "data/records/features/GlobalVariablesDto.h"
#include "data/records/features/SideJobDto.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/playmodes/DuelMatchDto.h"
#include "data/records/playmodes/PlayModesDto.h"
#include "data/records/playmodes/PlayStylesDto.h"
#include "data/records/weapons/PerksDto.h"
#include "data/records/weapons/WeaponsDto.h"
#include "support/LogCapture.h"
#include "RecordTestSupport.h"

using namespace ServerData;
using namespace ServerData::RecordTests;

namespace
{

// The same two rewards are written under MissionRewards and under Rewards. Reading must still end
// with two entries; a reader that appended both lists would give four.
TEST(CPlayModeRecordTest, MissionRewardTravelsTwiceAndReadsBackOnce)
{
    std::vector<std::shared_ptr<IValueEntityDto>> rewards{std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 10),
                                                          std::make_shared<CConsumableValueEntityDto>(EValueEntity::Star, 1)};
    // Each entry starts with its class because the list holds base pointers and the reader has to
    // know what to build. The ids are enum numbers: SoftCurrency is 1001 and Star is 1003.
    std::string items = "[{" + TypeOf("CConsumableValueEntityDto") + ",\"Id\":1001,\"Count\":10},{" + TypeOf("CConsumableValueEntityDto") +
                        ",\"Id\":1003,\"Count\":1}]";
    ExpectWire(CMissionRewardDto(rewards), "{\"MissionRewards\":" + items + ",\"Rewards\":" + items + "}");
    auto read = ReadWireText<CMissionRewardDto>("{\"MissionRewards\":" + items + ",\"Rewards\":" + items + "}");
    EXPECT_EQ(read.Rewards()->size(), 2u);
}

TEST(CPlayModeRecordTest, CampaignChaptersAndMissions)
{
    // Both flags are false, the default of their type, and are therefore missing from the text.
    ExpectWire(CCampaignChapterCoreDto(EChapterId::Chapter2, false, false, 12), R"({"Id":2,"CampaignMissionCount":12})");
    // The {} given for the chapters leaves that list absent, so no Chapters member is written.
    ExpectWire(CCampaignDto({}, std::vector<EMissionLocationId>{EMissionLocationId::Iraq}), R"({"Id":1,"ChosenLocations":[1]})");
    // Id 1 in the line above comes from the constructor, which is not passed an id. Reading does
    // not supply it: a text without Id answers None.
    EXPECT_EQ(ReadWireText<CCampaignDto>("{}").Id(), EPlayModeId::None);

    // The first chapter has a core and a boss mission but no normal missions. The second is an
    // empty object, to reach the answers for missing parts.
    auto campaign = ReadWireText<CCampaignDto>(
        R"({"Id":1,"Chapters":[{"Core":{"Id":3,"IsUnlocked":true,"CampaignMissionCount":5},"ActiveBossesMissions":[{"Type":2,"Index":4,"IsComplete":true}]},{}]})");
    // The view refers to campaign itself, so campaign has to live as long as the view is used.
    const ICampaignPlayModeData& view = campaign;
    ASSERT_EQ(view.ChaptersData().size(), 2u);
    const ICampaignChapterData& chapter = view.ChaptersData()[0];
    EXPECT_EQ(chapter.ChapterId(), EChapterId::Chapter3);
    EXPECT_TRUE(chapter.Unlocked());
    // The core in the text has no completion flag, so it reads as false.
    EXPECT_FALSE(chapter.Complete());
    EXPECT_EQ(chapter.CampaignMissionCount(), 5);
    // IsNull tells a list that was absent from the text apart from one that is there but empty.
    EXPECT_TRUE(chapter.NormalMissionData().IsNull());
    EXPECT_EQ(chapter.BossesMissionData()[0].Index(), 4);
    EXPECT_TRUE(chapter.BossesMissionData()[0].Complete());
    // A chapter without its core answers the defaults.
    const ICampaignChapterData& bare = view.ChaptersData()[1];
    EXPECT_EQ(bare.ChapterId(), EChapterId::None);
    EXPECT_FALSE(bare.Unlocked());
    EXPECT_EQ(bare.CampaignMissionCount(), 0);
    // With two chapters, 2 is the first index past the end, and the view checks it and throws.
    EXPECT_THROW(view.ChaptersData()[2], std::out_of_range);

    // The mission index 0 is a default and is left out, while the type and the completion flag
    // stay.
    ExpectWire(CMissionWithChapterDto(EChapterId::Chapter1, CMissionDto(EMissionType::Normal, 0, true)),
               R"({"ChapterId":1,"Mission":{"Type":1,"IsComplete":true}})");
}

TEST(CPlayModeRecordTest, DuelActionsAndPlayStyles)
{
    // The constructor taking a character and a body part sets action type 1 by itself. The other
    // one takes the action type and leaves character and body part unset, so the second action
    // writes only two members.
    CDuelParticipantDto run(std::vector<CDuelActionDto>{CDuelActionDto(1200, static_cast<ECharacterId>(7), EBodyPart::Head),
                                                        CDuelActionDto(5000, EDuelActionType::PlayerDied)});
    ExpectWire(CDuelMatchDto(run), R"({"Participant":{"Actions":[{"TimestampInMs":1200,"ActionType":1,"CharacterId":7,"AgentBodyPart":1},)"
                                   R"({"TimestampInMs":5000,"ActionType":2}]}})");
    ExpectWire(CPlayStylesDto(std::vector<CPlayStyleCounterDto>{{EPlayStyleId::Ghost, 3}}),
               R"({"CountersDto":[{"PlayStyleId":1,"Counter":3}]})");
}

TEST(CWeaponRecordTest, WeaponsPartsAndTryGunList)
{
    CWeaponsDto weapons(
        std::vector<CWeaponDto>{CWeaponDto(EWeaponId::Kar98, 2, std::vector<CWeaponPartDto>{{EWeaponPartType::Barrel, 3, 5}})},
        std::vector<EWeaponId>{}, EWeaponId::Kar98, 2);
    // The try-gun list is empty but present, so it is written as []. With nullopt in its place, as
    // in the next check, the member disappears.
    ExpectWire(weapons, R"({"WeaponsDto":[{"Id":2,"Tier":2,"PartsDto":[{"Type":2,"Level":3,"MaxLevel":5}]}],"EquippedWeaponId":2,)"
                        R"("EquippedWeaponTier":2,"ShownTryGunOffersForChapterDto":[]})");
    ExpectWire(CWeaponsDto({}, std::nullopt, EWeaponId::None, 0), R"({})");
    const IWeaponsData& view = weapons;
    EXPECT_EQ(view.Weapons()[0].Parts()[0].MaxLevel(), 5);
    // An iterator outlives the view it came from.
    auto first = view.Weapons().begin();
    EXPECT_EQ(first->Id(), EWeaponId::Kar98);
    // The end comes from another Weapons() call than the iterator, so the comparison must not
    // depend on which call either came from. One step past the only weapon reaches it.
    EXPECT_EQ(++first, view.Weapons().end());
    // The weapon has one part of level 3, so a loop that visited it twice would give 6.
    int parts = 0;
    for (const IWeaponPart& part : view.Weapons()[0].Parts())
    {
        parts += part.Level();
    }
    EXPECT_EQ(parts, 3);
}

TEST(CWeaponRecordTest, PerksKeepTheirFractionsAndLeaveOutInactiveTimes)
{
    // The time 1700000000123.5 has more digits than a 32-bit float can hold, so the .5 survives
    // only if the value stays a double in both directions. The first perk's time of 0.0 is left
    // out, whereas a whole duration is written with its fraction, as 30.0.
    ExpectWire(
        CPerksDto(std::vector<CPerkDto>{{EPerkId::Silencer, 0.0, 30.0f}, {EPerkId::ShopPerkGold, 1'700'000'000'123.5, 60.5f}}),
        R"({"PerksDto":[{"PerkId":1,"PerkDurationInMinutes":30.0},{"PerkId":1001,"ActiveUntilTime":1700000000123.5,"PerkDurationInMinutes":60.5}]})");
    auto perks = ReadWireText<CPerksDto>(R"({"PerksDto":[{"PerkId":1}]})");
    EXPECT_EQ(perks.Perks()[0].ActiveUntilTime(), 0.0);
}

TEST(CLiveEventRecordTest, InstanceIdsAndPhases)
{
    // The last four numbers are the upcoming start 10, the start 42, the end 100 and the end of
    // the last-chance claim time 200.
    CLiveEventDto event(ELiveEvent::BlacklistEvent, 0, 0, 10, 42, 100, 200, std::nullopt);
    // The instance id joins the event's name and its start time, here 42. A value without a name,
    // such as 9 below, is written as its number.
    EXPECT_EQ(CLiveEventExtensions::GetInstanceId(event), "BlacklistEvent_42");
    EXPECT_EQ(CLiveEventExtensions::GetInstanceId(CLiveEventDto(static_cast<ELiveEvent>(9), 0, 0, 0, 43, 0, 0, std::nullopt)), "9_43");

    // Expiry goes by the end of the last-chance claim time and not by the event's end at 100. The
    // bound itself still counts as running: 200 is not expired, 201 is.
    EXPECT_FALSE(CLiveEventExtensions::IsExpired(event, 200));
    EXPECT_TRUE(CLiveEventExtensions::IsExpired(event, 201));
    // An event is upcoming after its upcoming start and up to and including its start: 10 is too
    // early, 11 and 42 fit, 43 is too late.
    EXPECT_FALSE(CLiveEventExtensions::IsUpcoming(event, 10));
    EXPECT_TRUE(CLiveEventExtensions::IsUpcoming(event, 11));
    EXPECT_TRUE(CLiveEventExtensions::IsUpcoming(event, 42));
    EXPECT_FALSE(CLiveEventExtensions::IsUpcoming(event, 43));
}

TEST(CLiveEventRecordTest, ScheduleProgressAndPendingClaims)
{
    auto generator = std::make_shared<CConstantRewardGeneratorDto>(std::make_shared<CFreeValueEntityDto>());
    // The start time 2 makes this event's instance id ChristmasEvent_2, the text by which both the
    // player's data and the active event refer to it.
    CLiveEventsDto events(std::vector<CLiveEventDto>{CLiveEventDto(ELiveEvent::ChristmasEvent, 1, 3, 1, 2, 3, 4,
                                                                   std::vector<CLiveEventProgressRewardDto>{{50, generator}})},
                          std::vector<CLiveEventDataDto>{CLiveEventDataDto("ChristmasEvent_2", std::vector<bool>{false, false})},
                          std::nullopt, "ChristmasEvent_2");
    // EventsData comes before Events here although the constructor takes the schedule first. The
    // two false claim states are written in full, since an entry's position in the list tells
    // which milestone it belongs to. The absent third argument leaves no trace.
    ExpectWire(events,
               "{\"EventsData\":[{\"EventInstanceId\":\"ChristmasEvent_2\",\"ProgressRewardClaimStates\":[false,false]}],"
               "\"Events\":[{\"EventId\":1,\"CycleIndex\":1,\"NumCompletedNormalMissionsToUnlock\":3,\"UpcomingStateStartTimeInMs\":1,"
               "\"StartTimeInMs\":2,\"EndTimeInMs\":3,\"LastChanceClaimStateEndTimeInMs\":4,\"ProgressRewards\":[{\"RequiredPoints\":50,"
               "\"RewardGenerator\":{" +
                   TypeOf("CConstantRewardGeneratorDto") + ",\"Reward\":{" + TypeOf("CFreeValueEntityDto") +
                   ",\"Id\":2}}}]}],\"ActiveEventInstanceId\":\"ChristmasEvent_2\"}");
    const ILiveEventsData& view = events;
    EXPECT_EQ(view.EventsData()[0].EventInstanceId(), "ChristmasEvent_2");
    EXPECT_FALSE(view.EventsData()[0].GeneratedProgressRewards().has_value());
    EXPECT_TRUE(view.EventsData()[0].ProgressRewardsChecksum().empty());
    EXPECT_TRUE(ReadWireText<CLiveEventsDto>("{}").EventsData().IsNull());
}

TEST(CLiveEventRecordTest, AnEventWhoseMilestoneNamesAnUnknownRewardRuleIsLeftOutAndTheRestIsRead)
{
    const std::string good = "{" + TypeOf("CConstantRewardGeneratorDto") + ",\"Reward\":{" + TypeOf("CFreeValueEntityDto") + ",\"Id\":2}}";
    // Not a reward rule at all, by an unknown name and by a class of another family.
    for (const std::string& bad : {std::string("{\"$type\":\"CLotteryRewardGeneratorDto\"}"), "{" + TypeOf("CFreeValueEntityDto") + "}"})
    {
        // Names the bad rule in a failure message, because both rounds run the same checks.
        SCOPED_TRACE(bad);
        // Made anew in each round, so the count of one warning below is not mixed with the other
        // round's.
        TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
        // The first milestone is always good and only the second varies, which is why the warning
        // has to name ProgressRewards[1].
        const auto event = [&good](int id, int start, const std::string& second)
        {
            return "{\"EventId\":" + std::to_string(id) + ",\"StartTimeInMs\":" + std::to_string(start) +
                   ",\"ProgressRewards\":[{\"RequiredPoints\":10,\"RewardGenerator\":" + good +
                   "},{\"RequiredPoints\":50,\"RewardGenerator\":" + second + "}]}";
        };
        // Event 1 starting at 100 is ChristmasEvent_100 and holds the bad rule. Event 2 starting
        // at 900 is BlacklistEvent_900 and must come through with both milestones.
        const auto read = ReadWireText<CLiveEventsDto>(
            R"({"Events":[)" + event(1, 100, bad) + "," + event(2, 900, good) +
            R"(],"EventsData":[{"EventInstanceId":"ChristmasEvent_100","ProgressRewardClaimStates":[true,false]}],)"
            R"("PendingClaimEvents":[{"EventInstanceId":"ChristmasEvent_100","ProgressRewardClaimStates":[true]}],)"
            R"("ActiveEventInstanceId":"ChristmasEvent_100"})");
        ASSERT_TRUE(read.Events());
        // An assertion that stops the test, because front() on an empty list below would be
        // undefined.
        ASSERT_EQ(read.Events()->size(), 1u);
        EXPECT_EQ(CLiveEventExtensions::GetInstanceId(read.Events()->front()), "BlacklistEvent_900");
        EXPECT_EQ(read.Events()->front().ProgressRewards()->size(), 2u);
        // The id is made from the event's number and start time, so both have to be known even
        // though the event is dropped.
        EXPECT_EQ(read.LeftOutEventInstanceIds(), std::vector<std::string>{"ChristmasEvent_100"});
        // The player's records of the left-out instance are kept whole: its claims are not lost.
        ASSERT_TRUE(read.EventsDataRecords());
        ASSERT_EQ(read.EventsDataRecords()->size(), 1u);
        EXPECT_EQ(read.EventsDataRecords()->front().EventInstanceId(), "ChristmasEvent_100");
        EXPECT_EQ(read.EventsDataRecords()->front().ProgressRewardClaimStates(), (std::vector<bool>{true, false}));
        ASSERT_TRUE(read.PendingClaimEvents());
        EXPECT_EQ(read.PendingClaimEvents()->size(), 1u);
        // The active id stays as it was read, so it can name an instance that Events() does not
        // hold.
        EXPECT_EQ(read.ActiveEventInstanceId(), "ChristmasEvent_100");
        // One line, naming the instance and the place and kind that did not fit.
        ASSERT_EQ(warnings.Lines().size(), 1u);
        EXPECT_TRUE(warnings.Contains("ChristmasEvent_100")) << warnings.Lines()[0];
        EXPECT_TRUE(warnings.Contains("ProgressRewards[1].RewardGenerator")) << warnings.Lines()[0];
        // The variable holds a whole JSON object, so the class name to look for is chosen by
        // searching it.
        EXPECT_TRUE(warnings.Contains(bad.find("Lottery") != std::string::npos ? "CLotteryRewardGeneratorDto" : "CFreeValueEntityDto"))
            << warnings.Lines()[0];
    }
    // Elsewhere an unknown kind still fails the read, as it always did.
    EXPECT_THROW(ReadWireText<CLiveEventProgressRewardDto>(R"({"RewardGenerator":{"$type":"CLotteryRewardGeneratorDto"}})"), CWireError);
}

TEST(CFeatureRecordTest, ConstructedDefaultsThatAreNotZero)
{
    auto daily = ReadWireText<CDailyRewardsDto>("{}");
    EXPECT_EQ(daily.ClaimedDayId(), EDailyRewardId::None);
    // The constructor sets -1, and a text without the member leaves it at that.
    EXPECT_EQ(daily.ClaimedDay(), -1);
    // A claim day of 0 is the type's default and is left out, so it reads back as the constructed -1.
    EXPECT_EQ(WriteWireText(CDailyRewardsDto(EDailyRewardId::Day3, 0)), R"({"ClaimedDayId":3})");
    // ExpectWire would not fit this record: the day reads back as -1, which is not a type default
    // and would be written out the second time.
    EXPECT_EQ(ReadWireText<CDailyRewardsDto>(R"({"ClaimedDayId":3})").ClaimedDay(), -1);
    ExpectWire(CDailyRewardsDto(EDailyRewardId::Day7, 19'800), R"({"ClaimedDayId":7,"ClaimedDay":19800})");
}

TEST(CFeatureRecordTest, GlobalVariablesStoreFlagsAsText)
{
    // A bool given to the constructor is stored as the text "1" or "0", next to the separate int
    // and long values.
    EXPECT_EQ(CGlobalVariableDto(EGlobalVariable::RateUsGranted, true, 4, 5).StringValue(), "1");
    CGlobalVariableDto off(EGlobalVariable::RateUsGranted, false, 4, 5);
    EXPECT_EQ(off.StringValue(), "0");
    EXPECT_EQ(off.IntValue(), 4);
    EXPECT_EQ(off.LongValue(), 5);
    // A text literal stays a text and does not become a flag.
    EXPECT_EQ(CGlobalVariableDto(EGlobalVariable::NextWeaponOfferIndex, "abc", 0, 0).StringValue(), "abc");
    // The flag is off, yet its StringValue is written, because "0" is a text that is not empty.
    ExpectWire(CGlobalVariablesDto(std::vector<CGlobalVariableDto>{off}),
               R"({"GlobalVariables":[{"Id":1,"StringValue":"0","IntValue":4,"LongValue":5}]})");
}

TEST(CFeatureRecordTest, SideJobsTownsContractsAndAds)
{
    // Of the last three numbers the middle one is 0 and is left out, so the text shows only 1 and
    // 3. The same happens to the client's state and difficulty, which hold their defaults.
    CSideJobDto sideJob(std::vector<CSideJobClientDto>{{ESideJobClientState::NotChosen, EMissionType::Target, 2, ESideJobDifficulty::Base}},
                        std::vector<CCareerBoostDto>{{ECareerBoostId::PerkDuration, EPerkId::Silencer, 0.25f}}, 86'400, 1, 0, 3);
    ExpectWire(sideJob, R"({"ClientsDto":[{"MissionType":5,"MissionIndex":2}],"CareerBoostsDto":[{"Id":3,"TargetPerk":1,"Value":0.25}],)"
                        R"("ClientsGenerationTime":86400,"NextTargetMissionIndex":1,"NextCareerRewardIndex":3})");
    const ISideJobData& view = sideJob;
    EXPECT_EQ(view.Clients()[0].State(), ESideJobClientState::NotChosen);
    EXPECT_EQ(view.Clients()[0].Difficulty(), ESideJobDifficulty::Base);

    // A list of three false values is still written whole, while the 0 after it is left out.
    ExpectWire(CDioramaDto(std::vector<CDioramaTownProgressDto>{{EDioramaTownId::London, std::vector<bool>{false, false, false}, 0}}),
               R"({"TownsDto":[{"TownId":2,"ClaimedRewards":[false,false,false]}]})");
    // The generation time is the second argument but the first member of the text. The contract's
    // false flag is left out and only the bonus flag appears.
    ExpectWire(
        CContractsDto(std::vector<CContractDto>{{EContractId::GetXHeadshots, EContractType::Daily, 3, 1, false, true}}, 1'700'000'000,
                      "BlacklistEvent_42"),
        R"({"NextDailyContractGenerationTime":1700000000,"ContractsDto":[{"Id":4,"Type":1,"Progress":3,"Slot":1,"IsBonusClaimed":true}],)"
        R"("LiveEventContractsGeneratedFor":"BlacklistEvent_42"})");
    ExpectWire(CAdsWatcherDataDto(1'700'000'000, 2), R"({"TargetMidnightToResetProgress":1700000000,"CountWatchedAds":2})");
}

} // namespace
