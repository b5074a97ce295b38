/*
 * Covers five small utilities: list moves and shuffles, string hashing and truncation, an
 * observable value, a set shared between threads, and a path attribute attached to settings types.
 * The tests are independent of each other, except that the list shuffle draws from one shared
 * random generator, which its test reseeds before use. String lengths and hashes are measured in
 * UTF-16 units although the texts are UTF-8.
 */
#include "engine/utils/AssetPathAttribute.h"
#include "engine/utils/ConcurrentHashSet.h"
#include "engine/utils/ListExtensions.h"
#include "engine/utils/Observable.h"
#include "engine/utils/StringExtensions.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace OrvaneEngine;

namespace
{

// Adds nothing to the base; the observable test only needs an owner whose lifetime it can end.
class CListener final : public Platform::CLifetimeOwner
{
};

} // namespace

TEST(ListExtensionsTest, ShiftMovesOneElementAndTheRestCloseUp)
{
    std::vector<char> list{'A', 'B', 'C', 'D'};
    // The second index is the place in the finished list. Moving 3 to 1 puts D at index 1 and
    // pushes B and C right; moving 0 to 2 below leaves A at index 2. Index 4 is already past the
    // end of four elements.
    CListExtensions::Shift(list, 3, 1);
    EXPECT_EQ(list, (std::vector<char>{'A', 'D', 'B', 'C'}));
    list = {'A', 'B', 'C', 'D'};
    CListExtensions::Shift(list, 0, 2);
    EXPECT_EQ(list, (std::vector<char>{'B', 'C', 'A', 'D'}));
    CListExtensions::Shift(list, 1, 1);
    EXPECT_EQ(list, (std::vector<char>{'B', 'C', 'A', 'D'}));
    EXPECT_THROW(CListExtensions::Shift(list, 0, 4), std::out_of_range);
    EXPECT_TRUE(CListExtensions::IsEmpty(std::vector<int>{}));
}

