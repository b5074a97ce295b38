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
    /// A new list of the same entities.
    CEntities GetModifiedRewards(const CEntities& entities) const { return entities; }
};

} // namespace Morvik
