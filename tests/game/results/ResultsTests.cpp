/*
 * Drives the mission results and the mission rewards through the signals and services that the
 * game itself uses. The first group sends shot, hit and wave signals over a bus to a results
 * collector whose rewards come from a fake with round figures, so each total can be worked out by
 * hand. A second group checks how a results source is lent to a scene and taken back, whichever of
 * the two ends first. The last group runs the real rewards source over a started player, where a
 * mission must be made current before its rewards are asked for, and campaign wins, perks and a
 * subscription change what it pays.
 */
#include "engine/events/RootEventBus.h"
#include "engine/mapper/Mapper.h"
#include "data/campaign/CampaignRewardsResultConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"
#include "data/missions/EBodyPart.h"
#include "data/missions/MissionScriptIds.h"
#include "data/records/offers/ClientOfferDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/offers/VisualMapper.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/mapping/EntityMapper.h"
#include "game/player/offers/OfferClaimHandler.h"
#include "game/player/offers/OfferMapper.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/purchases/PremiumSubscription.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/results/IMissionRewardsSource.h"
#include "game/results/MissionRewardsSource.h"
#include "game/results/PlayerResultsDispatcher.h"
#include "game/results/PlayerResultsSnipe.h"
#include "game/ui/missionresult/MissionResultsSource.h"
#include "support/game/CampaignWins.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

using namespace Morvik;
using ServerData::EPlayStyleId;

namespace
{

// Pays round amounts and records what the collector asks for. The amounts differ by kind, so a
// part that is missing from a total, or counted twice, changes the sum in a way that can be
// traced.
class CFakeRewards final : public IMissionRewardsSource
{
public:
    SBaseMissionRewards GetBaseMissionRewards() const override
    {
        // Only the normal base reward is filled in; the other parts keep their defaults, so the
        // totals below hold no boss gold.
        SBaseMissionRewards rewards;
        rewards.NormalReward.BaseReward = ServerData::CConsumableValueEntity::SoftCurrency(100);
        return rewards;
    }
    // A null reward stands for a mission that pays nothing for a town building, and the totals
    // have to cope with it.
    CRewardEntity GetTownBuildingReward() const override { return nullptr; }
    CRewardEntity GetSubscriptionReward(const CRewardEntity& levelReward) const override
    {
        // Integer division drops the remainder: a level reward of 100 gives 20, and one of 104
        // would give 20 too. The level reward is read without a check, so it must not be null.
        return ServerData::CConsumableValueEntity::SoftCurrency(levelReward->Count() / 5);
    }
    CRewardEntity GetExtraReward(EMissionFeat, int count) const override
    {
        // The kind of feat is ignored: each counted one is worth 10, so one long shot and one
        // headshot add 10 + 10.
        return ServerData::CConsumableValueEntity::SoftCurrency(10 * count);
    }
    bool IsPlayStyleUnlocked() const override { return true; }
    std::vector<std::pair<EPlayStyleId, float>> PlayStyleFractions() const override
    {
        // Each style comes with the fraction it is judged by. Ghost stands first, which matters
        // because the choice below takes the first style triggered.
        return {{EPlayStyleId::Ghost, 0.35f}, {EPlayStyleId::HeadHunter, 0.45f}, {EPlayStyleId::DeadEye, 0.8f}};
    }
    EPlayStyleId SelectAndRecordPlayStyle(const std::vector<EPlayStyleId>& triggered) override
    {
        // The count tells a fresh choice from a remembered one, and the list shows which styles
        // the collector found to be met. Taking the first keeps the choice free of chance, and an
        // empty list gives None instead of reading a front element that isn't there.
        ++Recorded;
        Triggered = triggered;
        return triggered.empty() ? EPlayStyleId::None : triggered.front();
    }
    int Recorded = 0;
    std::vector<EPlayStyleId> Triggered;
};

// Feeds the collector by signals alone, as a running mission would. The bus and the rewards are
// declared before the collector because it is built from both; members are destroyed in reverse
// order, so both also outlive it.
class CResultsTest : public testing::Test
{
protected:
    void Shoot() { Bus.Send(CShootSignal()); }
    // The defaults describe a plain hit by the player on a combatant's upper body at a distance of
    // 50. A test names just what it varies, but it has to spell out the arguments that come before
    // it.
    void Hit(EAgentState state, float distance = 50, ServerData::EBodyPart part = ServerData::EBodyPart::UpperBody,
             EDamageSourceType source = EDamageSourceType::Player, EAgentType type = EAgentType::Combatant)
    {
        CTargetHitSignal signal;
        signal.IsAgentHit = true;
        signal.CurrentState = state;
        signal.Distance = distance;
        signal.HitPart = part;
        signal.DamageSourceType = source;
        signal.AgentType = type;
        Bus.Send(signal);
    }

