/*
 * Covers the side job of a simulated player: the rotation that picks indices, the daily board of
 * clients, their missions, the career ladder and its boosts. A game mode loaded signal fills the
 * board, after which a client is chosen, given a mission and completed. The launcher starts the
 * chosen client's mission, and the return handler pays and completes that client when the mission
 * is won. Where a test needs an exact state, it passes a record to Setup instead of playing up to
 * it.
 */
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/modes/SideJobConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/CountBonusValue.h"
#include "data/values/PercentBonusValue.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/player/User.h"
#include "game/player/sidejob/SideJobMissionLauncher.h"
#include "game/player/sidejob/SideJobMissionReturnHandler.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

TEST(CRandomIndexRotationTest, StartingOverHoldsBackRecentPicksWhileThatLeavesAChoice)
{
    // The picks are random, so a fixed seed makes each run draw the same ones.
    Platform::CRandomSource::Global().Reseed(3);
    CRandomIndexRotation rotation;
    // With a range of 3 these indices are used up, so the next pick has to start the round over.
    const std::vector<int> used{0, 1, 2};
    rotation.Setup(&used);
    rotation.SetBatches({1}, {2});
    // Starting over would free 0, 1 and 2, but the two batches hold back 1 and 2, which leaves
    // only 0.
    EXPECT_EQ(rotation.PickNextAndMarkUsed(3), 0);
    // The indices held back stay marked as used, and the new pick is added at the end.
    EXPECT_EQ(rotation.UsedIndices(), (std::vector<int>{1, 2, 0}));

    for (int round = 0; round < 20; ++round)
    {
        rotation.Setup(&used);
        // Holding back 0, 1 and 2 would leave nothing to pick, so the batch gives way and only the
        // last used index, 2, is kept out. Either 0 or 1 may come, hence the many rounds.
        rotation.SetBatches({}, {0, 1, 2});
        const int picked = rotation.PickNextAndMarkUsed(3);
        EXPECT_NE(picked, 2) << "the last pick is not repeated at once";
    }

    CRandomIndexRotation single;
    for (int i = 0; i < 5; ++i)
    {
        single.BeginBatch();
        // In a range of one the last pick has to be repeated, since there is no other index to
        // give.
        EXPECT_EQ(single.PickNextAndMarkUsed(1), 0);
    }
    // An empty range has no index to return and is refused with an exception.
    EXPECT_THROW(single.PickNextAndMarkUsed(0), std::invalid_argument);

    // Each index is used once per round through the range.
    CRandomIndexRotation full;
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i)
    {
        seen.push_back(full.PickNextAndMarkUsed(6));
    }
    // The order of the picks is random; sorted, they must show each of the six indices once.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

namespace
{

// Sets the unlock level to 1 but leaves the side job locked until Unlock is called. The counters
// are subscribed after the world has started, so they hold only what the test itself causes.
class CSideJobTest : public testing::Test
{
protected:
    CSideJobTest()
    {
        World.Remote.Overrides[ERemoteConfigKey::SideJobUnlockLevel] = "1";
        World.Start();
        World.Bus.Subscribe<CSideJobClientsRefreshedSignal>([this](const auto&) { ++Refreshes; });
        World.Bus.Subscribe<CSideJobClientsChangedSignal>([this](const auto&) { ++Changes; });
    }

    CUserSideJob& SideJob() { return World.Get<CUserSideJob>(); }
    const CSideJobConfig& Config() { return *World.Tables.PlayModes.GetGameMode<CSideJobConfig>(EPlayModeId::SideJob); }

    // Completes the first campaign mission directly, without playing it, which is enough for an
    // unlock level of 1.
    void Unlock()
    {
        CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
        const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
        campaign.CompleteMission(EChapterId::Chapter1, first->Type(), first->Index());
    }

    CPlayerWorld World;
    int Refreshes = 0;
    int Changes = 0;
};

} // namespace

