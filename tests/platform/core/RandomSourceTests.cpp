/*
 * Checks the random sources in three ways: equal seeds repeat their draws, bounded draws stay in
 * range and reach their ends, and a locked source can be shared between threads. Named streams get
 * their seed from a master seed held in static state, so the result for a name depends on which
 * master was set last. The sources used have fixed seeds, which makes a run repeatable.
 */
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace Platform;

TEST(RandomSourceTest, TheSameSeedGivesTheSameDrawsAndStreamsDiffer)
{
    CRandomSource a(42), b(42), c(43);
    std::vector<std::uint64_t> drawsA, drawsB, drawsC;
    for (int i = 0; i < 8; ++i)
    {
        drawsA.push_back(a.NextUInt64());
        drawsB.push_back(b.NextUInt64());
        drawsC.push_back(c.NextUInt64());
    }
    EXPECT_EQ(drawsA, drawsB);
    EXPECT_NE(drawsA, drawsC);

    // The master seed outlives this test, so it is saved here and put back at the end; the checks
    // between are EXPECTs, which do not leave the function early.
    std::uint64_t saved = CRandomSeeds::Master();
    CRandomSeeds::SetMaster(7);
    std::uint64_t first = CRandomSeeds::ForStream("Weighted");
    EXPECT_NE(first, CRandomSeeds::ForStream("Standard"));
    CRandomSeeds::SetMaster(8);
    EXPECT_NE(first, CRandomSeeds::ForStream("Weighted"));
    CRandomSeeds::SetMaster(7);
    // A source built from a name must draw as one built from ForStream's seed. Master 7 is set
    // again first, because `first` was taken under it.
    EXPECT_EQ(CRandomSource("Weighted").NextUInt64(), CRandomSource(first).NextUInt64());
    CRandomSeeds::SetMaster(saved);
}

TEST(RandomSourceTest, BoundedDrawsStayInTheirBoundsAndReachEveryValue)
{
    CRandomSource random(1);
    std::set<int> seen;
    std::set<int> seenRange;
    bool floatLow = false, floatHigh = false;
    for (int i = 0; i < 20'000; ++i)
    {
        int value = random.Next(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        // The first bound is included and the second is not, also when they run downwards:
        // Range(3, -2) gives 3, 2, 1, 0 or -1.
        int reversed = random.Range(3, -2);
        ASSERT_GT(reversed, -2);
        ASSERT_LE(reversed, 3);
        seenRange.insert(reversed);
        double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        ASSERT_LT(random.Next(), 2147483647);
        float f = random.Range(1.0f, 1.5f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(seenRange, (std::set<int>{-1, 0, 1, 2, 3}));
    // Both ends of the inclusive float range are reachable: over 2^24 steps a few million draws find them.
    for (int i = 0; i < 50'000'000 && !(floatLow && floatHigh); ++i)
    {
        float f = random.Range(0.0f, 1.0f);
        floatLow |= f == 0.0f;
        floatHigh |= f == 1.0f;
    }
    EXPECT_TRUE(floatLow && floatHigh);
    // An empty range answers its lower bound, while bounds in the wrong order throw, as Next(3, 2)
    // does below.
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1), std::numeric_limits<int>::min());
    EXPECT_THROW(random.Next(3, 2), std::out_of_range);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
}

TEST(RandomSourceTest, LockedSourceServesManyThreads)
{
    CLockedRandomSource random(9);
    std::vector<std::thread> threads;
    std::atomic<int> outOfBounds{0};
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 10'000; ++i)
                {
                    int value = random.Next(10, 20);
                    // The comparison adds 0 or 1 to an atomic, so the workers need no lock and the
                    // verdict is given on the test's own thread after the joins.
                    outOfBounds += value < 10 || value >= 20;
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(outOfBounds.load(), 0);
}
