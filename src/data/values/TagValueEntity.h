#pragma once

#include "data/values/IValueEntity.h"

#include <memory>

namespace ServerData
{

/// Something owned or not: a weapon, an avatar, the no-ads tag, an offer tag.
class CTagValueEntity final : public IValueEntity
{
public:
    static std::shared_ptr<CTagValueEntity> CreateNew(EValueEntity id);
    static std::shared_ptr<CTagValueEntity> NoAds();
    static std::shared_ptr<CTagValueEntity> PremiumSubscription();
    /// A tag of the skip-its id (not the consumable of the same id).
    static std::shared_ptr<CTagValueEntity> SkipIts();
    /// The id is taken as it is; its range is not checked.
    static std::shared_ptr<CTagValueEntity> Weapon(EValueEntity weapon);
    static std::shared_ptr<CTagValueEntity> Avatar(EValueEntity avatar);

    explicit CTagValueEntity(EValueEntity id) : _id(id) {}

    EValueEntity Id() const override { return _id; }
    std::string GetValueForAnalytics(EEntityAnalyticsValue value) const override;
    void WriteToChecksum(CChecksumWriter& writer) const override;

private:
    EValueEntity _id;
};

} // namespace ServerData
