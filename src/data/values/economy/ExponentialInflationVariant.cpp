/*
 * Checks and stores the parts of an economy variant and supplies the multiplier lookup that its
 * inflation getters use.
 */
#include "data/values/economy/ExponentialInflationVariant.h"

#include <stdexcept>

namespace ServerData
{

SExponentialInflationVariant::SExponentialInflationVariant(
    int startSoftCurrency, int baseMissionRewardValue, int baseUpgradeCost,
    std::shared_ptr<const CChapterMultipliers> chapterTiersMultipliersMap,
    std::shared_ptr<const CChapterMultipliers> incrementMultipliersForLevelByTier,
    std::shared_ptr<const CChapterMultipliers> softCurrencyMultiplierInflationByChapter,
    std::shared_ptr<const CChapterMultipliers> weaponPriceMultiplierInflationByChapter)
    : _startSoftCurrency(startSoftCurrency),
      _baseMissionRewardValue(baseMissionRewardValue),
      _baseUpgradeCost(baseUpgradeCost),
      _chapterTiersMultipliersMap(std::move(chapterTiersMultipliersMap)),
      _incrementMultipliersForLevelByTier(std::move(incrementMultipliersForLevelByTier)),
      _softCurrencyMultiplierInflationByChapter(std::move(softCurrencyMultiplierInflationByChapter)),
      _weaponPriceMultiplierInflationByChapter(std::move(weaponPriceMultiplierInflationByChapter))
{
    // Tests the members, not the parameters, which are empty after the moves. The getters
    // dereference these pointers without a check, so a null map has to be stopped here.
    if (!_chapterTiersMultipliersMap || !_incrementMultipliersForLevelByTier || !_softCurrencyMultiplierInflationByChapter ||
        !_weaponPriceMultiplierInflationByChapter)
    {
        throw std::invalid_argument("An economy variant needs all four multiplier maps.");
    }
}

float SExponentialInflationVariant::ExtrapolateLinear(const CChapterMultipliers& map, int key)
{
    // A key present in the map returns its stored value exactly; the line is used only outside the
    // table.
    if (const float* value = map.Find(key))
    {
        return *value;
    }
    // The size equals the last key only because the maps run from 1 to n without gaps.
    const int last = static_cast<int>(map.Size());
    const float lastValue = map.At(last);
    const float step = lastValue - map.At(last - 1);
    // With the soft currency map and key 32, last is 30, lastValue 88 and step 88 - 85 = 3, giving
    // 88 + 3 * 2 = 94. Key 0 gives 88 - 90 = -2, so keys below 1 can yield negative multipliers.
    return lastValue + step * static_cast<float>(key - last);
}

} // namespace ServerData