    OrvaneEngine::CRootEventBus Bus;
    CFakeRewards Rewards;
    CPlayerResultsSnipe Snipe{Bus, Rewards};
};

// Two shots are fired and one of them hits, so the accuracy is 1 / 2. That one shot kills two
// agents: the kills are counted per hit signal, while the shot is credited once.
TEST_F(CResultsTest, EachShotIsCreditedAtItsFirstHitAndALongFirstHitIsALongShot)
{
    // The wave start carries the 4 agents that the mission's figures are measured against, and is
    // sent ahead of the first shot.
    Bus.Send(CAgentsWaveStartedSignal(0, 4, ServerData::EMissionWaveType::Normal, {}));
    Shoot();
    // The first hit of the shot decides its credit. At 120 it counts as a long shot and on the
    // head as a headshot, while the hit at 30 that follows adds a kill and nothing else.
    Hit(EAgentState::Dead, 120, ServerData::EBodyPart::Head);
    Hit(EAgentState::Dead, 30); // a second kill of the same shot: no second credit
    Shoot();                    // a miss
    // The results come back as a more general type, so the cast is needed to reach the fields. It
    // gives null for another type, and the assertion then stops the test before the reads.
    const auto results = std::dynamic_pointer_cast<CMissionResultsData>(Snipe.GetResults());
    ASSERT_TRUE(results);
    EXPECT_EQ(results->ShotCount, 2);
    EXPECT_EQ(results->ShotsHit, 1);
    EXPECT_EQ(results->ShotsMiss, 1);
    EXPECT_EQ(results->CountAgentsKilled, 2);
    EXPECT_FLOAT_EQ(results->Accuracy, 0.5f);
    EXPECT_FLOAT_EQ(results->HeadshotAccuracy, 0.5f);
    // The second half of each progress pair holds the count for this mission, here one long shot
    // and one headshot.
    EXPECT_EQ(results->LongShotProgress.second, 1);
    EXPECT_EQ(results->HeadshotProgress.second, 1);
    // The subscription's share of the level reward is paid with it.
    ASSERT_TRUE(results->SubscriptionReward);
    // A fifth of the level reward of 100.
    EXPECT_EQ(results->SubscriptionReward->Count(), 20);
    // Level reward, subscription share, one long shot and one headshot: 140 in all.
    EXPECT_EQ(results->GetTotalRewardAmount().BaseReward->Count(), 100 + 20 + 10 + 10);
    // Passing false leaves out the two feats and keeps the subscription's share, which gives 120.
    EXPECT_EQ(results->GetTotalRewardAmount(false).BaseReward->Count(), 100 + 20);
}

// The list mixes currencies, holds a null entry between them and names hard currency twice, with 5
// and with 9. The lookup has to step over the null and stop at the first match.
TEST(CMissionResultsDataTest, ABaseRewardIsTheFirstInItsCurrencyAndNoneWhereTheMissionPaidNone)
{
    using ServerData::CConsumableValueEntity;
    CMissionResultsData results;
    // Kept in a variable so that the lookup can be compared by pointer: it must return this very
    // entity, not one with an equal count.
    const auto boss = CConsumableValueEntity::HardCurrency(5);
    results.BaseMissionRewards = {CConsumableValueEntity::SoftCurrency(100), nullptr, boss,
                                  CConsumableValueEntity::CreateNew(ServerData::EValueEntity::Star, 3),
                                  CConsumableValueEntity::HardCurrency(9)};
    EXPECT_EQ(results.BaseMissionReward(ServerData::EValueEntity::HardCurrency), boss);
    EXPECT_EQ(results.BaseMissionReward(ServerData::EValueEntity::Star)->Count(), 3);
    // A currency that wasn't paid gives null and not an entity of zero, so a caller has to check
    // before it reads the count.
    EXPECT_EQ(results.BaseMissionReward(ServerData::EValueEntity::BuildCurrency), nullptr);
}

// The shot is sent before the hit that shows its target was a driver, so the count of shots fired
// has to end at 0 again while the driver kill is counted in its own total.
TEST_F(CResultsTest, AShotThatKillsADriverIsNotCountedAsFired)
{
    Shoot();
    Hit(EAgentState::Dead, 50, ServerData::EBodyPart::UpperBody, EDamageSourceType::Player, EAgentType::Driver);
    EXPECT_EQ(Snipe.ShotsFired(), 0);
    EXPECT_EQ(Snipe.DriverKills(), 1);
}

// The damage source decides the rule. The blast that leaves its target hurt counts as 1, the
// ammunition that does the same adds nothing, and the ammunition that kills brings the count to 2.
TEST_F(CResultsTest, ABlastCountsAsAnExplosiveKillEvenIfTheAgentLivesExplosiveAmmoOnlyWhenItKills)
{
    Hit(EAgentState::RecoveringHurt, 50, ServerData::EBodyPart::UpperBody, EDamageSourceType::Explosion);
    Hit(EAgentState::RecoveringHurt, 50, ServerData::EBodyPart::UpperBody, EDamageSourceType::ExplosionAmmo);
    EXPECT_EQ(Snipe.ExplosiveKills(), 1);
    Hit(EAgentState::Dead, 50, ServerData::EBodyPart::UpperBody, EDamageSourceType::ExplosionAmmo);
    EXPECT_EQ(Snipe.ExplosiveKills(), 2);
}

// Covers a mission without a single shot, and a play style that is chosen on the first request and
// remembered until the mission is retried.
TEST_F(CResultsTest, WithoutShotsThereIsNoAccuracyAndThePlayStyleIsChosenOnceUntilReset)
{
    // With no shots a plain division would be 0 / 0, which is not a number in floating point; the
    // result has to be 0.
    EXPECT_EQ(Snipe.GetGameplayStats().Accuracy, 0.0f);
    Bus.Send(CAgentsWaveStartedSignal(0, 4, ServerData::EMissionWaveType::Normal, {}));
    const EPlayStyleId first = Snipe.GetPlayStyle();
    // An equal style alone wouldn't show that the choice was remembered, as the fake would pick
    // the same one again. The count of 1 below shows it.
    EXPECT_EQ(Snipe.GetPlayStyle(), first);
    EXPECT_EQ(Rewards.Recorded, 1);
    // No alert among 4 agents at 35 % (round(1.4) = 1): a ghost; no shots: no dead eye.
    EXPECT_EQ(Rewards.Triggered, (std::vector<EPlayStyleId>{EPlayStyleId::Ghost}));
    // A retry clears the remembered style, so the next request chooses and records again.
    Bus.Send(CMissionRetrySignal());
    // The returned style is of no interest here; the call is made for the second record it causes.
    Snipe.GetPlayStyle();
    EXPECT_EQ(Rewards.Recorded, 2);
}

// The link joins two objects whose scenes can end in either order. Its destructor must take the
// provider back while the source lives, and must not write to the source once that is destroyed.
TEST_F(CResultsTest, TheGameplaySceneLendsItsResultsUntilEitherSceneGoes)
{
    // The job yields a null reward, as this test is about lifetimes and not about what is paid.
    CPlayerResultsJob job([] { return CRewardEntity(); });
    CPlayerResultsDispatcher dispatcher([] { return false; }, Snipe, job);

    // The gameplay scene goes first, as when the player leaves a mission: the results are taken back.
    CMissionResultsSource source;
    {
        // Building the link gives the source its provider, and leaving the block takes it away
        // again.
        CMissionResultsSourceLink link(source, dispatcher);
        EXPECT_TRUE(source.HasProvider());
        EXPECT_NE(source.GetResults(), nullptr);
    }
    EXPECT_FALSE(source.HasProvider());
    // Without a provider the source answers with null, so a screen that asks after the mission
    // ended gets no stale results.
    EXPECT_EQ(source.GetResults(), nullptr);

    // The base scene goes first, as on a reset in a mission: the link must leave the gone source's memory alone.
    alignas(CMissionResultsSource) std::array<std::byte, sizeof(CMissionResultsSource)> storage{};
    // Built in storage that the test owns, so the bytes can still be inspected after the object is
    // destroyed. On the heap they would be freed and couldn't be read.
    auto* gone = new (storage.data()) CMissionResultsSource();
    auto link = std::make_unique<CMissionResultsSourceLink>(*gone, dispatcher);
    // The destructor is called by hand because placement new has no matching delete. It runs while
    // the link still exists, which is the order under test.
    gone->~CMissionResultsSource();
    // The pattern is laid down after the destructor, so a byte that differs later was written by
    // the link.
    storage.fill(std::byte{0xA5});
    // The link ends after its source. A write through the old address would change the pattern,
    // which the loop below then reports.
    link.reset();
    for (std::byte value : storage)
    {
        ASSERT_EQ(value, std::byte{0xA5});
    }
}

// Of a reward of 1000, the base rises by 150 to 1150, while the wheel parts of 100 and 200 are
// returned beside it and not added to it.
TEST(CMissionRewardsTest, GameplayCashBonusesRaiseTheBaseAndSplitTheWheelParts)
{
    const auto reward = ServerData::CConsumableValueEntity::SoftCurrency(1000);
    // With each bonus at zero the wheel part is still there with a count of 0, so it can be read
    // without a null check.
    const auto none = CMissionRewardsSource::ApplyGameplayCashBonuses(reward, 0, 0, 0, 0.5f);
    EXPECT_EQ(none.BaseReward->Count(), 1000);
    EXPECT_EQ(none.FreeLuckyWheelPart->Count(), 0);
    const auto some = CMissionRewardsSource::ApplyGameplayCashBonuses(reward, 0.3f, 0.1f, 0.2f, 0.5f);
    EXPECT_EQ(some.BaseReward->Count(), 1150);
    EXPECT_EQ(some.FreeLuckyWheelPart->Count(), 100);
    EXPECT_EQ(some.PremiumLuckyWheelPart->Count(), 200);
}

/// The rewards source of a started player, over game modes the test sets.
class CMissionRewardsSourceTest : public ::testing::Test
{
protected:
    // The members are initialised in this order, and it matters: the player is started from the
    // world, and the source is then built from the services of that started world.
    MorvikTest::CPlayerWorld World;
    CUser& User = World.Start();
    // No mode is current at first. A test has to call Play, or RewardsOf which calls it, before it
    // asks for the rewards of a mission.
    MorvikTest::CFakeGameModes Modes{nullptr};
    // Built once for the test, yet it follows the modes: a mission made current later is the one
    // it pays for.
    CMissionRewardsSource Source{Modes,
                                 World.Remote,
                                 User,
                                 World.Get<CSoftCurrencyInflationHandler>(),
                                 World.Get<IUnlockConditionManager>(),
                                 World.Get<CNewGamePlusProvider>()};

