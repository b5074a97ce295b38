/*
 * Takes the daily reward calendar of a simulated player through unlocking, claiming, saving and
 * restoring. A claim needs the remote switch on, fifteen won missions and a known server clock;
 * StartActive brings these together, and World.Advance then moves the time on. ClaimNext asks for
 * the next open day, claims it and reports whether the calendar moved. State comes back through
 * Setup or a second world started from a snapshot, and both must rebuild which days are claimed
 * and what they pay.
 */
#include "platform/json/Json.h"
#include "data/records/user/UserDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/mapping/UserDtoMapping.h"
#include "game/player/rewards/SavedDailyRewardsData.h"
#include "game/save/SavedGameData.h"
#include "support/LogCapture.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;
using MorvikTest::Day;
using MorvikTest::Hour;
using MorvikTest::Minute;

namespace
{

// The calendar is switched on before the world starts. Starting and connecting are left to the
// tests, because some of them look at the calendar before the server's clock is known.
class CDailyRewardsTest : public testing::Test
{
protected:
    CDailyRewardsTest() { World.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "1"; }

    CUserDailyRewards& Calendar() { return World.Get<CUserDailyRewards>(); }
    void CompleteCampaignMissions(int count)
    {
        CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, count);
    }
    /// A player past the unlock, connected to a server whose clock shows the given time of the world's first day.
    void StartActive(std::int64_t serverTimeOfDay)
    {
        World.Start();
        CompleteCampaignMissions(15);
        // The world starts at midnight, so the argument is also how far the server runs ahead of
        // the device: Day - Minute puts the server at 23:59.
        World.Connect(CPlayerWorld::StartUnixMs + serverTimeOfDay);
    }
    /// Claims the next day as the menu does; the day claimed, or None when refused.
    EDailyRewardId ClaimNext()
    {
        // Null once the seventh day is claimed, and dereferenced below, so call this only while a
        // day is left.
        const auto next = Calendar().GetNextUnclaimedReward();
        const auto before = Calendar().LastClaimedDayId();
        Calendar().ClaimReward(next->Day());
        // A refused claim leaves the last claimed day as it was, so comparing it before and after
        // tells the outcome.
        return Calendar().LastClaimedDayId() != before ? next->Day() : EDailyRewardId::None;
    }

    CPlayerWorld World;
};

} // namespace

TEST_F(CDailyRewardsTest, TheCalendarOpensPastFourteenMissionsWhenSwitchedOn)
{
    World.Start();
    // One mission short of the unlock; the fifteenth opens the calendar.
    CompleteCampaignMissions(14);
    EXPECT_FALSE(Calendar().IsActive());
    CompleteCampaignMissions(1);
    EXPECT_TRUE(Calendar().IsActive());
    // The calendar is active, but without a server clock no reward counts as ready to be claimed.
    EXPECT_FALSE(Calendar().HasUnclaimedReward());
    World.Connect(CPlayerWorld::StartUnixMs);
    EXPECT_TRUE(Calendar().HasUnclaimedReward());
    World.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "0";
    // The switch is read when asked, so turning it off closes an open calendar without a restart.
    EXPECT_FALSE(Calendar().IsActive());
}

TEST_F(CDailyRewardsTest, NoClaimIsTakenBeforeTheServersClockIsKnown)
{
    World.Start();
    CompleteCampaignMissions(15);
    // The refusal costs nothing: after connecting, the same player still gets Day1.
    EXPECT_EQ(ClaimNext(), EDailyRewardId::None);
    World.Connect(CPlayerWorld::StartUnixMs);
    EXPECT_EQ(ClaimNext(), EDailyRewardId::Day1);
}

TEST_F(CDailyRewardsTest, TheDayTurnsAtMidnightOfTheServerClockNotOfTheDevice)
{
    // The device's clock stands at midnight, the server's at 23:59 of the same UTC day.
    StartActive(Day - Minute);
    EXPECT_EQ(ClaimNext(), EDailyRewardId::Day1);
    EXPECT_TRUE(Calendar().IsTodayClaimed());
    EXPECT_EQ(ClaimNext(), EDailyRewardId::None);
    // Two minutes on, the server's day has turned while the device's has not.
    World.Advance(2 * Minute);
    // 23:59 and two minutes make 00:01 of the next day on the server, while the device shows 00:02
    // of the first.
    EXPECT_FALSE(Calendar().IsTodayClaimed());
    EXPECT_EQ(ClaimNext(), EDailyRewardId::Day2);
    // 10:00 and 22:00 of one server day give one claim.
    World.Advance(Day + 10 * Hour);
    // 34 hours after 00:01 it is 10:01 of the following server day, and the 12 hours added next
    // end at 22:01 of that same day.
    EXPECT_EQ(ClaimNext(), EDailyRewardId::Day3);
    World.Advance(12 * Hour);
    EXPECT_EQ(ClaimNext(), EDailyRewardId::None);
    // Three days away go on with the next day of the calendar.
    World.Advance(3 * Day);
    // The days missed are not skipped in the calendar: a claim moves it on by one, however long
    // the player was away.
    EXPECT_EQ(ClaimNext(), EDailyRewardId::Day4);
}

