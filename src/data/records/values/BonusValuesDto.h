/*
 * Stores the player's bonuses in three arrays, one for each shape of bonus: a bare id, an id with
 * a count, and an id with a percentage and a free flag. Each entry type implements its own bonus
 * interface, and CBonusValuesDto hands the arrays out as concrete records or, through
 * IBonusValuesData, as interface views. Nothing here looks up, adds or merges bonuses.
 */
#pragma once

#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"
#include "data/values/IBonusValue.h"

namespace ServerData
{

/// A bonus that is present or not.
class CBonusValueDto final : public IBonusValue
{
public:
    CBonusValueDto() = default;
    // No flag is stored: an entry in the array is itself the sign that the bonus is present.
    explicit CBonusValueDto(EBonusValueId id) : _id(id) {}

    EBonusValueId Id() const override { return _id; }

private:
    EBonusValueId _id{};

    WIRE_FIELDS(CBonusValueDto, _id)
};

/// A bonus with a count.
class CCountBonusValueDto final : public ICountBonusValue
{
public:
    CCountBonusValueDto() = default;
    // The count is kept as given, with no range check, so zero and negative values pass through.
    CCountBonusValueDto(EBonusValueId id, int count) : _id(id), _count(count) {}

    EBonusValueId Id() const override { return _id; }
    int Count() const override { return _count; }

private:
    EBonusValueId _id{};
    int _count = 0;

    WIRE_FIELDS(CCountBonusValueDto, _id, _count)
};

/// A bonus of a percentage, perhaps granted for free.
class CPercentBonusValueDto final : public IPercentBonusValue
{
public:
    CPercentBonusValueDto() = default;
    // Keeps the percentage unscaled and unclamped: 25.0f is returned by Percent() as 25.0f. The
    // free flag does not change it.
    CPercentBonusValueDto(EBonusValueId id, float percent, bool isFreeBonus) : _id(id), _percent(percent), _isFreeBonus(isFreeBonus) {}

    EBonusValueId Id() const override { return _id; }
    float Percent() const override { return _percent; }
    bool IsFreeBonus() const override { return _isFreeBonus; }

private:
    EBonusValueId _id{};
    float _percent = 0.0f;
    bool _isFreeBonus = false;

    WIRE_FIELDS(CPercentBonusValueDto, _id, _percent, _isFreeBonus)
};

/// The player's bonuses, as the local save keeps them.
class IBonusValuesData
{
public:
    virtual ~IBonusValuesData() = default;
    virtual CViewArray<IBonusValue> BonusValues() const = 0;
    virtual CViewArray<ICountBonusValue> CountBonusValues() const = 0;
    virtual CViewArray<IPercentBonusValue> PercentBonusValues() const = 0;
};

/// The player's bonuses. No hit carries them; they travel only in the local save.
class CBonusValuesDto final : public IBonusValuesData
{
public:
    CBonusValuesDto() = default;
    // Takes over the three arrays by moving them. Ids are not compared within or across arrays, so
    // repeated ids remain as separate entries.
    CBonusValuesDto(CNullableArray<CBonusValueDto> bonusValuesDto, CNullableArray<CCountBonusValueDto> countBonusValuesDto,
                    CNullableArray<CPercentBonusValueDto> percentBonusValuesDto)
        : _bonusValuesDto(std::move(bonusValuesDto)),
          _countBonusValuesDto(std::move(countBonusValuesDto)),
          _percentBonusValuesDto(std::move(percentBonusValuesDto))
    {
    }

    const CNullableArray<CBonusValueDto>& BonusValuesDto() const { return _bonusValuesDto; }
    const CNullableArray<CCountBonusValueDto>& CountBonusValuesDto() const { return _countBonusValuesDto; }
    const CNullableArray<CPercentBonusValueDto>& PercentBonusValuesDto() const { return _percentBonusValuesDto; }

    // These overrides return the same arrays as the getters above, converted to views of the
    // interfaces, so readers need not know the record types.
    CViewArray<IBonusValue> BonusValues() const override { return _bonusValuesDto; }
    CViewArray<ICountBonusValue> CountBonusValues() const override { return _countBonusValuesDto; }
    CViewArray<IPercentBonusValue> PercentBonusValues() const override { return _percentBonusValuesDto; }

private:
    CNullableArray<CBonusValueDto> _bonusValuesDto;
    CNullableArray<CCountBonusValueDto> _countBonusValuesDto;
    CNullableArray<CPercentBonusValueDto> _percentBonusValuesDto;

    // Names the three arrays by their member names; each entry type brings a field list of its
    // own.
    WIRE_FIELDS(CBonusValuesDto, _bonusValuesDto, _countBonusValuesDto, _percentBonusValuesDto)
};

} // namespace ServerData
