/*
 * Checks the contract tables for the daily, weekly and live event types, the hook that rescales
 * soft currency rewards, and the builder for live event variants. A contract is addressed by id,
 * type and slot, where the slot numbers the instances of one id in the order they were added. Live
 * event lookups also depend on state: SetLiveEventContractsVariant chooses the table that later
 * calls read, so it has to run before them. SetupAbTest changes the stored rewards, so its calls
 * build on each other.
 */
#include "data/features/contracts/ContractsConfig.h"

#include "data/features/FeatureTestSupport.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"

#include <gtest/gtest.h>

using namespace ServerData;
using ServerData::Testing::ThrowsWithMessage;

namespace
{

/// Targets and reward counts of an id's instances in slot order.
std::vector<std::pair<int, int>> Instances(CContractsConfigBase& config, EContractId id, EContractType type)
{
    std::vector<std::pair<int, int>> instances;
    // The count has to bound the loop, because the progress and reward lookups throw for a slot
    // that doesn't exist. An id without instances gives an empty list.
    for (int slot = 0; slot < config.GetInstanceCount(id, type); ++slot)
    {
        instances.emplace_back(config.GetMaxContractProgress(id, type, slot), config.GetContractReward(id, type, slot)->Count());
    }
    return instances;
}

/// A config of test contracts built with the protected operations.
class CTestContractsConfig final : public CContractsConfigBase
{
public:
    using CContractsConfigBase::AddContractMain;
    using CContractsConfigBase::AddDailyContract;
    using CContractsConfigBase::GetLiveEventContractsBuilder;
};

} // namespace

TEST(ContractsConfigTest, DailyAndWeeklyTablesInOrder)
{
    CContractsConfig config;
    using Id = EContractId;
    std::vector<Id> daily{Id::CompleteAllDailyContractsXTimes,
                          Id::CompleteXCampaignMissions,
                          Id::UpgradeAnyWeaponXTimes,
                          Id::CompleteXBossMissions,
                          Id::GetXHeadshots,
                          Id::CompleteXDefendMissions};
    // Comparing the keys as a vector pins the order of the table too, with the main contract
    // first.
    EXPECT_EQ(config.GetContractsByType(EContractType::Daily).Keys(), daily);
    std::vector<Id> weekly{Id::CompleteAllWeeklyContracts, Id::CompleteDailyContractXTimes, Id::CompleteAnyMission,    Id::CompleteChapter,
                           Id::CompleteXCampaignMissions,  Id::UpgradeAnyWeaponXTimes,      Id::CompleteXBossMissions, Id::GetXHeadshots,
                           Id::CompleteXDefendMissions};
    EXPECT_EQ(config.GetContractsByType(EContractType::Weekly).Keys(), weekly);

    const auto* main = config.GetConfig(Id::CompleteAllDailyContractsXTimes, EContractType::Daily, 0);
    // GetConfig returns null for an absent contract, so the pointer is checked before its fields
    // are read.
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsMain);
    EXPECT_EQ(main->MaxProgress, 1);
    EXPECT_EQ(config.GetContractReward(Id::CompleteAllDailyContractsXTimes, EContractType::Daily, 0)->Id(), EValueEntity::HardCurrency);
    EXPECT_FALSE(config.GetConfig(Id::GetXHeadshots, EContractType::Daily, 0)->IsMain);
    // One pair means one instance: 10 headshots for a reward of 160.
    EXPECT_EQ(Instances(config, Id::GetXHeadshots, EContractType::Daily), (std::vector<std::pair<int, int>>{{10, 160}}));
    EXPECT_EQ(Instances(config, Id::UpgradeAnyWeaponXTimes, EContractType::Weekly), (std::vector<std::pair<int, int>>{{40, 10}}));
    EXPECT_EQ(config.GetContractReward(Id::UpgradeAnyWeaponXTimes, EContractType::Weekly, 0)->Id(), EValueEntity::Energy);
    EXPECT_EQ(Instances(config, Id::CompleteAllWeeklyContracts, EContractType::Weekly), (std::vector<std::pair<int, int>>{{1, 40}}));

    // An id is correct for a type when that type lists it; this one is in the daily table and
    // missing from the weekly one.
    EXPECT_FALSE(config.IsContractTypeCorrect(Id::CompleteAllDailyContractsXTimes, EContractType::Weekly));
    EXPECT_TRUE(config.IsContractTypeCorrect(Id::CompleteAllDailyContractsXTimes, EContractType::Daily));
    // An id that the type doesn't list counts as zero instances and is not an error.
    EXPECT_EQ(config.GetInstanceCount(Id::CompleteXDuelMissions, EContractType::Daily), 0);
}

