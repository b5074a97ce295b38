/*
 * Covers the diorama tables from building to validation: towns hold parts with costs and one
 * reward per slot, and slots are fractions of a town's total cost. The fixture's small London
 * serves the arithmetic and lookups, while a complete Tokyo is the valid base that the rule tests
 * break in one way at a time. Some mistakes are refused while a town is being built, others are
 * found when Validate runs, and the expected messages also fix which of several faults is reported
 * first. The last test holds the shipped towns to the same rules.
 */
#include "data/features/diorama/DioramaConfig.h"

#include "data/features/FeatureTestSupport.h"
#include "data/values/ConsumableValueEntity.h"

#include <gtest/gtest.h>

using namespace ServerData;
using ServerData::Testing::ThrowsWithMessage;

namespace
{

using Currency = CConsumableValueEntity;

/// A London of three parts costing 100, 200 and 300, with slots at a quarter, half and all of it.
class CDioramaFixture : public testing::Test
{
protected:
    // This London lacks several parts of its enumeration, so it would not pass Validate; it serves
    // the arithmetic and lookup tests, which do not need a complete town.
    CDioramaFixture()
    {
        Config.SetBuildCurrencyPerMission(5);
        Config.SetRewardSlots({0.25f, 0.5f, 1.0f});
        Config.AddTown(EDioramaTownId::London)
            .AddPart(EDioramaLondonPart::Base, 100)
            .AddPart(EDioramaLondonPart::Bridge, 200)
            .AddPart(EDioramaLondonPart::Lamp, 300)
            .AddCurrencyReward(Currency::SoftCurrency(10))
            .AddPerkReward(EPerkId::Silencer, Currency::SoftCurrency(5))
            .AddCurrencyReward(Currency::HardCurrency(1));
    }

    /// A table that passes every rule: a complete Tokyo.
    static CDioramaConfigBase ValidTokyo(std::vector<float> slots)
    {
        // The result has one part for each nonzero Tokyo enumerator and one reward per slot.
        // Whatever slots are passed in, the town itself therefore stays correct, and a failure can
        // be traced to the slots or to a later change.
        CDioramaConfigBase config;
        config.SetBuildCurrencyPerMission(1);
        config.SetRewardSlots(std::move(slots));
        auto& town = config.AddTown(EDioramaTownId::Tokyo);
        for (const auto& value : CDioramaPartEnum::Of<EDioramaTokyoPart>().Values())
        {
            // Zero is None, which Validate rejects as a part.
            if (value.Value != 0)
            {
                town.AddPart(static_cast<EDioramaTokyoPart>(value.Value), 10);
            }
        }
        // Counts the slots in the config, because the parameter has been moved from by now.
        for (std::size_t i = 0; i < config.RewardSlots().size(); ++i)
        {
            town.AddCurrencyReward(Currency::SoftCurrency(1));
        }
        return config;
    }

    // GoogleTest constructs a new fixture for each test, so towns added in one test are not seen
    // by another.
    CDioramaConfigBase Config;
};

std::vector<int> Invested(const std::vector<CDioramaTownConfig::SDioramaPartState>& states)
{
    std::vector<int> invested;
    for (const auto& state : states)
    {
        invested.push_back(state.Invested);
    }
    return invested;
}

} // namespace