TEST_F(CSideJobTest, TheBoardIsRefreshedOncePerLocalDay)
{
    // The first loaded game mode finds no board yet and makes one.
    World.Bus.Send(CGameModeLoadedSignal());
    EXPECT_EQ(Refreshes, 1);
    const auto survive = SideJob().GetClients(EMissionType::Survive);
    const auto target = SideJob().GetClients(EMissionType::Target);
    // Stops the test if there are fewer than three clients, because the first three are read by
    // index below.
    ASSERT_GE(survive.size(), 3u);
    EXPECT_LE(survive.size(), 5u);
    EXPECT_EQ(survive[0]->Difficulty(), ESideJobDifficulty::Base);
    EXPECT_EQ(survive[1]->Difficulty(), ESideJobDifficulty::Medium);
    EXPECT_EQ(survive[2]->Difficulty(), ESideJobDifficulty::Hard);
    // Only the survive clients rise in difficulty from base to hard; the target clients are all of
    // the base one.
    for (const auto& client : target)
    {
        EXPECT_EQ(client->Difficulty(), ESideJobDifficulty::Base);
    }
    // The first client is chosen from the start, without a call to ChooseClient.
    EXPECT_EQ(SideJob().GetChosenClientOrDefault(EMissionType::Survive), survive[0]);
    // Both jobs are shown on the same map background.
    EXPECT_EQ(SideJob().GetMapBackgroundIndexOrDefault(EMissionType::Survive),
              SideJob().GetMapBackgroundIndexOrDefault(EMissionType::Target));
    SideJob().MarkClientsSeen();
    EXPECT_TRUE(SideJob().IsClientsSeen());

    World.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    // 23 hours later it is still the same local day only because the world starts within the first
    // hour of one. The hour added below completes the 24 and turns the day.
    World.Advance(23 * 3'600'000LL);
    EXPECT_EQ(Refreshes, 1) << "the same local day";
    // The clients are compared as pointers, so this holds only while the board keeps the very same
    // objects.
    EXPECT_EQ(SideJob().GetClients(EMissionType::Survive), survive);
    World.Advance(3'600'000LL);
    EXPECT_EQ(Refreshes, 2);
    EXPECT_FALSE(SideJob().IsClientsSeen());
    EXPECT_NE(SideJob().GetClients(EMissionType::Survive).front(), survive.front());
}

TEST_F(CSideJobTest, ChoosingCompletingAndAssigningMissions)
{
    World.Bus.Send(CGameModeLoadedSignal());
    const auto clients = SideJob().GetClients(EMissionType::Target);
    // Takes the place of the first client, chosen by default; the count below shows that the
    // former choice was given up.
    SideJob().ChooseClient(clients[1]);
    int chosen = 0;
    for (const auto& client : clients)
    {
        chosen += client->State() == ESideJobClientState::Chosen ? 1 : 0;
    }
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(SideJob().GetChosenClientOrDefault(EMissionType::Target), clients[1]);

    // A client has no mission until one is assigned, and asking for it before that throws.
    EXPECT_THROW((void)SideJob().GetClientMission(*clients[1]), std::logic_error);
    SideJob().EnsureMissionAssigned(*clients[1]);
    // The second call changes nothing: the client keeps mission 0, and the next index moves on
    // once, not twice.
    SideJob().EnsureMissionAssigned(*clients[1]);
    EXPECT_EQ(clients[1]->MissionIndex(), 0);
    // The index wraps at the end of the list. With a single mission it would be 1 % 1 = 0, with
    // three it is 1.
    EXPECT_EQ(SideJob().GetNextMissionIndex(EMissionType::Target), 1 % static_cast<int>(Config().TargetMissions().size()));
    EXPECT_EQ(SideJob().GetClientMission(*clients[1]), Config().TargetMissions().front());

    SideJob().CompleteChosenClient(EMissionType::Target);
    EXPECT_EQ(clients[1]->State(), ESideJobClientState::Complete);
    EXPECT_EQ(clients[1]->AwardedXp(), Config().JobMissionBaseXp());
    EXPECT_EQ(SideJob().GetLastCompletedClientOrDefault(), clients[1]);
    // Completing the second client passes the choice back to the first one, which is still open.
    EXPECT_EQ(SideJob().GetChosenClientOrDefault(EMissionType::Target), clients[0]);
    // Adds to what the completed client was awarded, on top of the base amount it got on
    // completion.
    SideJob().AddXpToLastCompletedClient(7);
    EXPECT_EQ(clients[1]->AwardedXp(), Config().JobMissionBaseXp() + 7);
    // Each completion chooses the next open client of the job, so the loop ends when there is none
    // left and the getter gives null.
    while (SideJob().GetChosenClientOrDefault(EMissionType::Target))
    {
        SideJob().CompleteChosenClient(EMissionType::Target);
    }
    EXPECT_TRUE(SideJob().AreAllClientsComplete(EMissionType::Target));
    // No client offers a duel, and a job without clients counts as complete.
    EXPECT_TRUE(SideJob().AreAllClientsComplete(EMissionType::Duel));

    const int before = Refreshes;
    // A refresh of one job puts open clients in place of the completed ones and raises the signal
    // once.
    SideJob().RefreshClients(EMissionType::Target);
    EXPECT_EQ(Refreshes, before + 1);
    EXPECT_FALSE(SideJob().AreAllClientsComplete(EMissionType::Target));
    EXPECT_EQ(SideJob().Clients().size(),
              SideJob().GetClients(EMissionType::Survive).size() + SideJob().GetClients(EMissionType::Target).size());
}

