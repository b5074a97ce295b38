/*
 * Tests the headshot event's configuration and the registry that creates fake event configs. The
 * event joins leaderboard prizes, bot prototypes and personal milestones, which belong to an
 * instance, with timing values that are shared by the whole process. The two experiment hooks
 * differ accordingly: the leaderboard's takes effect once per instance, while the timing hook
 * replaces the shared values on each call. Tests that touch the timing therefore use a fixture
 * that restores it. The registry tests check that an event is created once, shared, and handed out
 * only as a type it really has.
 */
#include "data/features/headshot/HeadshotManiaConfig.h"

#include "data/features/FeatureTestSupport.h"
#include "data/features/headshot/FakeEventsConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/rewards/ConstantRewardGenerator.h"
#include "data/values/rewards/DynamicRewardGenerator.h"

#include <gtest/gtest.h>

using namespace ServerData;
using ServerData::Testing::ThrowsWithMessage;

namespace
{

/// The count of a constant currency prize.
int ConstantCount(const std::shared_ptr<IRewardGenerator>& generator, EValueEntity expectedId)
{
    // The generator has to be a constant one holding a consumable. A wrong currency is recorded as
    // a failure, but the count is still returned, so the caller's own check runs as well.
    const auto& constant = Platform::Cast<const CConstantRewardGenerator>(*generator);
    const auto& currency = Platform::Cast<const CConsumableValueEntity>(*constant.Reward());
    EXPECT_EQ(currency.Id(), expectedId);
    return currency.Count();
}

/// Puts the process-wide timing back to its initial values after a test changes it.
class CHeadshotTimingTest : public testing::Test
{
protected:
    // Runs after a failed assertion too, so later tests in the process start from the initial
    // timing. With 3600 minutes for both durations the seconds are 216000 and the multiplier is 1.
    void TearDown() override { Config.SetupAbTest(3600, 3600, 2); }

    CHeadshotManiaConfig Config;
};

/// A registered event that is no headshot config.
class COtherEventConfig final : public IFakeEventConfig
{
public:
    // Claims the headshot id on purpose: the class alone tells it apart, so the tests depend on
    // the type check.
    EFakeEvent Id() const override { return EFakeEvent::HeadshotMania; }
};

// Starts without the headshot event, which leaves the id free for the test to register its own
// class.
class CTestFakeEventsConfig final : public CFakeEventsConfigBase
{
};

} // namespace

TEST(HeadshotManiaConfigTest, PrizePoolTiersAndShares)
{
    CHeadshotManiaConfig config;
    const auto& leaderboard = config.Leaderboard();
    EXPECT_EQ(config.Id(), EFakeEvent::HeadshotMania);
    ASSERT_EQ(leaderboard.PrizePoolRewards().size(), 3u);
    EXPECT_EQ(ConstantCount(leaderboard.PrizePoolRewards()[0], EValueEntity::SoftCurrency), 30000);
    EXPECT_EQ(ConstantCount(leaderboard.PrizePoolRewards()[1], EValueEntity::HardCurrency), 1000);
    const auto& weapons = Platform::Cast<const CDynamicRewardGenerator>(*leaderboard.PrizePoolRewards()[2]);
    ASSERT_EQ(weapons.CyclingRewards().size(), 3u);
    EXPECT_EQ(weapons.CyclingRewards()[0]->Id(), EValueEntity::NeoMorvikRed);
    EXPECT_EQ(weapons.CyclingRewards()[1]->Id(), EValueEntity::SRS96);
    EXPECT_EQ(weapons.CyclingRewards()[2]->Id(), EValueEntity::Headsplitter_SPX20);
    EXPECT_TRUE(weapons.FallbackRewards().empty());

    struct STierCase
    {
        int Headshots;
        int Tier;
    };
    // A new tier begins exactly at its bound: 49 is still tier 3 and 50 is tier 4. Counts that fit
    // no tier get the last one, which holds for -1 as well as for large numbers.
    for (auto [headshots, tier] : {STierCase{0, 1}, {4, 1}, {5, 2}, {49, 3}, {50, 4}, {119, 5}, {170, 6}, {171, 6}, {-1, 6}})
    {
        EXPECT_EQ(leaderboard.GetTierForHeadshots(headshots).Tier, tier) << headshots;
    }

    struct SShareCase
    {
        int Position;
        float Percentage;
    };
    // Positions outside 1 to 50 get a share of 1 percent, more than the 0.1 of position 50.
    // Callers have to keep to the range themselves if the shares are to add up to 100.
    for (auto [position, percentage] :
         {SShareCase{1, 10.0f}, {4, 4.0f}, {5, 3.5f}, {10, 3.5f}, {11, 2.0f}, {30, 1.8f}, {50, 0.1f}, {51, 1.0f}, {0, 1.0f}})
    {
        EXPECT_EQ(leaderboard.GetPositionPercentage(position), percentage) << position;
    }
    float total = 0.0f;
    for (int position = 1; position <= leaderboard.TotalPositions(); ++position)
    {
        total += leaderboard.GetPositionPercentage(position);
    }
    // The sum of fifty floats carries rounding errors, so it is compared with a tolerance.
    EXPECT_NEAR(total, 100.0f, 1e-3f);
    EXPECT_EQ(leaderboard.TotalPositions(), 50);

    CHeadshotManiaLeaderboardConfig empty;
    // Without tiers there is no last one to fall back on, so the lookup throws.
    EXPECT_THROW(empty.GetTierForHeadshots(0), std::out_of_range);
}