    /// Makes a mission of the campaign's table the current mission, started in the campaign's cycle as the game's
    /// modes are.
    void Play(const IMission& mission)
    {
        // Taken by reference because the address is stored below. A copy would end with this
        // function and leave the mode with a dangling pointer.
        const auto& config = mission.GetServerConfig();
        // The shared pointer to the configuration is built from an empty one, so it owns nothing
        // and releasing it deletes nothing.
        CGamePlayMode::SData data;
        // The table owns the mission and outlives the test.
        data.MissionConfig = std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), &config);
        data.ChapterConfig = &config.ParentChapter();
        // The cycle is read at the moment of play and stored with the mission. A win that moves
        // the campaign on leaves it as it was, which the tests of the campaign's last boss rely
        // on.
        data.NewGamePlusCycle = User.PlayModes().GetCampaign().Cycle();
        Modes.Current = std::make_shared<CGamePlayMode>(std::move(data));
    }

    /// The rewards of a mission of the campaign's table, played as the current mission.
    SBaseMissionRewards RewardsOf(const IMission& mission)
    {
        // Plays the mission anew, so the cycle is read again. To see what a mission already under
        // way pays, ask the source directly.
        Play(mission);
        return Source.GetBaseMissionRewards();
    }
};

// Follows one purchase from the server's record through the mapping and the claim to the reward,
// with the same source asked before and after.
TEST_F(CMissionRewardsSourceTest, BuyingTheSubscriptionsOfferMakesASubscriberWhoseMissionsPayAFifthMore)
{
    using namespace ServerData;
    // 1003 doesn't divide by five: a fifth is 200.6, so the 200 expected after the purchase also
    // shows that the fraction is dropped.
    const auto level = CConsumableValueEntity::SoftCurrency(1003);
    ASSERT_TRUE(Source.GetSubscriptionReward(level));
    EXPECT_EQ(Source.GetSubscriptionReward(level)->Count(), 0) << "always there, empty without the subscription";

    // The offer as the server sells it: gold and the subscriber's standing.
    using PEntity = std::shared_ptr<IValueEntityDto>;
    // Held as the interface because the mapper is asked below for a mapping from exactly this
    // pointer type.
    const std::shared_ptr<IClientOfferDto> record = std::make_shared<CDynamicOfferDto>(
        "premium", std::make_shared<CSubscriptionValueEntityDto>(ESubscription::Premium), nullptr,
        std::vector<PEntity>{std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 100),
                             std::make_shared<CTagValueEntityDto>(EValueEntity::PremiumSubscription)},
        "PremiumSubscription", "", EOfferPlacement::All, ETrayIcon::NoAds, 0, std::nullopt, 1, 1, false, std::nullopt, nullptr,
        std::vector<EOfferTag>{EOfferTag::SubscriptionOffer}, std::nullopt);
    // The three mapping objects are built on this mapper before it is used, and aren't named
    // again. They cover the offer and what it contains, its entities and its visuals.
    OrvaneEngine::CMapper mapper;
    const CEntityMapper entityMappings(mapper);
    const CVisualMapper visualMappings(mapper);
    const COfferMapper offerMappings(mapper);
    // A null result would mean that the record couldn't be turned into an offer, so the test stops
    // there and doesn't claim nothing.
    const auto offer = mapper.Map<std::shared_ptr<IClientOfferDto>, std::shared_ptr<IOffer>>(record);
    ASSERT_TRUE(offer);
    // The claim books the contents on the started player, reached through the world's own services
    // and bus.
    COfferClaimHandler(World.Get<CSoftCurrencyInflationHandler>(), World.Remote, World.Bus)
        .Claim(offer, {}, EEntityModificationSource::Subscription);
    EXPECT_TRUE(CPremiumSubscription::IsHeldBy(User.OwnedValueEntities()));
    // The source was built before the claim and isn't told of it, so it has to look up the
    // player's standing on each request.
    EXPECT_EQ(Source.GetSubscriptionReward(level)->Count(), 200);
    EXPECT_EQ(offer->RemainingBuyCount(), 0) << "the map's tray stops selling it";
}

