/*
 * Wraps a subscription as a value entity, so that it can stand as a price beside the other kinds.
 */
#pragma once

#include "data/values/IValueEntity.h"
#include "data/values/store/ESubscription.h"

#include <memory>

namespace ServerData
{

/// The price "subscribe".
class CSubscriptionValueEntity final : public IValueEntity
{
public:
    static std::shared_ptr<CSubscriptionValueEntity> CreateNew(ESubscription subscription);

    explicit CSubscriptionValueEntity(ESubscription subscription) : _subscription(subscription) {}

    // The same for every subscription; which one is meant shows only through Subscription, on the
    // concrete class.
    EValueEntity Id() const override { return EValueEntity::Subscription; }
    ESubscription Subscription() const { return _subscription; }
    std::string GetValueForAnalytics(EEntityAnalyticsValue value) const override;
    void WriteToChecksum(CChecksumWriter& writer) const override;

private:
    ESubscription _subscription;
};

} // namespace ServerData
