#pragma once

#include "data/values/IBonusValue.h"

#include <memory>

namespace ServerData
{

/// A bonus that is there or not, such as thermal vision.
class CBonusValue final : public IBonusValue
{
public:
    static std::shared_ptr<CBonusValue> CreateNew(EBonusValueId id) { return std::make_shared<CBonusValue>(id); }

    explicit CBonusValue(EBonusValueId id) : _id(id) {}

    EBonusValueId Id() const override { return _id; }

private:
    EBonusValueId _id;
};

} // namespace ServerData
