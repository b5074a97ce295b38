/*
 * Models an amount of one consumable as an id and a count that have no setters. A different amount
 * is therefore a new object, and the shared pointers from the factories can be handed around
 * without one holder changing another's count through this class.
 */
#pragma once

#include "data/values/IValueEntity.h"

#include <memory>

namespace ServerData
{

/// A counted amount of a consumable: currencies, energy, stars and the like.
class CConsumableValueEntity final : public IValueEntity
{
public:
    // Takes any id, so the caller has to pass one that is counted; the named factories below fix
    // the id.
    static std::shared_ptr<CConsumableValueEntity> CreateNew(EValueEntity id, int count);
    static std::shared_ptr<CConsumableValueEntity> HardCurrency(int count);
    static std::shared_ptr<CConsumableValueEntity> SoftCurrency(int count);
    static std::shared_ptr<CConsumableValueEntity> Energy(int count);
    static std::shared_ptr<CConsumableValueEntity> Stars(int count);
    static std::shared_ptr<CConsumableValueEntity> SkipIts(int count);
    static std::shared_ptr<CConsumableValueEntity> EventPoint(int count);
    static std::shared_ptr<CConsumableValueEntity> Signal(int count);
    static std::shared_ptr<CConsumableValueEntity> BuildCurrency(int count);

    // Public because std::make_shared, which CreateNew uses, has to call it.
    CConsumableValueEntity(EValueEntity id, int count) : _id(id), _count(count) {}

    EValueEntity Id() const override { return _id; }
    int Count() const { return _count; }
    std::string GetValueForAnalytics(EEntityAnalyticsValue value) const override;
    void WriteToChecksum(CChecksumWriter& writer) const override;
    /// "Count: 5, Id: HardCurrency".
    std::string ToString() const;

private:
    // Has no default value, as the only constructor that takes arguments sets both members.
    EValueEntity _id;
    int _count;
};

} // namespace ServerData