TEST(ContractsConfigTest, LiveEventContractsComeFromTheActiveVariantOrTheBaseline)
{
    CContractsConfig config;
    using Id = EContractId;
    auto live = EContractType::LiveEvent;

    config.SetLiveEventContractsVariant(1);
    // Slots count from 0, so slot 3 is the fourth headshot contract. It is also the last in this
    // variant, which is why slot 4 gives null below.
    const auto* headshots = config.GetConfig(Id::GetXHeadshots, live, 3);
    ASSERT_NE(headshots, nullptr);
    EXPECT_EQ(headshots->MaxProgress, 150);
    EXPECT_EQ(headshots->Slot, 3);
    EXPECT_EQ(config.GetContractReward(Id::GetXHeadshots, live, 3)->Id(), EValueEntity::EventPoint);
    EXPECT_EQ(config.GetContractReward(Id::GetXHeadshots, live, 3)->Count(), 16);
    EXPECT_EQ(config.GetConfig(Id::GetXHeadshots, live, 4), nullptr);
    EXPECT_EQ(config.GetInstanceCount(Id::CompleteChapter, live), 3);
    // Each pair is a target and its reward, in slot order: one chapter pays 6, two pay 9 and three
    // pay 27.
    EXPECT_EQ(Instances(config, Id::CompleteChapter, live), (std::vector<std::pair<int, int>>{{1, 6}, {2, 9}, {3, 27}}));

    // The same config now answers from another table, with five chapter contracts instead of
    // three.
    config.SetLiveEventContractsVariant(2);
    EXPECT_EQ(config.GetInstanceCount(Id::CompleteChapter, live), 5);
    EXPECT_EQ(Instances(config, Id::CompleteXCampaignMissions, live),
              (std::vector<std::pair<int, int>>{{3, 8}, {10, 8}, {30, 11}, {55, 12}, {85, 11}, {125, 75}}));

    config.SetLiveEventContractsVariant(5);
    EXPECT_EQ(Instances(config, Id::CompleteXDefendMissions, live), (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}, {6, 6}, {10, 8}}));
    // Four chapter contracts here, against three under variant 1 and five under variant 2, show
    // that neither earlier choice is still in effect.
    EXPECT_EQ(config.GetInstanceCount(Id::CompleteChapter, live), 4);

    // No variant has a main contract, and every variant lists the same nine ids.
    for (int variant : {0, 1, 2})
    {
        config.SetLiveEventContractsVariant(variant);
        const auto& contracts = config.GetContractsByType(live);
        EXPECT_EQ(contracts.Size(), 9u);
        EXPECT_EQ(contracts.AtIndex(0).first, Id::CompleteXCampaignMissions);
        EXPECT_EQ(contracts.AtIndex(8).first, Id::CompleteXDefendMissions);
        for (const auto& [id, instances] : contracts)
        {
            for (const auto& instance : instances)
            {
                EXPECT_FALSE(instance.IsMain);
            }
        }
    }
}

TEST(ContractsConfigTest, AbsentContractsAndTypesFail)
{
    CContractsConfig config;
    // A type without a table is an error in itself, unlike an id missing from a known type, for
    // which GetConfig gives null and GetInstanceCount gives 0.
    EXPECT_TRUE(ThrowsWithMessage<std::invalid_argument>([&] { config.GetContractsByType(EContractType::None); },
                                                         "No contracts found for type: None"));
    EXPECT_THROW(config.IsContractTypeCorrect(EContractId::GetXHeadshots, EContractType::None), std::invalid_argument);
    EXPECT_EQ(config.GetConfig(EContractId::CompleteXDuelMissions, EContractType::Weekly, 0), nullptr);
    // The lookups that return a value or a reward have no null to fall back on for a missing
    // contract, so they throw.
    EXPECT_THROW(config.GetMaxContractProgress(EContractId::CompleteXDuelMissions, EContractType::Weekly, 0), std::out_of_range);
    // The id exists here, but it has a single daily instance, so slot 1 is already out of range.
    EXPECT_THROW(config.GetContractReward(EContractId::GetXHeadshots, EContractType::Daily, 1), std::out_of_range);

    CTestContractsConfig test;
    // A tag reward is accepted when the contract is added. It fails later, in GetContractReward,
    // which casts the reward to a consumable so that it has a count.
    test.AddDailyContract(EContractId::CompleteAnyMission, 2, CTagValueEntity::NoAds());
    EXPECT_THROW(test.GetContractReward(EContractId::CompleteAnyMission, EContractType::Daily, 0), Platform::CCastError);
    // A main contract for the live event can't be added this way; it goes through the builder,
    // whose AddMainContract is checked further down.
    EXPECT_THROW(test.AddContractMain(EContractId::CompleteAllEventContracts, EContractType::LiveEvent, CTagValueEntity::NoAds()),
                 std::out_of_range);
}