TEST_F(CDailyRewardsTest, AfterTheLastDayTheCalendarIsOverForGood)
{
    StartActive(Hour);
    // Starting at 01:00 and moving on by a full day gives each pass its own server day. The enum
    // values of the days equal their numbers, so the counter can be cast.
    for (int day = 1; day <= 7; ++day)
    {
        EXPECT_EQ(ClaimNext(), static_cast<EDailyRewardId>(day));
        if (day == 2)
        {
            // Day 2 gives a rifle: the armory marks it until it is seen.
            EXPECT_TRUE(Calendar().CanShowClaimedDailyWeaponRewardMarker());
            Calendar().SetWeaponRewardAsSeen();
            EXPECT_FALSE(Calendar().CanShowClaimedDailyWeaponRewardMarker());
            // The marker follows this saved variable, so clearing it brings the mark back. It
            // stays cleared for the check after the last day.
            World.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::SeenClaimedDailyWeaponReward, false);
            EXPECT_TRUE(Calendar().CanShowClaimedDailyWeaponRewardMarker());
        }
        World.Advance(Day);
    }
    EXPECT_TRUE(Calendar().IsAllRewardsClaimed());
    EXPECT_FALSE(Calendar().IsActive());
    EXPECT_FALSE(Calendar().HasUnclaimedReward());
    // The rifle still counts as unseen here, yet a finished calendar shows no marker.
    EXPECT_FALSE(Calendar().CanShowClaimedDailyWeaponRewardMarker());
    EXPECT_FALSE(Calendar().GetNextUnclaimedReward());
}

TEST_F(CDailyRewardsTest, TheClaimsSurviveTheSaveAndTheServersRecord)
{
    StartActive(Hour);
    ClaimNext();
    World.Advance(Day);
    ClaimNext();
    World.Advance(Day);
    ClaimNext();
    const std::int64_t lastDay = Calendar().LastClaimedDay();
    CSavedGameData saved;
    saved.UserData = World.Snapshot();
    // Goes through JSON text and not just the object, so both the day id and the date of the claim
    // must be written and parsed.
    const auto read = CSavedGameData::FromJson(Platform::CJson::Parse(saved.ToJson().Dump()));
    ASSERT_TRUE(read.UserData && read.UserData->DailyRewardsData);
    EXPECT_EQ(read.UserData->DailyRewardsData->ClaimedDayId(), EDailyRewardId::Day3);
    EXPECT_EQ(read.UserData->DailyRewardsData->ClaimedDay(), lastDay);
    // The mapping to the server's record and back must keep the date too, or a player restored
    // from the server could claim twice in one day.
    const auto server = UserDataOf(UserDtoOf(*read.UserData));
    ASSERT_TRUE(server.DailyRewardsData);
    EXPECT_EQ(server.DailyRewardsData->ClaimedDay(), lastDay);

    // Both worlds are alive at the same time and share one scheduler.
    CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    restored.Start(std::make_shared<SUserData>(*read.UserData));
    auto& calendar = restored.Get<CUserDailyRewards>();
    EXPECT_EQ(calendar.LastClaimedDayId(), EDailyRewardId::Day3);
    EXPECT_EQ(calendar.LastClaimedDay(), lastDay);
    EXPECT_TRUE(calendar.GetReward(EDailyRewardId::Day1)->IsClaimed());
    EXPECT_FALSE(calendar.GetReward(EDailyRewardId::Day4)->IsClaimed());
    EXPECT_EQ(calendar.GetNextUnclaimedReward()->Day(), EDailyRewardId::Day4);
    // None is not a day of the calendar, so asking for its reward throws instead of giving null.
    EXPECT_THROW(calendar.GetReward(EDailyRewardId::None), std::out_of_range);

    // A server's copy that claimed less replaces the player: the days it never claimed are open again.
    const CSavedDailyRewardsData serverCopy(EDailyRewardId::Day1, lastDay);
    // This calendar already has three claimed days. Setup must clear the marks of days 2 and 3 as
    // well as set that of day 1.
    calendar.Setup(restored.Get<CUser>(), &serverCopy);
    EXPECT_TRUE(calendar.GetReward(EDailyRewardId::Day1)->IsClaimed());
    EXPECT_FALSE(calendar.GetReward(EDailyRewardId::Day2)->IsClaimed());
    EXPECT_FALSE(calendar.GetReward(EDailyRewardId::Day3)->IsClaimed());
    EXPECT_EQ(calendar.GetNextUnclaimedReward()->Day(), EDailyRewardId::Day2);
}

