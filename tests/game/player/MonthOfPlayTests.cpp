#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Duel.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;
using MorvikTest::Hour;
using MorvikTest::Minute;

namespace
{

/// One player's month: a session each morning, the game closed in between, the clocks stepped throughout.
class CMonthOfPlayTest : public testing::Test
{
protected:
    CMonthOfPlayTest()
    {
        World.Remote.Overrides[ERemoteConfigKey::SideJobUnlockLevel] = "3";
        World.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "1";
        World.Bus.Subscribe<CSideJobClientsRefreshedSignal>([this](const auto&) { ++BoardRefreshes; });
        World.Bus.Subscribe<CLocalTimeMidnightSignal>([this](const auto&) { ++Midnights; });
        World.Start();
        World.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    }

    CCampaign& Campaign() { return World.Get<CUserPlayModes>().GetCampaign(); }

    /// Plays the next campaign mission, paying its energy.
    void PlayNextMission()
    {
        World.Bus.Send(CEntitiesSpendSignal(EEntityModificationSource::StartLevel, "", {CConsumableValueEntity::Energy(1)}));
        MorvikTest::WinCampaignMissions(Campaign(), 1);
    }

    /// Steps the clocks in quarter hours, as the running game ticks its generators.
    void Wait(std::int64_t ms)
    {
        for (std::int64_t waited = 0; waited < ms; waited += 15 * Minute)
        {
            World.Advance(std::min<std::int64_t>(15 * Minute, ms - waited));
        }
    }

    CPlayerWorld World;
    int BoardRefreshes = 0;
    int Midnights = 0;
};

} // namespace

TEST_F(CMonthOfPlayTest, ThirtyDaysOfMorningSessions)
{
    CUserSideJob& sideJob = World.Get<CUserSideJob>();
    CDuel& duel = World.Get<CUserPlayModes>().GetDuel();
    auto& globals = World.Get<CUserGlobalVariables>();
    auto& calendar = World.Get<CUserDailyRewards>();
    std::vector<int> claimDays;
    std::vector<int> duelStars;
    int missions = 0;
    Wait(8 * Hour);

    for (int day = 0; day < 30; ++day)
    {
        SCOPED_TRACE(day);
        // Every morning the bar is full again after the night, and the board belongs to today.
        World.Bus.Send(CGameModeLoadedSignal());
        EXPECT_EQ(World.Count(EValueEntity::Energy), 50);
        EXPECT_EQ(BoardRefreshes, day + 1);
        EXPECT_FALSE(sideJob.IsClientsSeen());
        sideJob.MarkClientsSeen();
        // The calendar opens past fourteen missions and gives its next day once a server day. The menu would grant
        // the reward; here it is left out, as some days' energy would overfill the bar this test follows.
        if (calendar.HasUnclaimedReward())
        {
            calendar.ClaimReward(calendar.GetNextUnclaimedReward()->Day());
            claimDays.push_back(day);
            EXPECT_FALSE(calendar.HasUnclaimedReward()) << "one claim a day";
        }

        for (int i = 0; i < 5; ++i)
        {
            PlayNextMission();
            ++missions;
        }
        EXPECT_EQ(World.Count(EValueEntity::Energy), 45);
        // Five points come back one interval each; the first starts at the spend from a full bar.
        Wait(34 * Minute);
        EXPECT_EQ(World.Count(EValueEntity::Energy), 49);
        Wait(Minute);
        EXPECT_EQ(World.Count(EValueEntity::Energy), 50);

        if (sideJob.IsActive())
        {
            sideJob.CompleteChosenClient(EMissionType::Survive);
            World.Bus.Send(CEntitiesGainedSignal(
                EEntityModificationSource::SideJob, "",
                CConsumableValueEntity::CreateNew(EValueEntity::CareerXp, *sideJob.GetLastCompletedClientOrDefault()->AwardedXp())));
            while (sideJob.TryClaimNextCareerReward())
            {
            }
        }

        duelStars.push_back(duel.GetCountStars(true));
        duel.RecordWin();
        globals.IncrementValue(EGlobalVariable::DuelPlayCount);
        duelStars.push_back(duel.GetCountStars(true));

        // The rest of the day and the night with the game open, to the next morning.
        Wait(24 * Hour - 35 * Minute);
    }

    EXPECT_EQ(Midnights, 30);
    EXPECT_EQ(Campaign().GetCumulativeCompletedMissions(), missions);
    const auto answer = World.Bus.ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    EXPECT_EQ(answer->CompletedNormalMissions, missions);
    EXPECT_GT(static_cast<int>(Campaign().LastPlayedChapterId()), 3);
    EXPECT_EQ(World.Get<CUserWeapons>().GetCurrentContentTier(), Campaign().GetCurrentChapter()->Tier());
    // The first win of a new player counts single; from the second day each first win doubles and a second win does not.
    ASSERT_EQ(duelStars.size(), 60u);
    EXPECT_EQ(duelStars[0], 5);
    for (std::size_t i = 2; i < duelStars.size(); i += 2)
    {
        EXPECT_EQ(duelStars[i], 10) << i / 2;
        EXPECT_EQ(duelStars[i + 1], 5) << i / 2;
    }
    EXPECT_GT(sideJob.GetCareerXp(), 0);
    EXPECT_GT(sideJob.NextCareerRewardIndex(), 0);
    EXPECT_EQ(globals.GetOrCreate(EGlobalVariable::DuelPlayCount).IntValue(), 30);
    // Seven mornings in a row from the third, the first with more than fourteen missions; then over for good.
    EXPECT_EQ(claimDays, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(calendar.IsAllRewardsClaimed());
    EXPECT_FALSE(calendar.IsActive());
}

TEST_F(CMonthOfPlayTest, AWeekWithTheGameClosedCatchesUpOnlyToTheMaximum)
{
    for (int i = 0; i < 12; ++i)
    {
        PlayNextMission();
    }
    ASSERT_EQ(World.Count(EValueEntity::Energy), 38);
    const std::int64_t stamp = World.Get<CEnergyGenerator>().LastTimeGeneratedInSeconds();

    // Closed for a week: no ticks, no midnights seen by the running game.
    Platform::CDeviceClock::Advance(std::chrono::hours(24 * 7));
    auto data = std::make_shared<SUserData>();
    data->EnergyData = stamp;
    data->ValueEntitiesData = std::vector<SOwnedEntityRecord>{SOwnedEntityRecord::Consumable(EValueEntity::Energy, 8)};
    World.Get<CUser>().Setup(data.get());

    EXPECT_EQ(World.Count(EValueEntity::Energy), 50);
    const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInSecs();
    EXPECT_LT(now - World.Get<CEnergyGenerator>().LastTimeGeneratedInSeconds(), 420);
    // The board of a week ago is replaced at the first refresh signal.
    const int before = BoardRefreshes;
    World.Bus.Send(CServerConnectResponseSignal());
    EXPECT_EQ(BoardRefreshes, before + 1);
}
