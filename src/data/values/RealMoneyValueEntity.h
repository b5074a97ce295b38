/*
 * Wraps a store price point as a value entity, so real-money prices can be passed wherever a value
 * entity is expected.
 */
#pragma once

#include "data/values/IValueEntity.h"
#include "data/values/store/EInAppPrice.h"

#include <memory>

namespace ServerData
{

/// A real-money price at one of the store's price points.
class CRealMoneyValueEntity final : public IValueEntity
{
public:
    static std::shared_ptr<CRealMoneyValueEntity> CreateNew(EInAppPrice price);

    explicit CRealMoneyValueEntity(EInAppPrice price) : _price(price) {}

    EValueEntity Id() const override { return EValueEntity::RealMoney; }
    // Not part of IValueEntity: a caller holding the interface checks Id for RealMoney and casts
    // before reading it.
    EInAppPrice Price() const { return _price; }
    std::string GetValueForAnalytics(EEntityAnalyticsValue value) const override;
    void WriteToChecksum(CChecksumWriter& writer) const override;

private:
    EInAppPrice _price;
};

} // namespace ServerData