TEST_F(CDioramaFixture, ThresholdsProgressAndPartStatesFollowTheInvestment)
{
    // The total is 100 + 200 + 300 = 600, and a quarter of it is 150.
    EXPECT_EQ(Config.GetRewardThresholdInvested(EDioramaTownId::London, 0), 150);
    EXPECT_EQ(Config.GetRewardThresholdInvested(EDioramaTownId::London, 1), 300);
    EXPECT_EQ(Config.GetRewardThresholdInvested(EDioramaTownId::London, 2), 600);

    const auto& town = Config.GetTown(EDioramaTownId::London);
    EXPECT_EQ(town.GetTotalCost(), 600);
    // Investment fills the parts in the order they were added: 250 pays the first 100 in full and
    // leaves 150 for the second, nothing for the third.
    EXPECT_EQ(Invested(town.GetPartStates(250)), (std::vector<int>{100, 150, 0}));
    // A negative investment counts as nothing, and one above the total stops at each part's cost.
    EXPECT_EQ(Invested(town.GetPartStates(-5)), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Invested(town.GetPartStates(900)), (std::vector<int>{100, 200, 300}));

    auto states = town.GetPartStates(250);
    EXPECT_TRUE(states[0].IsCompleted());
    EXPECT_FALSE(states[1].IsCompleted());
    // 150 of 200 invested.
    EXPECT_EQ(states[1].Fraction(), 0.75f);
    EXPECT_EQ(states[2].PartId, static_cast<int>(EDioramaLondonPart::Lamp));
    EXPECT_EQ(states[2].Cost, 300);

    // Progress is held between 0 and 1: 900 of 600 is still 1, and a negative investment gives 0.
    EXPECT_EQ(town.GetProgress(900), 1.0f);
    EXPECT_EQ(town.GetProgress(150), 0.25f);
    EXPECT_EQ(town.GetProgress(-10), 0.0f);
    EXPECT_TRUE(town.IsCompleted(600));
    // One short of the total is not complete.
    EXPECT_FALSE(town.IsCompleted(599));
}

TEST_F(CDioramaFixture, ThresholdProductStaysSinglePrecision)
{
    // A tenth of 10 is 1 in float; widened to double first it would be 1.0000000149 and need 2.
    CDioramaConfigBase config;
    config.SetRewardSlots({0.1f, 0.25f});
    // A threshold needs only the slots and the total cost, so towns with one part and no rewards
    // are enough here.
    config.AddTown(EDioramaTownId::Miami).AddPart(EDioramaMiamiPart::Base, 10);
    config.AddTown(EDioramaTownId::Tokyo).AddPart(EDioramaTokyoPart::Base, 101);
    EXPECT_EQ(config.GetRewardThresholdInvested(EDioramaTownId::Miami, 0), 1);
    // A quarter of 101 is 25.25. The threshold is rounded up to 26, since 25 would be less than
    // the fraction asks for.
    EXPECT_EQ(config.GetRewardThresholdInvested(EDioramaTownId::Tokyo, 1), 26);
}

TEST_F(CDioramaFixture, LookUpsOutsideTheTableFailWithTheirMessages)
{
    EXPECT_TRUE(
        ThrowsWithMessage<std::out_of_range>([&] { Config.GetTown(EDioramaTownId::Miami); }, "Diorama town Miami is not configured."));
    EXPECT_TRUE(ThrowsWithMessage<std::out_of_range>([&] { Config.GetRewardThresholdInvested(EDioramaTownId::London, 3); },
                                                     "Diorama reward slot 3 is out of range."));
    EXPECT_TRUE(ThrowsWithMessage<std::out_of_range>([&] { Config.GetRewardThresholdInvested(EDioramaTownId::Miami, -1); },
                                                     "Diorama reward slot -1 is out of range."));
    // The slot is checked before the town.
    EXPECT_TRUE(ThrowsWithMessage<std::out_of_range>([&] { Config.GetRewardThresholdInvested(EDioramaTownId::Miami, 5); },
                                                     "Diorama reward slot 5 is out of range."));
    const auto& town = Config.GetTown(EDioramaTownId::London);
    // The town checks the index against its own rewards, and its message names the town, unlike
    // the table's message for the same slot.
    EXPECT_TRUE(ThrowsWithMessage<std::out_of_range>([&] { town.GetReward(3); }, "Diorama town London reward slot 3 is out of range."));
    // Rewards are matched to slots by the order they were added; the perk was added second, so it
    // sits at index 1.
    EXPECT_EQ(town.GetReward(1).TargetPerk(), EPerkId::Silencer);
    EXPECT_EQ(town.GetReward(1).GetFallbackReward()->Count(), 5);
    EXPECT_EQ(town.GetReward(2).GetReward()->Id(), EValueEntity::HardCurrency);
}

