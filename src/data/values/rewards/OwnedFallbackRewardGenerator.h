/*
 * Declares a rule of two rewards held as plain data. Both are required at construction and have no
 * setter. The class does not test ownership, so the code that reads it decides between Reward and
 * FallbackReward.
 */
#pragma once

#include "data/values/IValueEntity.h"
#include "data/values/rewards/IRewardGenerator.h"

#include <memory>

namespace ServerData
{

/// A reward, or its fallback when the player already owns it.
class COwnedFallbackRewardGenerator final : public IRewardGenerator
{
public:
    static std::shared_ptr<COwnedFallbackRewardGenerator> CreateNew(std::shared_ptr<IValueEntity> reward,
                                                                    std::shared_ptr<IValueEntity> fallbackReward);

    // Throws std::invalid_argument when either one is null; the two are not compared, so the same
    // reward may be passed twice.
    COwnedFallbackRewardGenerator(std::shared_ptr<IValueEntity> reward, std::shared_ptr<IValueEntity> fallbackReward);

    const std::shared_ptr<IValueEntity>& Reward() const { return _reward; }
    const std::shared_ptr<IValueEntity>& FallbackReward() const { return _fallbackReward; }
    ERewardGeneratorType GeneratorType() const override { return ERewardGeneratorType::OwnedFallback; }
    void WriteToChecksum(CChecksumWriter& writer) const override;

private:
    std::shared_ptr<IValueEntity> _reward;
    std::shared_ptr<IValueEntity> _fallbackReward;
};

} // namespace ServerData
