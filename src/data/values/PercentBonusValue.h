/*
 * Holds an id and percentage fixed at construction, plus a free mark that can still change.
 */
#pragma once

#include "data/values/IBonusValue.h"

#include <memory>

namespace ServerData
{

/// A bonus of a percentage; whether it was given for free is marked afterwards.
class CPercentBonusValue final : public IPercentBonusValue
{
public:
    // Uses the two-argument constructor, so the bonus starts as not free.
    static std::shared_ptr<CPercentBonusValue> CreateNew(EBonusValueId id, float percent)
    {
        return std::make_shared<CPercentBonusValue>(id, percent);
    }

    CPercentBonusValue(EBonusValueId id, float percent) : _id(id), _percent(percent) {}
    CPercentBonusValue(EBonusValueId id, float percent, bool isFreeBonus) : _id(id), _percent(percent), _isFreeBonus(isFreeBonus) {}

    EBonusValueId Id() const override { return _id; }
    float Percent() const override { return _percent; }
    bool IsFreeBonus() const override { return _isFreeBonus; }
    // Changes the object itself: everyone who shares this pointer sees the new mark. It is absent
    // from IPercentBonusValue, so holders of the interface can read the mark but not set it.
    void SetIsFreeBonus(bool isFreeBonus) { _isFreeBonus = isFreeBonus; }

private:
    EBonusValueId _id;
    float _percent;
    bool _isFreeBonus = false;
};

} // namespace ServerData