TEST_F(CDioramaFixture, BuildingOperationsRefuseWhatATownCannotHold)
{
    EXPECT_TRUE(
        ThrowsWithMessage<std::invalid_argument>([&] { Config.AddTown(EDioramaTownId::None); }, "Diorama town id None is not allowed."));
    auto& miami = Config.AddTown(EDioramaTownId::Miami);
    // AddPart takes any of the part enumerations, so a part of the wrong town compiles and is
    // caught at run time.
    EXPECT_TRUE(ThrowsWithMessage<std::invalid_argument>(
        [&] { miami.AddPart(EDioramaLondonPart::BigBen, 10); },
        "Diorama town Miami part must use enum EDioramaMiamiPart, got EDioramaLondonPart.BigBen."));
    EXPECT_TRUE(ThrowsWithMessage<std::invalid_argument>([&] { miami.AddPart(EDioramaMiamiPart::Boat, 0); },
                                                         "Diorama town Miami part Boat must have a positive cost, got 0."));
    // The enumeration is checked before the cost.
    EXPECT_TRUE(
        ThrowsWithMessage<std::invalid_argument>([&] { miami.AddPart(EDioramaTokyoPart::Fish, -1); },
                                                 "Diorama town Miami part must use enum EDioramaMiamiPart, got EDioramaTokyoPart.Fish."));
    // The refused calls above left nothing behind: a part is checked before it is stored.
    EXPECT_TRUE(miami.Parts().empty());

    // A town with an unknown id can be constructed; it fails when its part enumeration is looked
    // up. The id has no name, so the number 9 stands in the message.
    CDioramaTownConfig unknown(static_cast<EDioramaTownId>(9));
    EXPECT_TRUE(ThrowsWithMessage<std::out_of_range>([&] { unknown.GetPartEnumType(); },
                                                     "Diorama part enum ServerData.EDiorama9Part for town 9 not found."));
    // Compares addresses: the town must answer the one shared description of its enumeration, not
    // an equal copy.
    EXPECT_EQ(&Config.GetTown(EDioramaTownId::London).GetPartEnumType(), &CDioramaPartEnum::Of<EDioramaLondonPart>());
}

TEST(DioramaRewardConfigTest, RewardsNeedTheirCurrencyAndAnswerOnlyForTheirKind)
{
    // The factories refuse incomplete rewards, so a missing currency shows up when the table is
    // built and not when a player is paid.
    EXPECT_TRUE(ThrowsWithMessage<std::invalid_argument>([] { CDioramaRewardConfig::Currency(nullptr); },
                                                         "Diorama currency reward requires a currency, got null."));
    EXPECT_TRUE(ThrowsWithMessage<std::invalid_argument>([] { CDioramaRewardConfig::Perk(EPerkId::None, Currency::SoftCurrency(1)); },
                                                         "Diorama perk reward requires a target perk, got EPerkId.None"));
    EXPECT_TRUE(ThrowsWithMessage<std::invalid_argument>(
        [] { CDioramaRewardConfig::Perk(EPerkId::FireAmmo, nullptr); },
        "Diorama perk reward FireAmmo requires a currency fallback for players without unlocked perks."));

    auto currency = CDioramaRewardConfig::Currency(Currency::HardCurrency(3));
    auto perk = CDioramaRewardConfig::Perk(EPerkId::ThermalVision, Currency::SoftCurrency(7));
    EXPECT_EQ(currency.Type(), EDioramaRewardType::Currency);
    // Asking a currency reward for its perk is allowed and answers None, while asking either kind
    // for the other's currency throws. Code that handles both kinds has to look at the type first.
    EXPECT_EQ(currency.TargetPerk(), EPerkId::None);
    EXPECT_EQ(perk.Type(), EDioramaRewardType::Perk);
    EXPECT_TRUE(ThrowsWithMessage<std::logic_error>([&] { currency.GetFallbackReward(); },
                                                    "Diorama reward of type Currency has no fallback reward."));
    EXPECT_TRUE(ThrowsWithMessage<std::logic_error>([&] { perk.GetReward(); }, "Diorama reward of type Perk has no currency reward."));
}

