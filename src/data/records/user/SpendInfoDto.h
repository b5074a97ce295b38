/*
 * Keeps six spending sums and offers them through ISpendInfoData. CSpendInfoValues stores the sums
 * and can copy them from any implementation of the interface, while CSpendInfoDto adds only the
 * wire field list. The sums are stored as given: nothing here adds them up or checks one period
 * against another.
 */
#pragma once

#include "data/net/WireFormat.h"

namespace ServerData
{

/// The player's real-money spending, in total and over recent days.
class ISpendInfoData
{
public:
    virtual ~ISpendInfoData() = default;
    virtual float Total() const = 0;
    virtual float Past7Days() const = 0;
    virtual float Past15Days() const = 0;
    virtual float Past30Days() const = 0;
    virtual float Past60Days() const = 0;
    virtual float Past90Days() const = 0;
};

/// The spending's values behind ISpendInfoData. The server's record and the saved player both keep them, each under
/// keys and in an order of its own.
class CSpendInfoValues : public ISpendInfoData
{
public:
    CSpendInfoValues() = default;
    // Six floats in a row, so the compiler does not notice swapped arguments. The order is total,
    // then periods from shortest to longest, which differs from the wire list in CSpendInfoDto.
    CSpendInfoValues(float total, float past7Days, float past15Days, float past30Days, float past60Days, float past90Days)
        : _total(total),
          _past7Days(past7Days),
          _past15Days(past15Days),
          _past30Days(past30Days),
          _past60Days(past60Days),
          _past90Days(past90Days)
    {
    }
    // Reads the source through its virtual getters, so it can be another class with a different
    // field order; the six values are copied and no link to the source remains.
    explicit CSpendInfoValues(const ISpendInfoData& data)
        : CSpendInfoValues(data.Total(), data.Past7Days(), data.Past15Days(), data.Past30Days(), data.Past60Days(), data.Past90Days())
    {
    }

    float Total() const override { return _total; }
    float Past7Days() const override { return _past7Days; }
    float Past15Days() const override { return _past15Days; }
    float Past30Days() const override { return _past30Days; }
    float Past60Days() const override { return _past60Days; }
    float Past90Days() const override { return _past90Days; }

protected:
    // Protected rather than private because the field list of a derived class names these members
    // directly.
    float _total = 0.0f;
    float _past7Days = 0.0f;
    float _past15Days = 0.0f;
    float _past30Days = 0.0f;
    float _past60Days = 0.0f;
    float _past90Days = 0.0f;
};

class CSpendInfoDto final : public CSpendInfoValues
{
public:
    CSpendInfoDto() = default;
    // With (100, 5, 10, 20, 40, 60), _past7Days becomes 5 and _past90Days 60; the list below then
    // names the values as 100, 10, 20, 40, 60, 5.
    CSpendInfoDto(float total, float past7Days, float past15Days, float past30Days, float past60Days, float past90Days)
        : CSpendInfoValues(total, past7Days, past15Days, past30Days, past60Days, past90Days)
    {
    }
    explicit CSpendInfoDto(const ISpendInfoData& data) : CSpendInfoValues(data) {}

private:
    // The protocol's order.
    WIRE_FIELDS(CSpendInfoDto, _total, _past15Days, _past30Days, _past60Days, _past90Days, _past7Days)
};

} // namespace ServerData
