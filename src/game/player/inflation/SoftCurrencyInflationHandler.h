#pragma once

#include <memory>
#include <vector>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// Scales soft-currency rewards to the player's chapter and new-game-plus cycle.
// PENDING: the inflation multipliers are to come with the inflation work; rewards pass through unchanged.
class CSoftCurrencyInflationHandler
{
public:
    using CEntities = std::vector<std::shared_ptr<ServerData::IValueEntity>>;

    /// 1 for every chapter tier.
    float GetChapterMultiplayer(int chapterTier) const;
    /// Soft currency scaled by the multiplier of a chapter tier, as a new entity truncated toward zero; any other
    /// entity comes back as it is. Throws CCastError for soft currency that is no consumable.
    std::shared_ptr<ServerData::IValueEntity> GetModifiedReward(const std::shared_ptr<ServerData::IValueEntity>& entity,
                                                                int chapterTier) const;
    /// A new list of the same entities.
    CEntities GetModifiedRewards(const CEntities& entities) const { return entities; }
};

} // namespace Morvik