TEST_F(CSideJobTest, MissionsGoRoundRobinAndAStoredIndexOutsideTheListWrapsSafely)
{
    SSideJobRecord record;
    const int count = static_cast<int>(Config().TargetMissions().size());
    // The next mission is the last of the list, so the first assignment takes count - 1 and the
    // following one wraps to 0.
    record.NextTargetMissionIndex = count - 1;
    // The negative indices -1 and -7 are read as no mission assigned, so these two clients take
    // the next ones in turn. The third already has a mission, and 5 * count + 1 wraps to 1 % count
    // when it is looked up.
    record.Clients = {{ESideJobDifficulty::Base, ESideJobClientState::Chosen, EMissionType::Target, -1, 0, 0},
                      {ESideJobDifficulty::Base, ESideJobClientState::NotChosen, EMissionType::Target, -7, 0, 0},
                      {ESideJobDifficulty::Base, ESideJobClientState::NotChosen, EMissionType::Target, 5 * count + 1, 0, 0}};
    record.TargetMapBackgroundIndex = -1;
    record.ClientsGenerationTime = OrvaneEngine::CUnixTime::TimestampInSecs() + 3600;
    SideJob().Setup(World.Get<CUser>(), &record);
    const auto clients = SideJob().Clients();
    // The stored background of -1 is read as none, not as an index.
    EXPECT_FALSE(SideJob().GetMapBackgroundIndexOrDefault(EMissionType::Target).has_value());

    SideJob().EnsureMissionAssigned(*clients[0]);
    EXPECT_EQ(clients[0]->MissionIndex(), count - 1);
    EXPECT_EQ(SideJob().GetNextMissionIndex(EMissionType::Target), 0);
    SideJob().EnsureMissionAssigned(*clients[1]);
    EXPECT_EQ(clients[1]->MissionIndex(), 0);
    EXPECT_EQ(SideJob().GetClientMission(*clients[2]), Config().TargetMissions()[1 % count]);
}