TEST(HeadshotManiaConfigTest, BotsByPosition)
{
    CHeadshotManiaConfig config;
    const auto& bots = config.Bots();
    // These 23 prototypes serve 49 positions, so some of them stand for a whole range.
    EXPECT_EQ(bots.Prototypes().size(), 23u);

    const auto& first = bots.GetBotPrototype(1);
    EXPECT_EQ(first.BotType(), EFakeEventBotType::Competitive);
    EXPECT_EQ(first.CompetitiveUntilPlayerHeadshotKills(), 40);
    // The two ends behave differently: positions below 1 answer the first prototype, while those
    // above 49 throw.
    EXPECT_EQ(&bots.GetBotPrototype(0), &first);
    EXPECT_EQ(&bots.GetBotPrototype(-3), &first);
    EXPECT_EQ(bots.GetBotPrototype(2).CompetitiveUntilPlayerHeadshotKills(), 20);
    EXPECT_EQ(bots.GetBotPrototype(3).BotType(), EFakeEventBotType::Standard);
    EXPECT_EQ(bots.GetBotPrototype(3).CompetitiveUntilPlayerHeadshotKills(), 0);
    // Positions 4 to 8 share one prototype; 9 to 11 and 12 to 14 are two prototypes of equal values.
    EXPECT_EQ(&bots.GetBotPrototype(4), &bots.GetBotPrototype(8));
    EXPECT_NE(&bots.GetBotPrototype(8), &bots.GetBotPrototype(9));
    EXPECT_NE(&bots.GetBotPrototype(11), &bots.GetBotPrototype(12));
    EXPECT_EQ(bots.GetBotPrototype(11).GetMilestoneRange(1.0f).Max(), bots.GetBotPrototype(12).GetMilestoneRange(1.0f).Max());

    const auto& last = bots.GetBotPrototype(49);
    EXPECT_EQ(last.GetMilestoneRange(1.0f).Min(), 149);
    EXPECT_EQ(last.GetMilestoneRange(1.0f).Max(), 150);
    EXPECT_EQ(last.PlayedRange().Min(), 40);
    EXPECT_EQ(last.PlayedRange().Max(), 45);
    EXPECT_EQ(last.PlayedRange().Type(), ETimeRange::InHours);
    EXPECT_EQ(bots.GetBotPrototype(40).PlayedRange().Min(), 15);
    EXPECT_TRUE(ThrowsWithMessage<std::out_of_range>([&] { bots.GetBotPrototype(50); },
                                                     "Position 50 is out of range. The maximum position is 49."));

    // Scaled ranges are floored in float.
    auto scaled = bots.GetBotPrototype(1).GetMilestoneRange(0.55f);
    EXPECT_EQ(scaled.Min(), 22);
    EXPECT_EQ(scaled.Max(), 55);
    // Half of 149 is 74.5, floored to 74.
    EXPECT_EQ(last.GetMilestoneRange(0.5f).Min(), 74);
}