TEST(ListExtensionsTest, ShuffleKeepsTheElementsAndDrawsNothingForShortLists)
{
    CListExtensions::Random().Reseed(3);
    std::vector<int> none;
    std::vector<int> one{7};
    CListExtensions::Shuffle(none);
    CListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // The next number after the two shuffles must equal the first number after a fresh reseed,
    // which proves that lists of zero and one element took nothing from the generator.
    std::uint64_t next = CListExtensions::Random().NextUInt64();
    CListExtensions::Random().Reseed(3);
    EXPECT_EQ(CListExtensions::Random().NextUInt64(), next);

    std::set<std::vector<int>> orders;
    for (int round = 0; round < 200; ++round)
    {
        std::vector<int> list{1, 2, 3};
        CListExtensions::Shuffle(list);
        ASSERT_EQ(std::multiset<int>(list.begin(), list.end()), (std::multiset<int>{1, 2, 3}));
        orders.insert(list);
    }
    // Three elements have 3 * 2 * 1 = 6 orders, and 200 rounds must meet all of them. The
    // generator was reseeded above, so the outcome is the same on each run.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(StringExtensionsTest, HashAndLengthsCountUtf16Units)
{
    EXPECT_EQ(CStringExtensions::ComputeFNV1aHash("abc"), 440920331);
    // With no units to mix in, the start value 2166136261 comes back, which reads as -2128831035
    // in a signed 32-bit integer.
    EXPECT_EQ(CStringExtensions::ComputeFNV1aHash(""), -2128831035);
    // A unit is mixed in whole: for "é" (U+00E9) that is one step with 0xE9, not two with its UTF-8 bytes.
    EXPECT_EQ(CStringExtensions::ComputeFNV1aHash("\xC3\xA9"), static_cast<std::int32_t>((2166136261u ^ 0xE9u) * 16777619u));
    // The emoji lies outside the 16-bit range, so it is two units, 0xD83C and 0xDFAF, and takes
    // two steps. Multiplication binds tighter than ^, so the first step is complete before 0xDFAF
    // is mixed in.
    std::uint32_t pair = ((2166136261u ^ 0xD83Cu) * 16777619u ^ 0xDFAFu) * 16777619u;
    EXPECT_EQ(CStringExtensions::ComputeFNV1aHash("🎯"), static_cast<std::int32_t>(pair));

    EXPECT_EQ(CStringExtensions::Truncate("abc", 5), "abc");
    std::string_view text = "abc";
    // The same data pointer shows that a text that already fits is returned without a copy.
    EXPECT_EQ(CStringExtensions::Truncate(text, 5).data(), text.data());
    EXPECT_EQ(CStringExtensions::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(CStringExtensions::Truncate("Привет", 2), "Пр");
    // "a" is one unit and the emoji two, so a limit of 3 just holds both.
    EXPECT_EQ(CStringExtensions::Truncate("a🎯b", 3), "a🎯");
    EXPECT_EQ(CStringExtensions::Truncate("a🎯b", 2), "a"); // never half an emoji
    EXPECT_EQ(CStringExtensions::Truncate("abc", 0), "");

    // Two missing texts do not count as equal.
    EXPECT_FALSE(CStringExtensions::SafeEquals(std::nullopt, std::nullopt));
    EXPECT_FALSE(CStringExtensions::SafeEquals("a", std::nullopt));
    EXPECT_TRUE(CStringExtensions::SafeEquals("a", "a"));
    EXPECT_FALSE(CStringExtensions::SafeEquals("a", "A"));
    EXPECT_TRUE(CStringExtensions::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(CStringExtensions::IsNullOrEmpty(""));
    EXPECT_FALSE(CStringExtensions::IsNullOrEmpty(" "));
}

TEST(ObservableTest, NotifiesOnlyOnChangeAndListenersEndWithTheirOwner)
{
    CObservable<int> value(3);
    std::vector<int> seen;
    auto listener = std::make_unique<CListener>();
    value.AddListener(*listener, [&seen](int v) { seen.push_back(v); });
    // Adding a listener does not call it with the current value.
    EXPECT_TRUE(seen.empty());
    value.Set(3);
    EXPECT_TRUE(seen.empty());
    value.Set(4);
    value.SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
    // Invoke notifies without a change, so the 5 arrives a second time and the count reaches
    // three.
    value.Invoke();
    EXPECT_EQ(seen.back(), 5);
    EXPECT_EQ(static_cast<int>(value), 5);

    // Ending the owner's lifetime is enough to silence the listener; nothing is removed by hand.
    listener->Lifetime().End();
    value.Set(6);
    EXPECT_EQ(seen.size(), 3u);

    CListener other;
    value.AddListener(other, [&seen](int v) { seen.push_back(v); });
    // Dispose puts the value back to the type's default, 0 for int, and drops the listeners, so
    // the later Set reaches nobody.
    value.Dispose();
    EXPECT_EQ(value.Value(), 0);
    EXPECT_EQ(value.ListenerCount(), 0u);
    value.Set(9);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ConcurrentHashSetTest, SetOperationsFromManyThreads)
{
    CConcurrentHashSet<int> set;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&set, t]
            {
                for (int i = 0; i < 1000; ++i)
                {
                    // All four threads add the same 0 to 999, so each number is contended and must
                    // end up in the set once. The removals aim at 1000 to 1999, which were never
                    // added, and must not disturb the count.
                    set.TryAdd(i);
                    if (i % 4 == t)
                    {
                        set.Remove(i + 1000);
                    }
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(set.Count(), 1000u);
    EXPECT_FALSE(set.TryAdd(5));
    EXPECT_TRUE(set.Remove(5));
    EXPECT_FALSE(set.Remove(5));
    // 999 numbers are left after 5 was removed. The union brings back 5 and adds 2000 once despite
    // the duplicate, which makes 1001.
    std::vector<int> more{5, 2000, 2000};
    set.UnionWith(more);
    EXPECT_EQ(set.Count(), 1001u);
    EXPECT_EQ(set.FirstOrDefault([](const int& n) { return n > 1500; }), 2000);
    EXPECT_EQ(set.FirstOrDefault([](const int& n) { return n < 0; }), std::nullopt);
    EXPECT_EQ(set.ToArray().size(), 1001u);
    set.Clear();
    EXPECT_EQ(set.Count(), 0u);
}

namespace
{

struct SVersionConfig
{
    static constexpr AssetPathAttribute AssetPath{"Configs", "VersionConfig"};
};

} // namespace

TEST(AssetPathAttributeTest, SettingsClassesCarryTheirPath)
{
    // Checked while compiling: a type without the AssetPath member, such as int, does not satisfy
    // the concept.
    static_assert(CHasAssetPath<SVersionConfig>);
    static_assert(!CHasAssetPath<int>);
    EXPECT_EQ(SVersionConfig::AssetPath.FileName, "VersionConfig");
}