TEST_F(CSideJobTest, TheCareerLadderClaimsRungByRungWithoutSpendingXp)
{
    // Experience is gained through the signal, as any other reward would be, and not written into
    // the side job.
    auto gainXp = [this](int xp)
    {
        World.Bus.Send(
            CEntitiesGainedSignal(EEntityModificationSource::SideJob, "", CConsumableValueEntity::CreateNew(EValueEntity::CareerXp, xp)));
    };
    const int first = Config().GetXpTargetForReward(0);
    const int second = Config().GetXpTargetForReward(1);
    // One point past the second rung. The targets are totals from zero, so this is enough for the
    // first two rungs together.
    gainXp(second + 1);
    // The experience already counts while the side job is locked, but claiming has to wait for the
    // unlock.
    EXPECT_FALSE(SideJob().CanClaimNextCareerReward()) << "locked side job";
    Unlock();
    ASSERT_TRUE(SideJob().IsActive());
    int claims = 0;
    World.Bus.Subscribe<CCareerRewardClaimedSignal>([&claims](const auto&) { ++claims; });
    EXPECT_TRUE(SideJob().TryClaimNextCareerReward() || SideJob().GetNextCareerReward().Type() == ECareerRewardType::Briefcase);
    while (SideJob().CanClaimNextCareerReward())
    {
        // A refused claim leaves the rung in place, so without leaving here the loop would not
        // end.
        if (!SideJob().TryClaimNextCareerReward())
        {
            break;
        }
    }
    // The index names the next rung to claim: 0 and 1 are taken, and the third needs more than
    // second + 1.
    EXPECT_EQ(SideJob().NextCareerRewardIndex(), 2);
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(SideJob().GetXpTargetForPreviousCareerReward(), second);
    // Claiming two rungs has left the experience untouched.
    EXPECT_EQ(SideJob().GetCareerXp(), second + 1);
    EXPECT_GT(second, first);
}

TEST_F(CSideJobTest, BoostsSumPerBoostAndPerkAndApplyOnlyWhileEnabled)
{
    SSideJobRecord record;
    record.CareerBoosts = {{ECareerBoostId::MagazineSize, EPerkId::None, 0.4f},
                           {ECareerBoostId::ReloadSpeed, EPerkId::None, 0.1f},
                           {ECareerBoostId::PerkDuration, EPerkId::Silencer, 30.0f},
                           {ECareerBoostId::PerkDuration, static_cast<EPerkId>(2), 20.0f},
                           {ECareerBoostId::BossMissionStar, EPerkId::None, 1.5f}};
    // Unlock is not called in this test: the boosts work as soon as the side job is enabled, even
    // before the player has reached it.
    SideJob().Setup(World.Get<CUser>(), &record);
    auto data = SideJob().GetGameplayData();
    // 0.4 rounds to 0 rounds of ammunition and is left out. The perk and star boosts are not part
    // of this data either, which leaves the reload speed.
    ASSERT_EQ(data.size(), 1u) << "0.4 of a round adds no bonus";
    EXPECT_EQ(data[0]->Id(), EBonusValueId::ReloadSpeed);
    // Without a perk the values of both are added, 30 + 20 = 50; asked for Silencer alone, the sum
    // is its own 30.
    EXPECT_FLOAT_EQ(SideJob().GetBoostValuesSum(ECareerBoostId::PerkDuration), 50.0f);
    EXPECT_FLOAT_EQ(SideJob().GetPerkDurationBonusSeconds(EPerkId::Silencer), 30.0f);
    // Counts are rounded to the nearest whole number, so 1.5 gives 2 stars.
    EXPECT_EQ(SideJob().GetExtraBossMissionStars(), 2);

    // Half a round is the smallest value that rounds up to 1, so the magazine bonus now appears.
    record.CareerBoosts[0].Value = 0.5f;
    SideJob().Setup(World.Get<CUser>(), &record);
    data = SideJob().GetGameplayData();
    ASSERT_EQ(data.size(), 2u);
    // The magazine bonus comes after the reload speed, although the record lists it first.
    EXPECT_EQ(std::dynamic_pointer_cast<ICountBonusValue>(data[1])->Count(), 1);

    // An unlock level of 0 turns the side job off. The boosts have no effect then, but the five of
    // them stay in the list and would work again once it is enabled.
    World.Remote.Overrides[ERemoteConfigKey::SideJobUnlockLevel] = "0";
    EXPECT_TRUE(SideJob().GetGameplayData().empty());
    EXPECT_EQ(SideJob().GetExtraBossMissionStars(), 0);
    EXPECT_FLOAT_EQ(SideJob().GetPerkDurationBonusSeconds(EPerkId::Silencer), 0.0f);
    EXPECT_EQ(SideJob().CareerBoosts().size(), 5u);
}

