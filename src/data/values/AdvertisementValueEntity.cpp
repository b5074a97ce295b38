/*
 * Implements the advertisement price: how it is created, how analytics names it and which bytes
 * stand for it in a checksum. The analytics texts leave out the ad type, while the checksum
 * includes it.
 */
#include "data/values/AdvertisementValueEntity.h"

#include "platform/core/text/Format.h"
#include "data/values/ChecksumWriter.h"

namespace ServerData
{

std::shared_ptr<CAdvertisementValueEntity> CAdvertisementValueEntity::CreateNew(EAdPlacement placement, int adType)
{
    return std::make_shared<CAdvertisementValueEntity>(placement, adType);
}

std::string CAdvertisementValueEntity::GetValueForAnalytics(EEntityAnalyticsValue value) const
{
    if (value == EEntityAnalyticsValue::Value)
    {
        return "Ad";
    }
    // Any kind of value other than Value gets the placement's name after the prefix.
    return Platform::Format("Advertisement_{0}", Platform::EnumName(_placement));
}

void CAdvertisementValueEntity::WriteToChecksum(CChecksumWriter& writer) const
{
    // Twelve bytes in a fixed order: id, placement, ad type. The writer adds no separators, so
    // reordering them changes the fingerprint.
    writer.WriteInt32(static_cast<int>(EValueEntity::Advertisement));
    writer.WriteInt32(static_cast<int>(_placement));
    writer.WriteInt32(_adType);
}

} // namespace ServerData