TEST_F(CDioramaFixture, RewardSlotRulesAreCheckedSlotBySlot)
{
    struct SCase
    {
        std::vector<float> Slots;
        std::string Message; // empty: the table is valid
    };
    // Equal neighbours count as out of order, and the range is open at 0 but closed at 1, so 0
    // fails while the 1.0 in the first row passes.
    const std::vector<SCase> cases{
        {{0.25f, 0.5f, 1.0f}, ""},
        {{}, "Diorama reward slots are not configured."},
        {{0.5f, 0.5f}, "Diorama reward slots must be in ascending order."},
        {{0.0f, 0.5f}, "Diorama reward slot 0 must be in (0, 1], got 0."},
        {{0.4f, 1.2f}, "Diorama reward slot 1 must be in (0, 1], got 1.2."},
        // Slot 1 breaks the order before slot 2 is looked at.
        {{0.6f, 0.3f, 1.5f}, "Diorama reward slots must be in ascending order."},
        {{-0.5f}, "Diorama reward slot 0 must be in (0, 1], got -0.5."},
    };
    for (const auto& testCase : cases)
    {
        // The rewards are made to match the number of slots, so the slot rules alone decide the
        // outcome.
        auto config = ValidTokyo(testCase.Slots);
        if (testCase.Message.empty())
        {
            EXPECT_NO_THROW(config.Validate());
        }
        else
        {
            EXPECT_TRUE(ThrowsWithMessage<std::logic_error>([&] { config.Validate(); }, testCase.Message));
        }
    }
}

TEST_F(CDioramaFixture, TownRulesAreCheckedInOrder)
{
    // Starts from a valid table with a single slot, applies one change and expects Validate to
    // fail with the given message. The change runs outside the checked lambda, so an exception
    // thrown while building fails the test instead of passing for a validation error.
    auto check = [](const std::function<void(CDioramaConfigBase&)>& change, const std::string& message)
    {
        auto config = ValidTokyo({1.0f});
        change(config);
        return ThrowsWithMessage<std::logic_error>([&] { config.Validate(); }, message);
    };
    EXPECT_TRUE(check([](auto& config) { config.SetBuildCurrencyPerMission(0); }, "Diorama build currency per mission must be positive."));
    EXPECT_TRUE(check([](auto& config) { config.SetRewardSlots({}); }, "Diorama reward slots are not configured."));
    // The duplicate is found before the second Tokyo's missing parts.
    EXPECT_TRUE(check([](auto& config) { config.AddTown(EDioramaTownId::Tokyo); }, "Diorama town Tokyo is defined more than once."));
    // This Miami has no rewards either; the missing parts are reported first.
    EXPECT_TRUE(check([](auto& config) { config.AddTown(EDioramaTownId::Miami); }, "Diorama town Miami has no parts."));
    // One part is far from a full Miami, yet the message is about rewards: their number is checked
    // before the completeness of the parts.
    EXPECT_TRUE(check([](auto& config) { config.AddTown(EDioramaTownId::Miami).AddPart(EDioramaMiamiPart::Base, 1); },
                      "Diorama town Miami has 0 rewards, expected 1 (one per reward slot)."));
    // AddPart accepts None because it belongs to the right enumeration and has a positive cost.
    // The value itself is judged in Validate, ahead of the search for missing parts.
    EXPECT_TRUE(check(
        [](auto& config)
        { config.AddTown(EDioramaTownId::Armoury).AddPart(EDioramaArmouryPart::None, 1).AddCurrencyReward(Currency::SoftCurrency(1)); },
        "Diorama town Armoury part 0 is not a valid EDioramaArmouryPart value (None is not allowed)."));
    EXPECT_TRUE(check(
        [](auto& config)
        {
            // A number outside the enumeration gets through AddPart in the same way and is
            // reported by its value, as it has no name.
            config.AddTown(EDioramaTownId::Armoury)
                .AddPart(static_cast<EDioramaArmouryPart>(42), 1)
                .AddCurrencyReward(Currency::SoftCurrency(1));
        },
        "Diorama town Armoury part 42 is not a valid EDioramaArmouryPart value (None is not allowed)."));
    // Missing parts are named in enumeration order, however they were left out.
    EXPECT_TRUE(check(
        [](auto& config)
        {
            config.AddTown(EDioramaTownId::London)
                .AddPart(EDioramaLondonPart::Lamp, 1)
                .AddPart(EDioramaLondonPart::DoubleDecker, 1)
                .AddPart(EDioramaLondonPart::Base, 1)
                .AddPart(EDioramaLondonPart::PhoneBooth, 1)
                .AddPart(EDioramaLondonPart::Bridge, 1)
                .AddCurrencyReward(Currency::SoftCurrency(1));
        },
        "Diorama town London is missing parts from EDioramaLondonPart: LondonEye, BigBen."));
    // The town also lacks Bridge and other parts, but the repeated one is reported before the
    // missing ones.
    EXPECT_TRUE(check(
        [](auto& config)
        {
            config.AddTown(EDioramaTownId::London)
                .AddPart(EDioramaLondonPart::Base, 1)
                .AddPart(EDioramaLondonPart::Base, 1)
                .AddCurrencyReward(Currency::SoftCurrency(1));
        },
        "Diorama town London defines part Base more than once."));
}

