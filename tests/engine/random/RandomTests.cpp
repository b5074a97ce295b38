#include "engine/random/RandomItemProvider.h"
#include "engine/random/RangeValues.h"
#include "engine/random/ThreadSafeRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

using namespace OrvaneEngine;

namespace
{

struct SWeighted : IRandomWeight
{
    SWeighted(std::string name, float weight) : Name(std::move(name)), Value(weight) {}
    float Weight() const override { return Value; }
    bool operator==(const SWeighted& other) const { return Name == other.Name; }

    std::string Name;
    float Value;
};

} // namespace

TEST(StandardRandomTest, WithoutRepetitionReturnsEveryDistinctValidItemOnce)
{
    CStandardRandom random(5);
    std::vector<int> items{1, 2, 2, 3, 4, 5, 6};
    auto isValid = [](const int& item) { return item != 6; };
    for (int round = 0; round < 50; ++round)
    {
        auto picked = random.GetItems<int>(items, 5, isValid, true);
        ASSERT_EQ(std::set<int>(picked.begin(), picked.end()), (std::set<int>{1, 2, 3, 4, 5}));
    }
    EXPECT_THROW(random.GetItems<int>(items, 6, isValid, true), std::logic_error);
}

TEST(StandardRandomTest, RepetitionFiltersAndFailures)
{
    std::vector<std::string> single{"only"};
    EXPECT_EQ(CRandomItemProviderExtension::GetRandomItems(single, 3), (std::vector<std::string>{"only", "only", "only"}));
    EXPECT_TRUE(CRandomItemProviderExtension::GetRandomItems(single, 0).empty());
    std::vector<int> none;
    try
    {
        CRandomItemProviderExtension::GetRandomItem(none);
        ADD_FAILURE();
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Not enough valid items in the list");
    }
    std::vector<int> numbers{1, 2, 3, 4};
    EXPECT_THROW(CRandomItemProviderExtension::GetRandomItem(numbers, [](const int& n) { return n > 10; }), std::logic_error);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(CRandomItemProviderExtension::GetRandomItem(numbers, [](const int& n) { return n == 3; }), 3);
    }
    // One valid item among many with repetition: random access finds it, the fallback would not find three.
    std::map<int, int> counts;
    for (int n : CRandomItemProviderExtension::GetRandomItems(numbers, 4000))
    {
        ++counts[n];
    }
    for (int n : numbers)
    {
        EXPECT_GT(counts[n], 800) << n;
    }
}

TEST(WeightedRandomTest, PicksInProportionToWeight)
{
    CWeightedRandom random(11);
    std::vector<SWeighted> items{{"a", 1}, {"b", 3}, {"zero", 0}};
    std::map<std::string, int> counts;
    for (const auto& item : random.GetItems<SWeighted>(items, 8000, {}, false))
    {
        ++counts[item.Name];
    }
    EXPECT_NEAR(counts["a"], 2000, 200);
    EXPECT_NEAR(counts["b"], 6000, 200);
    EXPECT_EQ(counts["zero"], 0);

    auto noB = random.GetItems<SWeighted>(items, 100, [](const SWeighted& item) { return item.Name != "b"; }, false);
    EXPECT_TRUE(std::all_of(noB.begin(), noB.end(), [](const SWeighted& item) { return item.Name == "a"; }));

    auto unique = random.GetItems<SWeighted>(items, 2, {}, true);
    ASSERT_EQ(unique.size(), 2u);
    EXPECT_NE(unique[0].Name, unique[1].Name);
}

TEST(WeightedRandomTest, ZeroWeightsWinOnlyAtAZeroDrawAndEmptyPoolsThrow)
{
    std::vector<std::shared_ptr<SWeighted>> items{std::make_shared<SWeighted>("x", 0.0f), std::make_shared<SWeighted>("y", 0.0f),
                                                  std::make_shared<SWeighted>("five", 5.0f)};
    CWeightedRandom random(12);
    for (const auto& item : random.GetItems<std::shared_ptr<SWeighted>>(items, 200, {}, false))
    {
        ASSERT_EQ(item->Name, "five");
    }
    // At a draw of exactly 0 the target 0 is reached by the first weight-0 item in sorted order.
    std::vector<float> weights{0.0f, 0.0f, 5.0f};
    EXPECT_EQ(CWeightedRandom::GetTotalWeight(weights), 5.0f);
    EXPECT_EQ(CWeightedRandom::GetIndexAtDraw(weights, 0.0), 0);
    EXPECT_EQ(CWeightedRandom::GetIndexAtDraw(weights, 1e-9), 2);
    EXPECT_EQ(CWeightedRandom::GetIndexAtDraw(weights, 0.9999999999), 2);

    std::vector<SWeighted> one{{"one", 2}};
    try
    {
        random.GetItems<SWeighted>(one, 2, {}, true);
        ADD_FAILURE();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Random index not found");
    }
    EXPECT_THROW(random.GetRandomIndex({}), std::runtime_error);
    EXPECT_TRUE(random.GetItems<SWeighted>(one, 0, {}, true).empty());
}

TEST(RangeValuesTest, DrawsAndContainsUseTheirOwnBounds)
{
    RangedInt range(1, 3);
    std::set<int> drawn;
    for (int i = 0; i < 500; ++i)
    {
        drawn.insert(range.RandomValue());
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
    EXPECT_TRUE(range.Contains(3));
    EXPECT_FALSE(range.Contains(4));
    RangedInt sum = range + RangedInt(std::numeric_limits<int>::max(), 10);
    EXPECT_EQ(sum.MinValue(), std::numeric_limits<int>::min());
    EXPECT_EQ(sum.MaxValue(), 13);

    RangedFloat floats(0.5f, 0.75f);
    for (int i = 0; i < 500; ++i)
    {
        ASSERT_TRUE(floats.Contains(floats.RandomValue()));
    }

    Platform::CRandomSource generator(3);
    SMinMaxRange wide(0, 5'000'000'000);
    for (int i = 0; i < 2000; ++i)
    {
        std::int64_t value = wide.GetRandomValue(generator);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 705'032'704);
    }
    EXPECT_THROW(SMinMaxRange(5, 1).GetRandomValue(), std::out_of_range);
}

TEST(ThreadSafeRandomTest, BoundsHold)
{
    CThreadSafeRandom::Reseed(1);
    for (int i = 0; i < 2000; ++i)
    {
        double value = CThreadSafeRandom::NextDouble(2, 4);
        ASSERT_GE(value, 2.0);
        ASSERT_LT(value, 4.0);
        int bounded = CThreadSafeRandom::Next(-3, 3);
        ASSERT_GE(bounded, -3);
        ASSERT_LT(bounded, 3);
        ASSERT_LT(CThreadSafeRandom::Next(7), 7);
    }
    EXPECT_EQ(CThreadSafeRandom::Next(4, 4), 4);
    EXPECT_THROW(CThreadSafeRandom::Next(4, 3), std::out_of_range);
}

TEST(StandardRandomTest, DefaultMadeInstancesShareOneGenerator)
{
    // Two pickers made the plain way must not replay each other's draws.
    CStandardRandom first;
    CStandardRandom second;
    EXPECT_EQ(&first.Random(), &second.Random());
    CWeightedRandom weighted;
    EXPECT_NE(&weighted.Random(), &first.Random());
    CStandardRandom seeded(1);
    EXPECT_NE(&seeded.Random(), &first.Random());
}