TEST(ContractsConfigTest, SoftCurrencyHookScalesEveryCallAndNeverBelowOne)
{
    CContractsConfig config;
    auto daily = [&](EContractId id) { return config.GetContractReward(id, EContractType::Daily, 0)->Count(); };
    config.SetupAbTest(0.5f);
    EXPECT_EQ(daily(EContractId::CompleteXCampaignMissions), 80);
    // The factor applies to the current amount and not to the one first configured, so a second
    // 0.5 takes 80 down to 40.
    config.SetupAbTest(0.5f);
    EXPECT_EQ(daily(EContractId::CompleteXCampaignMissions), 40);
    EXPECT_EQ(config.GetContractReward(EContractId::CompleteChapter, EContractType::Weekly, 0)->Count(), 125);
    // 40 * 0.001 is 0.04, which would round to 0; the result is held at 1 so that a soft currency
    // reward never disappears.
    config.SetupAbTest(0.001f);
    EXPECT_EQ(daily(EContractId::CompleteXCampaignMissions), 1);
    EXPECT_EQ(config.GetContractReward(EContractId::GetXHeadshots, EContractType::Weekly, 0)->Count(), 1);
    // Other currencies and the event points stay.
    EXPECT_EQ(daily(EContractId::CompleteAllDailyContractsXTimes), 10);
    EXPECT_EQ(daily(EContractId::UpgradeAnyWeaponXTimes), 2);
    EXPECT_EQ(config.GetContractReward(EContractId::CompleteXCampaignMissions, EContractType::LiveEvent, 4)->Count(), 75);
}

TEST(ContractsConfigTest, SoftCurrencyHookRoundsHalvesUp)
{
    CTestContractsConfig config;
    // Two additions of the same id take slots 0 and 1. Halving gives 42.5 and 63.5, expected as 43
    // and 64. Truncation would fail on both, and rounding halves to even would fail on the first,
    // giving 42.
    config.AddDailyContract(EContractId::GetXHeadshots, 1, CConsumableValueEntity::SoftCurrency(85));
    config.AddDailyContract(EContractId::GetXHeadshots, 1, CConsumableValueEntity::SoftCurrency(127));
    config.SetupAbTest(0.5f);
    EXPECT_EQ(config.GetContractReward(EContractId::GetXHeadshots, EContractType::Daily, 0)->Count(), 43);
    EXPECT_EQ(config.GetContractReward(EContractId::GetXHeadshots, EContractType::Daily, 1)->Count(), 64);
}

TEST(ContractsConfigTest, LiveEventBuilderNeedsOneFreshVariantAtATime)
{
    CTestContractsConfig config;
    auto builder = config.GetLiveEventContractsBuilder();
    // A new builder has no current variant, so neither an ordinary nor a main contract has a place
    // to go.
    EXPECT_TRUE(ThrowsWithMessage<std::logic_error>([&] { builder.AddContract(EContractId::GetXHeadshots, 1, 1); },
                                                    "AddVariant must be called before adding live event contracts"));
    EXPECT_TRUE(ThrowsWithMessage<std::logic_error>([&] { builder.AddMainContract(1); },
                                                    "AddVariant must be called before adding live event contracts"));
    // There is no closing build step: the rows land in the config as the calls run, so the config
    // must outlive the builder. The two headshot contracts take slots 0 and 1, and the main
    // contract is given nothing but its reward of 9.
    builder.AddVariant(4).AddContract(EContractId::GetXHeadshots, 10, 3).AddContract(EContractId::GetXHeadshots, 20, 5).AddMainContract(9);
    EXPECT_TRUE(ThrowsWithMessage<std::invalid_argument>([&] { builder.AddVariant(4); }, "Live event contracts variant already added: 4"));

    config.SetLiveEventContractsVariant(4);
    EXPECT_EQ(config.GetConfig(EContractId::GetXHeadshots, EContractType::LiveEvent, 1)->MaxProgress, 20);
    // The builder supplies the id CompleteAllEventContracts and the target of 1 for a main
    // contract itself.
    const auto* main = config.GetConfig(EContractId::CompleteAllEventContracts, EContractType::LiveEvent, 0);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsMain);
    EXPECT_EQ(main->MaxProgress, 1);
    EXPECT_EQ(config.GetContractReward(EContractId::CompleteAllEventContracts, EContractType::LiveEvent, 0)->Count(), 9);

    // Without variant 0, a look-up of a missing variant falls back to an empty baseline.
    config.SetLiveEventContractsVariant(7);
    EXPECT_TRUE(config.GetContractsByType(EContractType::LiveEvent).Empty());
    EXPECT_EQ(config.GetInstanceCount(EContractId::GetXHeadshots, EContractType::LiveEvent), 0);
}