TEST(DioramaConfigTest, ShippedTownsAreCompleteAndGrowInCost)
{
    CDioramaConfig config;
    // The shipped table has to pass the same rules that the broken tables above fail.
    EXPECT_NO_THROW(config.Validate());
    EXPECT_EQ(config.BuildCurrencyPerMission(), 10);
    EXPECT_EQ(config.RewardSlots(), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));

    std::vector<EDioramaTownId> order;
    std::vector<int> totals;
    for (const auto& town : config.Towns())
    {
        order.push_back(town.TownId());
        totals.push_back(town.GetTotalCost());
    }
    // The order of the towns is pinned too, so moving a town in the table fails here even if its
    // contents stay the same.
    EXPECT_EQ(order, (std::vector<EDioramaTownId>{EDioramaTownId::Armoury, EDioramaTownId::London, EDioramaTownId::Miami,
                                                  EDioramaTownId::NewYork, EDioramaTownId::Tokyo}));
    // Each town costs 300 more than the one before it.
    EXPECT_EQ(totals, (std::vector<int>{300, 600, 900, 1200, 1500}));
    // A quarter of 300 is 75, and three quarters of 1500 is 1125.
    EXPECT_EQ(config.GetRewardThresholdInvested(EDioramaTownId::Armoury, 0), 75);
    EXPECT_EQ(config.GetRewardThresholdInvested(EDioramaTownId::Tokyo, 2), 1125);

    // Every town pays a perk at its second slot, with soft currency for players who have no perks yet.
    for (const auto& town : config.Towns())
    {
        const auto& perk = town.GetReward(1);
        EXPECT_EQ(perk.Type(), EDioramaRewardType::Perk);
        // The perk given here must not be one that counts as a shop perk.
        EXPECT_FALSE(IsShopPerk(perk.TargetPerk()));
        EXPECT_EQ(perk.GetFallbackReward()->Id(), EValueEntity::SoftCurrency);
    }
    // Slot 3 is the fourth and last, reached when the town is complete.
    EXPECT_EQ(config.GetTown(EDioramaTownId::Tokyo).GetReward(3).GetReward()->Count(), 70);
}
