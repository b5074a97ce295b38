/*
 * Creates counted amounts and renders them for analytics, for a checksum and as readable text. The
 * named factories differ only in the id they pass to CreateNew, which does the allocation. The id
 * and count given there go unchanged into every output that uses them.
 */
#include "data/values/ConsumableValueEntity.h"

#include "platform/core/text/Format.h"
#include "data/values/ChecksumWriter.h"

namespace ServerData
{

std::shared_ptr<CConsumableValueEntity> CConsumableValueEntity::CreateNew(EValueEntity id, int count)
{
    // Neither argument is checked, so a count of zero or below is stored as it is.
    return std::make_shared<CConsumableValueEntity>(id, count);
}

std::shared_ptr<CConsumableValueEntity> CConsumableValueEntity::HardCurrency(int count)
{
    return CreateNew(EValueEntity::HardCurrency, count);
}

std::shared_ptr<CConsumableValueEntity> CConsumableValueEntity::SoftCurrency(int count)
{
    return CreateNew(EValueEntity::SoftCurrency, count);
}

std::shared_ptr<CConsumableValueEntity> CConsumableValueEntity::Energy(int count)
{
    return CreateNew(EValueEntity::Energy, count);
}

std::shared_ptr<CConsumableValueEntity> CConsumableValueEntity::Stars(int count)
{
    // The id is the singular Star, although the factory is named Stars.
    return CreateNew(EValueEntity::Star, count);
}

std::shared_ptr<CConsumableValueEntity> CConsumableValueEntity::SkipIts(int count)
{
    return CreateNew(EValueEntity::SkipIts, count);
}

std::shared_ptr<CConsumableValueEntity> CConsumableValueEntity::EventPoint(int count)
{
    return CreateNew(EValueEntity::EventPoint, count);
}

std::shared_ptr<CConsumableValueEntity> CConsumableValueEntity::Signal(int count)
{
    return CreateNew(EValueEntity::Signal, count);
}

std::shared_ptr<CConsumableValueEntity> CConsumableValueEntity::BuildCurrency(int count)
{
    return CreateNew(EValueEntity::BuildCurrency, count);
}

std::string CConsumableValueEntity::GetValueForAnalytics(EEntityAnalyticsValue value) const
{
    if (value == EEntityAnalyticsValue::Value)
    {
        // Only the number, without the id: a count of 5 gives "5" for any consumable.
        return Platform::Format("{0}", _count);
    }
    // Name and number are joined without a separator: HardCurrency with a count of 5 gives
    // "HardCurrency5".
    return Platform::Format("{0}{1}", Platform::EnumName(_id), _count);
}

void CConsumableValueEntity::WriteToChecksum(CChecksumWriter& writer) const
{
    // Eight bytes, the id before the count. The id keeps equal amounts of two consumables apart:
    // without it 5 energy and 5 stars would write the same bytes.
    writer.WriteInt32(static_cast<int>(_id));
    writer.WriteInt32(_count);
}

std::string CConsumableValueEntity::ToString() const
{
    // The labels are arguments too, so the format string holds only the punctuation.
    return Platform::Format("{0}: {1}, {2}: {3}", "Count", _count, "Id", Platform::EnumName(_id));
}

} // namespace ServerData
