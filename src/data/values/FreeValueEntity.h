/*
 * Represents a price of nothing as an object without state, told apart from other prices by its
 * id.
 */
#pragma once

#include "data/values/IValueEntity.h"

#include <memory>

namespace ServerData
{

/// The free price.
class CFreeValueEntity final : public IValueEntity
{
public:
    // Returns a new object at each call, so two free prices have to be compared by Id and not by
    // pointer.
    static std::shared_ptr<CFreeValueEntity> CreateNew();

    EValueEntity Id() const override { return EValueEntity::Free; }
    std::string GetValueForAnalytics(EEntityAnalyticsValue value) const override;
    void WriteToChecksum(CChecksumWriter& writer) const override;
};

} // namespace ServerData
