/*
 * Creates subscription prices and turns the subscription into its enumerator name for analytics
 * and its number for the checksum.
 */
#include "data/values/SubscriptionValueEntity.h"

#include "data/values/ChecksumWriter.h"

namespace ServerData
{

std::shared_ptr<CSubscriptionValueEntity> CSubscriptionValueEntity::CreateNew(ESubscription subscription)
{
    return std::make_shared<CSubscriptionValueEntity>(subscription);
}

std::string CSubscriptionValueEntity::GetValueForAnalytics(EEntityAnalyticsValue) const
{
    return Platform::EnumName(_subscription);
}

void CSubscriptionValueEntity::WriteToChecksum(CChecksumWriter& writer) const
{
    writer.WriteInt32(static_cast<int>(EValueEntity::Subscription));
    // Follows the kind, so that two subscriptions give different bytes; renumbering ESubscription
    // would change the fingerprint.
    writer.WriteInt32(static_cast<int>(_subscription));
}

} // namespace ServerData
