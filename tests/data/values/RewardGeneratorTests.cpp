/*
 * Checks that reward generators serialise to exact checksum bytes, list their rewards in order and
 * refuse null rewards, and that the two random ranges draw from the right values. The generator
 * tests build objects through the CreateNew factories and read them back through a checksum helper
 * or the accessors. The range tests draw repeatedly and judge the values seen, so they rest on
 * probability as well as on fixed results.
 */
#include "data/values/ChecksumWriter.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/rewards/ConstantRewardGenerator.h"
#include "data/values/rewards/DynamicRewardGenerator.h"
#include "data/values/rewards/OwnedFallbackRewardGenerator.h"
#include "data/values/rewards/RangeInt.h"
#include "data/values/rewards/RangeTimeValue.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace ServerData;

namespace
{

// Copies the bytes into a vector of its own, because the writer that holds them is destroyed on
// return.
std::vector<std::uint8_t> GeneratorChecksum(const IRewardGenerator& generator)
{
    CChecksumWriter writer;
    generator.WriteToChecksum(writer);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

TEST(RewardGenerators, WriteTheirChecksumBytes)
{
    auto dynamic = CDynamicRewardGenerator::CreateNew()->AddCyclingReward(CConsumableValueEntity::SoftCurrency(100));
    // Bytes are little-endian: generator type 1, then id 0x03e9 (1001) with count 0x64 (100). The
    // single 0x3b closes the cycling rewards, so a reward moved to the fallback list changes the
    // checksum.
    EXPECT_EQ(GeneratorChecksum(*dynamic), (std::vector<std::uint8_t>{0x01, 0, 0, 0, 0xe9, 0x03, 0, 0, 0x64, 0, 0, 0, 0x3b}));

    dynamic->AddFallbackReward(CTagValueEntity::NoAds());
    EXPECT_EQ(GeneratorChecksum(*dynamic),
              (std::vector<std::uint8_t>{0x01, 0, 0, 0, 0xe9, 0x03, 0, 0, 0x64, 0, 0, 0, 0x3b, 0xd0, 0x07, 0, 0}));

    EXPECT_EQ(GeneratorChecksum(*CConstantRewardGenerator::CreateNew(CFreeValueEntity::CreateNew())),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0x02, 0, 0, 0}));

    auto owned =
        COwnedFallbackRewardGenerator::CreateNew(CTagValueEntity::Weapon(EValueEntity::Kar98), CConsumableValueEntity::HardCurrency(1));
    EXPECT_EQ(GeneratorChecksum(*owned), (std::vector<std::uint8_t>{0x02, 0, 0, 0, 0x88, 0x13, 0, 0, 0xe8, 0x03, 0, 0, 0x01, 0, 0, 0}));
    // The 0x3b is written even when both lists are empty.
    EXPECT_EQ(GeneratorChecksum(*CDynamicRewardGenerator::CreateNew()), (std::vector<std::uint8_t>{0x01, 0, 0, 0, 0x3b}));
}

TEST(RewardGenerators, DynamicGeneratorListsItsRewardsInOrder)
{
    auto a = CConsumableValueEntity::SoftCurrency(1);
    auto b = CConsumableValueEntity::SoftCurrency(2);
    auto c = CConsumableValueEntity::HardCurrency(3);
    auto generator = CDynamicRewardGenerator::CreateNew({a, b}, {c});
    EXPECT_EQ(generator->PossibleRewards(), (CValueEntities{a, b, c}));
    EXPECT_TRUE(CDynamicRewardGenerator::CreateNew()->PossibleRewards().empty());

    // Chained additions land on the same generator, and earlier views see them.
    const auto& cycling = generator->CyclingRewards();
    // The earlier reference must see the third reward, so CyclingRewards has to expose the live
    // list and not a copy.
    EXPECT_EQ(generator->AddCyclingReward(c), generator);
    EXPECT_EQ(cycling.size(), 3u);
    // Duplicates are kept: c is listed once as a cycling reward and once as a fallback.
    EXPECT_EQ(generator->PossibleRewards(), (CValueEntities{a, b, c, c}));
    EXPECT_EQ(generator->GetValueForAnalytics(EEntityAnalyticsValue::Value), "Dynamic");
    EXPECT_EQ(generator->GeneratorType(), ERewardGeneratorType::Dynamic);
}

TEST(RewardGenerators, RejectEmptyRewards)
{
    EXPECT_THROW(CConstantRewardGenerator::CreateNew(nullptr), std::invalid_argument);
    EXPECT_THROW(COwnedFallbackRewardGenerator::CreateNew(CFreeValueEntity::CreateNew(), nullptr), std::invalid_argument);
    EXPECT_THROW(CDynamicRewardGenerator::CreateNew()->AddFallbackReward(nullptr), std::invalid_argument);
}

TEST(Ranges, IntegerRangeIncludesBothEnds)
{
    EXPECT_EQ(SRangeInt(3, 3).GetRandomValue(), 3);
    std::map<int, int> counts;
    for (int i = 0; i < 2000; ++i)
    {
        ++counts[SRangeInt(0, 1).GetRandomValue()];
    }
    // This must come before counts[0] and counts[1], since operator[] would insert a missing key
    // with 0. With 2000 even draws each value is expected about 1000 times, so 800 leaves wide
    // room for chance.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_GT(counts[0], 800);
    EXPECT_GT(counts[1], 800);
    // A lower end just one above the upper end still returns the lower end; two above, as in (5,
    // 3), throws.
    EXPECT_EQ(SRangeInt(4, 3).GetRandomValue(), 4);
    EXPECT_THROW(SRangeInt(5, 3).GetRandomValue(), std::out_of_range);
    // The ends are in order here, but the largest int is refused as an inclusive upper end, as one
    // more would not fit in an int.
    EXPECT_THROW(SRangeInt(0, std::numeric_limits<int>::max()).GetRandomValue(), std::out_of_range);
}

TEST(Ranges, TimeRangeExcludesItsUpperEnd)
{
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_EQ(SRangeTimeValue(2, 3, ETimeRange::InHours).GetRandomValueInSeconds(), 7200);
    }
    // Equal ends give that value, 5 x 60 = 300, although a range without its upper end would hold
    // nothing.
    EXPECT_EQ(SRangeTimeValue(5, 5, ETimeRange::InMinutes).GetRandomValueInSeconds(), 300);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 200; ++i)
    {
        seen.insert(SRangeTimeValue(1, 4, ETimeRange::InMinutes).GetRandomValueInSeconds());
    }
    // Three values over 200 even draws make a missed one practically impossible, and 240 must not
    // appear because 4 is excluded.
    EXPECT_EQ(seen, (std::set<std::int64_t>{60, 120, 180}));
    EXPECT_THROW(SRangeTimeValue(1, 2, static_cast<ETimeRange>(7)).GetRandomValueInSeconds(), std::out_of_range);
    // Unlike SRangeInt, a lower end one above the upper end throws.
    EXPECT_THROW(SRangeTimeValue(3, 2, ETimeRange::InHours).GetRandomValueInSeconds(), std::out_of_range);
}

} // namespace
