/*
 * Creates the free price and gives it a constant text and a constant fingerprint, as it has no
 * fields.
 */
#include "data/values/FreeValueEntity.h"

#include "data/values/ChecksumWriter.h"

namespace ServerData
{

std::shared_ptr<CFreeValueEntity> CFreeValueEntity::CreateNew()
{
    return std::make_shared<CFreeValueEntity>();
}

std::string CFreeValueEntity::GetValueForAnalytics(EEntityAnalyticsValue) const
{
    return "Free";
}

void CFreeValueEntity::WriteToChecksum(CChecksumWriter& writer) const
{
    // The kind is the whole content, so all free prices write the same bytes.
    writer.WriteInt32(static_cast<int>(EValueEntity::Free));
}

} // namespace ServerData
