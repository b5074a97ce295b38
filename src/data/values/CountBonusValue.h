/*
 * Carries an id and a count from the factory to readers of the count-bonus interface; there is no
 * setter, so holders of one shared instance keep seeing the same values.
 */
#pragma once

#include "data/values/IBonusValue.h"

#include <memory>

namespace ServerData
{

/// A bonus of a number of things.
class CCountBonusValue final : public ICountBonusValue
{
public:
    static std::shared_ptr<CCountBonusValue> CreateNew(EBonusValueId id, int count)
    {
        return std::make_shared<CCountBonusValue>(id, count);
    }

    // Public because std::make_shared constructs the object from outside the class; the count is
    // stored as given, with no check for zero or negative numbers.
    CCountBonusValue(EBonusValueId id, int count) : _id(id), _count(count) {}

    EBonusValueId Id() const override { return _id; }
    int Count() const override { return _count; }

private:
    EBonusValueId _id;
    int _count;
};

} // namespace ServerData