TEST(HeadshotManiaConfigTest, PersonalMilestones)
{
    CHeadshotManiaConfig config;
    const auto& rewards = config.PersonalRewards();
    EXPECT_EQ(rewards.Count(), 11);
    const auto* tier3 = rewards.GetMilestoneByTier(3);
    ASSERT_NE(tier3, nullptr);
    EXPECT_EQ(tier3->GetRequiredHeadshotKills(1.0f), 20);
    EXPECT_EQ(tier3->GetRequiredHeadshotKills(0.5f), 10);
    // 20 x 0.33 is 6.6, which becomes 6; the requirement is cut down, not rounded to 7.
    EXPECT_EQ(tier3->GetRequiredHeadshotKills(0.33f), 6);
    EXPECT_EQ(Platform::Cast<const CConsumableValueEntity>(*tier3->Reward()).Count(), 3);
    EXPECT_EQ(rewards.GetMilestoneByTier(11)->GetRequiredHeadshotKills(1.0f), 500);

    const auto* endless = rewards.GetMilestoneByTier(12);
    ASSERT_NE(endless, nullptr);
    // Past the eleven numbered milestones comes the endless one. Its own tier is -1, so it does
    // not repeat the tier that was asked for.
    EXPECT_EQ(endless->Tier(), -1);
    EXPECT_EQ(endless->GetRequiredHeadshotKills(1.0f), 100);
    EXPECT_EQ(endless->Reward()->Id(), EValueEntity::Energy);
    EXPECT_EQ(Platform::Cast<const CConsumableValueEntity>(*endless->Reward()).Count(), 5);

    CHeadshotManiaPersonalRewardsConfig none;
    // With no milestones and no endless one set, the answer is null, so callers have to test the
    // pointer.
    EXPECT_EQ(none.GetMilestoneByTier(1), nullptr);
}

TEST(HeadshotManiaConfigTest, LeaderboardHookScalesConstantCurrencyOnce)
{
    CHeadshotManiaConfig config;
    auto& leaderboard = config.Leaderboard();
    // Holds on to the generator so that its identity can be compared after the hook has run.
    auto weapons = leaderboard.PrizePoolRewards()[2];
    // The first factor applies to soft currency and the second to hard: 30000 x 0.5 = 15000 and
    // 1000 x 0.25 = 250. The weapon prize is not a constant currency and stays the same object.
    leaderboard.SetupAbTest(0.5f, 0.25f);
    EXPECT_EQ(ConstantCount(leaderboard.PrizePoolRewards()[0], EValueEntity::SoftCurrency), 15000);
    EXPECT_EQ(ConstantCount(leaderboard.PrizePoolRewards()[1], EValueEntity::HardCurrency), 250);
    EXPECT_EQ(leaderboard.PrizePoolRewards()[2], weapons);

    // A second call changes nothing; if it were applied, the prizes would be 30000 and 500.
    leaderboard.SetupAbTest(2.0f, 2.0f);
    EXPECT_EQ(ConstantCount(leaderboard.PrizePoolRewards()[0], EValueEntity::SoftCurrency), 15000);
    EXPECT_EQ(ConstantCount(leaderboard.PrizePoolRewards()[1], EValueEntity::HardCurrency), 250);

    // Truncated toward zero, in float.
    CHeadshotManiaConfig other;
    // A new instance can be scaled again, so the guard belongs to the instance. 1000 x 0.0015 is
    // 1.5, which becomes 1.
    other.Leaderboard().SetupAbTest(0.333f, 0.0015f);
    EXPECT_EQ(ConstantCount(other.Leaderboard().PrizePoolRewards()[0], EValueEntity::SoftCurrency), 9990);
    EXPECT_EQ(ConstantCount(other.Leaderboard().PrizePoolRewards()[1], EValueEntity::HardCurrency), 1);
}

