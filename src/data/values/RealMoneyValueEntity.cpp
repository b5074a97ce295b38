/*
 * Creates real-money prices and turns the price point into its enumerator name for analytics and
 * its number for the checksum.
 */
#include "data/values/RealMoneyValueEntity.h"

#include "data/values/ChecksumWriter.h"

namespace ServerData
{

std::shared_ptr<CRealMoneyValueEntity> CRealMoneyValueEntity::CreateNew(EInAppPrice price)
{
    return std::make_shared<CRealMoneyValueEntity>(price);
}

std::string CRealMoneyValueEntity::GetValueForAnalytics(EEntityAnalyticsValue) const
{
    return Platform::EnumName(_price);
}

void CRealMoneyValueEntity::WriteToChecksum(CChecksumWriter& writer) const
{
    writer.WriteInt32(static_cast<int>(EValueEntity::RealMoney));
    // Written after the kind, so that two price points differ in the checksum; renumbering
    // EInAppPrice would change it.
    writer.WriteInt32(static_cast<int>(_price));
}

} // namespace ServerData
