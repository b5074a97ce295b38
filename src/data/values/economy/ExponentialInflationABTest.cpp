/*
 * Builds the table of economy variants once and looks variants up by number. ChapterMap turns a
 * formula into a map of chapters, MakeEconomyScalingVariants combines such maps with the base
 * amounts, and GetVariant searches the resulting table. The three variants share all maps but the
 * weapon price one, so they differ only in how steeply weapon prices rise.
 */
#include "data/values/economy/ExponentialInflationABTest.h"

#include "platform/core/text/Format.h"

#include <functional>
#include <stdexcept>

namespace ServerData
{

namespace
{

constexpr int InflationChapters = 30;

/// A map of chapters 1 to 30, each value computed in single precision from the chapter.
std::shared_ptr<const CChapterMultipliers> ChapterMap(const std::function<float(int)>& valueOf)
{
    // Filled while mutable and returned as a pointer to const, since several variants share one
    // map.
    auto map = std::make_shared<CChapterMultipliers>();
    // Starting at 1 and leaving no gap matters: ExtrapolateLinear takes the size of the map as its
    // last key.
    for (int chapter = 1; chapter <= InflationChapters; ++chapter)
    {
        map->Add(chapter, valueOf(chapter));
    }
    return map;
}

Platform::COrderedMap<int, SExponentialInflationVariant> MakeEconomyScalingVariants()
{
    // clang-format off
    const auto chapterTiers = ChapterMap([](int k) { return k == 1 ? 0.026f : 0.02f; });
    // The last two entries are equal, so extrapolation past 30 stays at 0.045.
    const auto increments   = ChapterMap([](int k) { return k <= 5 ? 0.06f : 0.045f; });
    // Chapter 1 gives 1, chapter 2 gives 4 and chapter 30 gives 88.
    const auto softCurrency = ChapterMap([](int k) { return 1.0f + 3.0f * static_cast<float>(k - 1); });
    const auto weaponPrice0 = ChapterMap([](int k) { return 1.0f + 3.0f * static_cast<float>(k - 1); });
    // A slope of 3.1 in place of 3 gives about 90.9 at chapter 30; the 3.2 of the next map gives
    // about 93.8.
    const auto weaponPrice1 = ChapterMap([](int k) { return static_cast<float>(k - 1) * 3.1f + 1.0f; });
    const auto weaponPrice2 = ChapterMap([](int k) { return static_cast<float>(k - 1) * 3.2f + 1.0f; });

    Platform::COrderedMap<int, SExponentialInflationVariant> variants;
    //               start soft currency, base mission reward, base upgrade cost
    variants.Add(0, {0, 113, 120, chapterTiers, increments, softCurrency, weaponPrice0});
    variants.Add(1, {0, 113, 120, chapterTiers, increments, softCurrency, weaponPrice1});
    variants.Add(2, {0, 113, 120, chapterTiers, increments, softCurrency, weaponPrice2});
    // clang-format on
    return variants;
}

} // namespace

const Platform::COrderedMap<int, SExponentialInflationVariant>& CExponentialInflationABTest::EconomyScalingVariants()
{
    // A function-local static is built on the first call, once even with several threads, and
    // lives until the program ends, so references handed out stay valid.
    static const auto variants = MakeEconomyScalingVariants();
    return variants;
}

const SExponentialInflationVariant& CExponentialInflationABTest::GetVariant(int variant)
{
    const auto* found = EconomyScalingVariants().Find(variant);
    if (!found)
    {
        // For variant 3 the text begins "AB Variant 3 not found". No default variant is
        // substituted, so callers have to handle the exception.
        throw std::runtime_error(Platform::Format("AB Variant {0} not found in ExponentialInflationVariants", variant));
    }
    return *found;
}

} // namespace ServerData
