/*
 * Gives a fixed text and a fixed fingerprint, so a price with a running timer and one without look
 * alike in both.
 */
#include "data/values/TimedValueEntity.h"

#include "data/values/ChecksumWriter.h"

namespace ServerData
{

std::string CTimedValueEntity::GetValueForAnalytics(EEntityAnalyticsValue) const
{
    return "Timed";
}

void CTimedValueEntity::WriteToChecksum(CChecksumWriter& writer) const
{
    writer.WriteInt32(static_cast<int>(EValueEntity::Timed));
}

} // namespace ServerData