// The chapter has several boss missions, so the mission type alone can't choose the amount; the
// place at the chapter's end does.
TEST_F(CMissionRewardsSourceTest, OnlyTheChaptersLastMissionPaysTheFinalBossesGold)
{
    // A missing reward becomes -1, a count that neither expectation accepts, so the test fails
    // with a message instead of reading through null.
    auto bossGold = [&](const IMission& mission)
    {
        const auto rewards = RewardsOf(mission);
        return rewards.BossReward ? rewards.BossReward->Count() : -1;
    };
    const auto& missions = User.PlayModes().GetCampaign().GetChapter(ServerData::EChapterId::Chapter1)->GetCampaignMissions();
    ASSERT_EQ(missions.back()->Type(), ServerData::EMissionType::Bosses);
    // The assertion above makes the last mission a match, so the search finds one and its result
    // can be read without a check against the end.
    const auto firstBoss =
        std::ranges::find_if(missions, [](const auto& mission) { return mission->Type() == ServerData::EMissionType::Bosses; });
    // Had the chapter a single boss mission, both expectations would look at the same one.
    ASSERT_NE(*firstBoss, missions.back());
    EXPECT_EQ(bossGold(**firstBoss), ServerData::CCampaignRewardsResultConfig::BaseBossesMissionRewardValue);
    EXPECT_EQ(bossGold(*missions.back()), ServerData::CCampaignRewardsResultConfig::BaseFinalBossesMissionRewardValue);
}

