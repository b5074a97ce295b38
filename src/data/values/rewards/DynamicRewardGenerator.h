#pragma once

#include "data/values/IValueEntity.h"
#include "data/values/rewards/IRewardGenerator.h"

#include <memory>
#include <vector>

namespace ServerData
{

using CValueEntities = std::vector<std::shared_ptr<IValueEntity>>;

/// One reward out of a cycle, with fallback rewards for when the player already has the cycled one. Built
/// with chained Add calls while a table is filled, then left alone.
class CDynamicRewardGenerator final : public IRewardGenerator, public std::enable_shared_from_this<CDynamicRewardGenerator>
{
    struct SPrivate
    {
    };

public:
    static std::shared_ptr<CDynamicRewardGenerator> CreateNew();
    static std::shared_ptr<CDynamicRewardGenerator> CreateNew(CValueEntities cyclingRewards, CValueEntities fallbackRewards);

    CDynamicRewardGenerator(SPrivate, CValueEntities cyclingRewards, CValueEntities fallbackRewards);

    /// Both return this generator, so that calls chain.
    std::shared_ptr<CDynamicRewardGenerator> AddCyclingReward(std::shared_ptr<IValueEntity> reward);
    std::shared_ptr<CDynamicRewardGenerator> AddFallbackReward(std::shared_ptr<IValueEntity> reward);

    const CValueEntities& CyclingRewards() const { return _cyclingRewards; }
    const CValueEntities& FallbackRewards() const { return _fallbackRewards; }
    /// Every cycling reward, then every fallback reward, as the lists are now.
    CValueEntities PossibleRewards() const;

    ERewardGeneratorType GeneratorType() const override { return ERewardGeneratorType::Dynamic; }
    std::string GetValueForAnalytics(EEntityAnalyticsValue value) const;
    void WriteToChecksum(CChecksumWriter& writer) const override;

private:
    static void CheckRewards(const CValueEntities& rewards);

    CValueEntities _cyclingRewards;
    CValueEntities _fallbackRewards;
};

} // namespace ServerData