TEST_F(CHeadshotTimingTest, TimingHookSetsTheProcessWideValuesOnEveryCall)
{
    // These initial values hold only if nothing earlier in the process left the timing changed.
    EXPECT_EQ(CHeadshotManiaConfig::EventDuration().InSeconds, 216000);
    EXPECT_EQ(CHeadshotManiaConfig::QueueDuration().InSeconds, 216000);
    EXPECT_EQ(CHeadshotManiaConfig::EventDurationMultiplier(), 1.0f);
    EXPECT_EQ(CHeadshotManiaConfig::QueueInitialPosition().Min(), 2300);
    EXPECT_EQ(CHeadshotManiaConfig::QueueInitialPosition().Max(), 2700);

    // The durations are given in minutes, queue first: 10 gives 600 seconds and 1800 gives 108000.
    // The multiplier is 1800 / 3600 = 0.5.
    Config.SetupAbTest(10, 1800, 2);
    EXPECT_EQ(CHeadshotManiaConfig::EventDuration().InSeconds, 108000);
    EXPECT_EQ(CHeadshotManiaConfig::EventDurationMultiplier(), 0.5f);
    EXPECT_EQ(CHeadshotManiaConfig::QueueDuration().InSeconds, 600);
    EXPECT_TRUE(CHeadshotManiaConfig::ShowSkipQueueHardCurrencyButton());
    EXPECT_TRUE(CHeadshotManiaConfig::ShowSkipQueueAdButton());

    // Another instance sees and changes the same values.
    CHeadshotManiaConfig().SetupAbTest(10, 900, 3);
    EXPECT_EQ(CHeadshotManiaConfig::EventDurationMultiplier(), 0.25f);
    EXPECT_FALSE(CHeadshotManiaConfig::ShowSkipQueueHardCurrencyButton());
    EXPECT_FALSE(CHeadshotManiaConfig::ShowSkipQueueAdButton());

    struct SButtons
    {
        int Variant;
        bool HardCurrency;
        bool Ad;
    };
    // Variant 0 shows the hard currency button, 1 the ad button and 2 both. Other numbers, such as
    // -1 here and 3 above, show neither.
    for (auto [variant, hardCurrency, ad] : {SButtons{0, true, false}, {1, false, true}, {2, true, true}, {-1, false, false}})
    {
        Config.SetupAbTest(10, 1800, variant);
        EXPECT_EQ(CHeadshotManiaConfig::ShowSkipQueueHardCurrencyButton(), hardCurrency) << variant;
        EXPECT_EQ(CHeadshotManiaConfig::ShowSkipQueueAdButton(), ad) << variant;
    }
}

TEST(FakeEventsConfigTest, EachEventIsCreatedOnceAndShared)
{
    CFakeEventsConfig registry;
    auto& first = registry.GetOrCreateEvent<CHeadshotManiaConfig>(EFakeEvent::HeadshotMania);
    auto& second = registry.GetOrCreateEvent<CHeadshotManiaConfigBase>(EFakeEvent::HeadshotMania);
    // The second request names the base class and must still reach the same object, so the first
    // pointer is converted before comparing.
    EXPECT_EQ(static_cast<CHeadshotManiaConfigBase*>(&first), &second);
    EXPECT_EQ(first.Leaderboard().TotalPositions(), 50);

    // CreateEvent makes a fresh config every time.
    auto fresh = registry.CreateEvent<CHeadshotManiaConfig>(EFakeEvent::HeadshotMania);
    EXPECT_NE(fresh.get(), &first);

    EXPECT_TRUE(ThrowsWithMessage<std::out_of_range>([&] { registry.GetOrCreateEvent<CHeadshotManiaConfig>(EFakeEvent::None); },
                                                     "Fake event None is not registered. Please register it before creating an instance."));
    // The registry's constructor has already registered this event, and a second registration is
    // refused instead of replacing the first.
    EXPECT_THROW(registry.RegisterEvent<CHeadshotManiaConfig>(EFakeEvent::HeadshotMania), std::invalid_argument);
}

TEST(FakeEventsConfigTest, AConfigOfAnotherClassIsATypeMismatch)
{
    CTestFakeEventsConfig registry;
    registry.RegisterEvent<COtherEventConfig>(EFakeEvent::HeadshotMania);
    // Registering the class under this id succeeds; the mismatch comes up when a caller asks for a
    // type the config does not have.
    EXPECT_THROW(registry.CreateEvent<CHeadshotManiaConfig>(EFakeEvent::HeadshotMania), Platform::CCastError);
    EXPECT_THROW(registry.GetOrCreateEvent<CHeadshotManiaConfig>(EFakeEvent::HeadshotMania), Platform::CCastError);
    // The failed requests do not spoil the registration: the event is still available as its own
    // class.
    auto& other = registry.GetOrCreateEvent<COtherEventConfig>(EFakeEvent::HeadshotMania);
    EXPECT_THROW(registry.GetOrCreateEvent<CHeadshotManiaConfigBase>(EFakeEvent::HeadshotMania), Platform::CCastError);
    // Asking for the interface works for any registered class and returns the shared object.
    EXPECT_EQ(&registry.GetOrCreateEvent<IFakeEventConfig>(EFakeEvent::HeadshotMania), &other);
}