// The reward is asked for twice around the win that ends the cycle. What was shown before the win
// has to be what is paid after it.
TEST_F(CMissionRewardsSourceTest, TheCampaignsLastBossPaysAsTheChapterBeatenAfterItsWinStartsTheNextCycle)
{
    using ServerData::EChapterId;
    auto& campaign = User.PlayModes().GetCampaign();
    const auto last = campaign.GetChapter(EChapterId::Chapter30)->GetCampaignMissions().back();
    // Played before the win, so the mode holds the cycle that the mission was started in.
    Play(*last);
    const int promised = Source.GetBaseMissionRewards().NormalReward.BaseReward->Count();
    ASSERT_GT(promised, 0);

    // Completing the last mission moves the campaign to cycle 1, while the current mode is left
    // alone.
    campaign.CompleteMission(EChapterId::Chapter30, last->Type(), last->Index());
    ASSERT_EQ(campaign.Cycle(), 1);
    const auto paid = Source.GetBaseMissionRewards();
    EXPECT_EQ(paid.NormalReward.BaseReward->Count(), promised) << "as chapter 30, not as chapter 60 of the new cycle";
    EXPECT_EQ(paid.BossReward->Count(), ServerData::CCampaignRewardsResultConfig::BaseFinalBossesMissionRewardValue);
    // Playing it again reads the new cycle, in which the same mission counts as chapter 60.
    EXPECT_GT(RewardsOf(*last).NormalReward.BaseReward->Count(), promised) << "played again in the new cycle, it pays more";
}

