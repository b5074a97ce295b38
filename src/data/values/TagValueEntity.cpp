/*
 * Creates entities that consist of an id alone; the named factories all end in CreateNew and
 * differ only in the id they pass.
 */
#include "data/values/TagValueEntity.h"

#include "data/values/ChecksumWriter.h"

namespace ServerData
{

std::shared_ptr<CTagValueEntity> CTagValueEntity::CreateNew(EValueEntity id)
{
    return std::make_shared<CTagValueEntity>(id);
}

std::shared_ptr<CTagValueEntity> CTagValueEntity::NoAds()
{
    return CreateNew(EValueEntity::NoAds);
}

std::shared_ptr<CTagValueEntity> CTagValueEntity::PremiumSubscription()
{
    return CreateNew(EValueEntity::PremiumSubscription);
}

std::shared_ptr<CTagValueEntity> CTagValueEntity::SkipIts()
{
    return CreateNew(EValueEntity::SkipIts);
}

std::shared_ptr<CTagValueEntity> CTagValueEntity::Weapon(EValueEntity weapon)
{
    // Neither this nor Avatar leaves a trace in the result: with the same id, both give entities
    // of equal content.
    return CreateNew(weapon);
}

std::shared_ptr<CTagValueEntity> CTagValueEntity::Avatar(EValueEntity avatar)
{
    return CreateNew(avatar);
}

std::string CTagValueEntity::GetValueForAnalytics(EEntityAnalyticsValue) const
{
    return Platform::EnumName(_id);
}

void CTagValueEntity::WriteToChecksum(CChecksumWriter& writer) const
{
    // The id is the entire content, so no further field is needed to tell two tags apart.
    writer.WriteInt32(static_cast<int>(_id));
}

} // namespace ServerData