TEST_F(CSideJobTest, TheChosenClientsJobIsLoadedInTheCurrentChapterWithTheEquippedRifle)
{
    CSideJobMissionLauncher launcher(World.Get<CUser>(), World.Get<CChapterVariantProvider>(), World.Tables.PlayModes, World.Bus);
    // There is no board yet and so no chosen client, which makes the launcher return false and
    // load nothing.
    EXPECT_FALSE(launcher.TryStartChosenClientMission(EMissionType::Survive));
    World.Bus.Send(CGameModeLoadedSignal());
    const auto client = SideJob().GetChosenClientOrDefault(EMissionType::Survive);
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(launcher.TryStartChosenClientMission(EMissionType::Survive));
    ASSERT_EQ(World.LoadedMissions.size(), 1u);
    const auto& task = World.LoadedMissions.front();
    EXPECT_EQ(task.MissionConfig->Type(), EMissionType::Survive);
    // The damage comes from the difficulty of the client, not from the mission in the config list.
    EXPECT_FLOAT_EQ(task.MissionConfig->EnemyDamageMultiplier(), Config().GetEnemyDamageMultiplier(client->Difficulty()));
    EXPECT_EQ(task.ChapterConfig->ChapterId(), EChapterId::Chapter1);
    EXPECT_EQ(task.WeaponId, EWeaponId::Kar98);
    // The test assigns no mission itself; the launcher has to do it before it loads one.
    EXPECT_TRUE(client->MissionIndex().has_value());
    EXPECT_FALSE(launcher.TryStartChosenClientMission(EMissionType::Duel)) << "no client offers a duel";
}

TEST_F(CSideJobTest, OnlyAWonJobMissionPaysTheChosenClientsXpAndCompletesIt)
{
    World.Bus.Send(CGameModeLoadedSignal());
    MorvikTest::CFakeGameModes modes;
    CSideJobMissionReturnHandler handler(modes, World.Bus, World.Get<CUser>());
    handler.Initialize();
    const auto chosen = SideJob().GetChosenClientOrDefault(EMissionType::Target);
    ASSERT_TRUE(chosen);
    const int xp = World.Count(EValueEntity::CareerXp);
    // Ends a mission of the given type. The signal carries only the result, so the mode has to be
    // set before it is sent for the handler to find out which mission it was.
    auto end = [&](EMissionType type, EMissionResultType result)
    {
        modes.Current = std::make_shared<CGamePlayMode>(GameTestSupport::MissionModeData(type));
        World.Bus.Send(CMissionEndSignal(result, EMissionFailedType::None));
    };

    // A win of the wrong type and then a loss of the right one: neither alone may pay or complete
    // the client.
    end(EMissionType::Normal, EMissionResultType::Success);
    end(EMissionType::Target, EMissionResultType::Failed);
    EXPECT_EQ(chosen->State(), ESideJobClientState::Chosen) << "a campaign mission or a lost job";
    EXPECT_EQ(World.Count(EValueEntity::CareerXp), xp);

    end(EMissionType::Target, EMissionResultType::Success);
    EXPECT_EQ(chosen->State(), ESideJobClientState::Complete);
    // The amount follows the client's difficulty. It is paid to the player and also noted on the
    // client as awarded.
    EXPECT_EQ(World.Count(EValueEntity::CareerXp), xp + SideJob().GetJobMissionXp(chosen->Difficulty()));
    EXPECT_EQ(chosen->AwardedXp(), SideJob().GetJobMissionXp(chosen->Difficulty()));
    EXPECT_EQ(SideJob().GetLastCompletedClientOrDefault(), chosen);
    EXPECT_NE(SideJob().GetChosenClientOrDefault(EMissionType::Target), chosen) << "the next client of the job is chosen";
}