// The chapter number runs on across cycles: the 30 chapters of the first are followed by chapter
// 31, the first of the second.
TEST_F(CMissionRewardsSourceTest, ExtraRewardsGrowWithTheChapterNumberTheMapShowsIntoTheNextCycle)
{
    using ServerData::EChapterId;
    auto& campaign = User.PlayModes().GetCampaign();
    const auto last = campaign.GetChapter(EChapterId::Chapter30)->GetCampaignMissions().back();
    // Two shots at a share of a half cancel out, so the result equals the chapter number: 2 x 1 x
    // 30 x 0.5 = 30.
    auto longShots = [&] { return Source.GetExtraReward(EMissionFeat::LongShot, 2)->Count(); };
    Play(*last);
    // Two long shots at 1 each, times the chapter's number and the remote share of a half.
    EXPECT_EQ(longShots(), 30);
    campaign.CompleteMission(EChapterId::Chapter30, last->Type(), last->Index());
    EXPECT_EQ(longShots(), 30) << "the win that starts the next cycle still pays as chapter 30";
    // This starts a mission in the new cycle, so the number is 30 + 1 and the reward 2 x 1 x 31 x
    // 0.5 = 31.
    Play(*campaign.GetNextCampaignMission());
    EXPECT_EQ(longShots(), 31) << "chapter 1 of the next cycle is chapter 31";
}