TEST_F(CDailyRewardsTest, ANewChapterWorksOutTheSoftCurrencyAgainAndARepeatDoesNot)
{
    World.Start();
    // The reward objects are held across the signals: the calendar changes what Reward() gives
    // inside them and does not replace them.
    const auto day3 = Calendar().GetReward(EDailyRewardId::Day3);
    const auto day4 = Calendar().GetReward(EDailyRewardId::Day4);
    const auto softBefore = day3->Reward();
    const auto hardBefore = day4->Reward();
    // The player is already in the first chapter, so this is the repeat, and the reward stays the
    // same object.
    World.Bus.Send(CPlaymodeChapterChangedSignal(EChapterId::Chapter1));
    EXPECT_EQ(day3->Reward(), softBefore);
    World.Bus.Send(CPlaymodeChapterChangedSignal(EChapterId::Chapter2));
    EXPECT_NE(day3->Reward(), softBefore);
    EXPECT_EQ(day3->Reward()->Id(), EValueEntity::SoftCurrency);
    // Day 4 does not depend on the chapter and keeps its reward.
    EXPECT_EQ(day4->Reward(), hardBefore);
}

TEST_F(CDailyRewardsTest, ARestoredPlayersCalendarPaysTheAmountOfItsOwnCycle)
{
    // Reads how much day 3 pays; the cast holds because that reward is a consumable with a count.
    const auto day3Soft = [](CUserDailyRewards& calendar)
    { return Platform::Cast<const CConsumableValueEntity>(*calendar.GetReward(EDailyRewardId::Day3)->Reward()).Count(); };
    World.Start();
    const int firstCycleSoft = day3Soft(Calendar());
    // The cycle lives in the global variables, which the player sets up after the calendar was made.
    World.Get<CUser>().GlobalVariables().SetVariable(EGlobalVariable::NewGamePlusCycle, 1);
    // The new cycle reaches the second world only through this snapshot.
    CSavedGameData saved;
    saved.UserData = World.Snapshot();

    CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    restored.Start(std::make_shared<SUserData>(*saved.UserData));
    auto& calendar = restored.Get<CUserDailyRewards>();
    const int restoredSoft = day3Soft(calendar);
    EXPECT_GT(restoredSoft, firstCycleSoft) << "no chapter signal comes after a restart";
    // The new chapter makes the calendar work the amount out again, and it must come to the same
    // number because the cycle was already counted at the start.
    restored.Bus.Send(CPlaymodeChapterChangedSignal(EChapterId::Chapter2));
    EXPECT_EQ(day3Soft(calendar), restoredSoft) << "what the card shows is what the claim pays";
}

TEST_F(CDailyRewardsTest, AClaimedDayBeyondTheCalendarKeepsEveryDayClaimedAndIsSaidInTheLog)
{
    StartActive(Hour);
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    // Day 9 lies past the seven days and is read as Day7, so the calendar is over. Day -3 lies
    // below them and is read as None, so it starts from the first day.
    for (const auto& [claimed, allClaimed] : {std::pair{9, true}, std::pair{-3, false}})
    {
        // Dated yesterday, so the record does not count as a claim made today.
        const CSavedDailyRewardsData data(static_cast<EDailyRewardId>(claimed), Calendar().Today() - 1);
        Calendar().Setup(World.Get<CUser>(), &data);
        EXPECT_EQ(Calendar().IsAllRewardsClaimed(), allClaimed) << claimed;
        EXPECT_EQ(Calendar().IsActive(), !allClaimed) << claimed;
        EXPECT_EQ(Calendar().LastClaimedDayId(), allClaimed ? EDailyRewardId::Day7 : EDailyRewardId::None) << claimed;
        // Written back as the calendar's own last day, so the next read is sound.
        const auto saved = World.Snapshot();
        ASSERT_TRUE(saved.DailyRewardsData);
        EXPECT_EQ(saved.DailyRewardsData->ClaimedDayId(), Calendar().LastClaimedDayId()) << claimed;
    }
    // One warning for each bad record; the getters and snapshots in between add none.
    EXPECT_EQ(warnings.Lines().size(), 2u);
}
