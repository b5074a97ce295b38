#pragma once

#include "platform/core/OrderedMap.h"

#include <memory>

namespace ServerData
{

/// A value per chapter or tier, keyed 1 to n without gaps.
using CChapterMultipliers = Platform::COrderedMap<int, float>;

/// One variant of the economy: a new player's soft currency, the base mission reward and upgrade cost, and the
/// per-chapter or per-tier multipliers of rewards, prices and upgrade increments. Variants may share maps.
class SExponentialInflationVariant final
{
public:
    SExponentialInflationVariant(int startSoftCurrency, int baseMissionRewardValue, int baseUpgradeCost,
                                 std::shared_ptr<const CChapterMultipliers> chapterTiersMultipliersMap,
                                 std::shared_ptr<const CChapterMultipliers> incrementMultipliersForLevelByTier,
                                 std::shared_ptr<const CChapterMultipliers> softCurrencyMultiplierInflationByChapter,
                                 std::shared_ptr<const CChapterMultipliers> weaponPriceMultiplierInflationByChapter);

    int StartSoftCurrency() const { return _startSoftCurrency; }
    int BaseMissionRewardValue() const { return _baseMissionRewardValue; }
    int BaseUpgradeCost() const { return _baseUpgradeCost; }
    const CChapterMultipliers& ChapterTiersMultipliersMap() const { return *_chapterTiersMultipliersMap; }
    const CChapterMultipliers& IncrementMultipliersForLevelByTier() const { return *_incrementMultipliersForLevelByTier; }
    const CChapterMultipliers& SoftCurrencyMultiplierInflationByChapter() const { return *_softCurrencyMultiplierInflationByChapter; }
    const CChapterMultipliers& WeaponPriceMultiplierInflationByChapter() const { return *_weaponPriceMultiplierInflationByChapter; }

    /// The mission reward multiplier of a chapter by its number; 0 for a chapter the map lacks.
    float GetChapterTierMultiplier(int chapter) const
    {
        const float* found = _chapterTiersMultipliersMap->Find(chapter);
        return found ? *found : 0.0f;
    }
    float GetSoftCurrencyInflation(int chapter) const { return ExtrapolateLinear(*_softCurrencyMultiplierInflationByChapter, chapter); }
    float GetWeaponPriceInflation(int chapter) const { return ExtrapolateLinear(*_weaponPriceMultiplierInflationByChapter, chapter); }
    float GetLevelIncrementMultiplier(int tier) const { return ExtrapolateLinear(*_incrementMultipliersForLevelByTier, tier); }

    /// The map's value of the key, or the line through its last two entries continued to the key (below 1 as
    /// well as above n). Throws std::out_of_range when the map lacks key n or n - 1.
    static float ExtrapolateLinear(const CChapterMultipliers& map, int key);

private:
    int _startSoftCurrency;
    int _baseMissionRewardValue;
    int _baseUpgradeCost;
    std::shared_ptr<const CChapterMultipliers> _chapterTiersMultipliersMap;
    std::shared_ptr<const CChapterMultipliers> _incrementMultipliersForLevelByTier;
    std::shared_ptr<const CChapterMultipliers> _softCurrencyMultiplierInflationByChapter;
    std::shared_ptr<const CChapterMultipliers> _weaponPriceMultiplierInflationByChapter;
};

} // namespace ServerData