// A perk pays when three things hold: it is activated, it was active at the last press of the play
// button, and the unlock level is reached. The test withholds the level first and takes away the
// activation last.
TEST_F(CMissionRewardsSourceTest, ShopPerksRunningAtThePlayButtonPayATenthMoreCashAndAGoldEachOnceUnlocked)
{
    using ServerData::EMissionType;
    using ServerData::EPerkId;
    auto& campaign = User.PlayModes().GetCampaign();
    const auto& missions = campaign.GetChapter(ServerData::EChapterId::Chapter1)->GetCampaignMissions();
    const auto boss = std::ranges::find_if(missions, [](const auto& mission) { return mission->Type() == EMissionType::Bosses; });
    ASSERT_NE(boss, missions.end());
    // Measured before the first perk and win. The later amounts are compared with these, so the
    // test doesn't depend on the figures in the campaign's table.
    const auto plainNormal = RewardsOf(*missions.front());
    const auto plainBoss = RewardsOf(**boss);
    ASSERT_TRUE(plainNormal.NormalReward.BaseReward);
    ASSERT_TRUE(plainBoss.BossReward);
    // Gold on this mission later can then come from the perk alone.
    EXPECT_FALSE(plainNormal.BossReward);

    // The level is lowered to 2 so that two wins reach it. Remote values are given as text.
    World.Remote.Overrides[ERemoteConfigKey::ShopPerksUnlockLevel] = "2";
    MorvikTest::WinCampaignMissions(campaign, 1);
    User.ShopPerks().ActivatePerk(EPerkId::ShopPerkCash);
    User.ShopPerks().ActivatePerk(EPerkId::ShopPerkGold);
    // The press of the button is what sets the running perks for the mission. Activating or
    // switching off a perk needs a press after it to take effect.
    World.Bus.Send(CMissionPlayButtonClicked());
    auto locked = RewardsOf(*missions.front());
    EXPECT_EQ(locked.NormalReward.BaseReward->Count(), plainNormal.NormalReward.BaseReward->Count()) << "one mission short of the level";
    EXPECT_EQ(locked.ShopPerkGoldBonus, 0);

    // The second win reaches the level. The perks pay from here without another activation or
    // press, so the level is checked when the rewards are worked out.
    MorvikTest::WinCampaignMissions(campaign, 1);
    const auto normal = RewardsOf(*missions.front());
    const int base = plainNormal.NormalReward.BaseReward->Count();
    // The product is rounded to the nearest whole number and not cut off: a base of 106 gives
    // 116.6 and so 117.
    EXPECT_EQ(normal.NormalReward.BaseReward->Count(), static_cast<int>(std::lround(1.1f * static_cast<float>(base))));
    ASSERT_TRUE(normal.BossReward) << "the gold boost pays gold where the mission pays none";
    EXPECT_EQ(normal.BossReward->Id(), ServerData::EValueEntity::HardCurrency);
    EXPECT_EQ(normal.BossReward->Count(), 1);
    EXPECT_EQ(normal.ShopPerkGoldBonus, 1);
    const auto bossWithPerks = RewardsOf(**boss);
    // Where the mission pays gold of its own, the perk adds one to it and doesn't replace it.
    EXPECT_EQ(bossWithPerks.BossReward->Count(), plainBoss.BossReward->Count() + 1);
    EXPECT_EQ(bossWithPerks.ShopPerkGoldBonus, 1);

    // Switched off before the next play button, the gold boost pays no more; the cash boost still runs.
    User.ShopPerks().DeactivatePerk(EPerkId::ShopPerkGold);
    // The second press drops the gold perk from the running ones and keeps the cash perk.
    World.Bus.Send(CMissionPlayButtonClicked());
    const auto bossAfter = RewardsOf(**boss);
    EXPECT_EQ(bossAfter.BossReward->Count(), plainBoss.BossReward->Count());
    EXPECT_EQ(bossAfter.ShopPerkGoldBonus, 0);
    EXPECT_GT(bossAfter.NormalReward.BaseReward->Count(), plainBoss.NormalReward.BaseReward->Count());
}

} // namespace
