/*
 * Builds timed entities from either unit, keeps the duration in milliseconds alone, and reports
 * and fingerprints it in that unit.
 */
#include "data/values/ExpirableValueEntity.h"

#include "platform/core/text/Format.h"
#include "data/values/ChecksumWriter.h"

namespace ServerData
{

std::shared_ptr<CExpirableValueEntity> CExpirableValueEntity::FromMilliseconds(EValueEntity id, std::int64_t durationInMs)
{
    return std::make_shared<CExpirableValueEntity>(id, durationInMs);
}

std::shared_ptr<CExpirableValueEntity> CExpirableValueEntity::FromSeconds(EValueEntity id, std::int64_t durationInSeconds)
{
    constexpr std::int64_t millisecondsPerSecond = 1000;
    // Multiplied in 64 bits, so 90 seconds become 90000 ms and a span of many days does not
    // overflow an int.
    return FromMilliseconds(id, durationInSeconds * millisecondsPerSecond);
}

std::string CExpirableValueEntity::GetValueForAnalytics(EEntityAnalyticsValue) const
{
    // The requested kind of text is ignored: both kinds give the bare number of milliseconds.
    return Platform::ToText(static_cast<long long>(_durationInMs));
}

void CExpirableValueEntity::WriteToChecksum(CChecksumWriter& writer) const
{
    // The id goes first because this class serves many ids; two entities of equal duration but
    // different id then write different bytes.
    writer.WriteInt32(static_cast<int>(_id));
    writer.WriteInt64(_durationInMs);
}

} // namespace ServerData
