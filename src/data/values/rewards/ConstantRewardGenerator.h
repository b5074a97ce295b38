/*
 * Declares the reward rule with a single fixed outcome. The generator shares ownership of its
 * reward, which therefore lives at least as long as the generator does.
 */
#pragma once

#include "data/values/IValueEntity.h"
#include "data/values/rewards/IRewardGenerator.h"

#include <memory>

namespace ServerData
{

/// Always the same reward.
class CConstantRewardGenerator final : public IRewardGenerator
{
public:
    static std::shared_ptr<CConstantRewardGenerator> CreateNew(std::shared_ptr<IValueEntity> reward);

    // Throws std::invalid_argument for a null reward, whether called directly or through
    // CreateNew.
    explicit CConstantRewardGenerator(std::shared_ptr<IValueEntity> reward);

    const std::shared_ptr<IValueEntity>& Reward() const { return _reward; }
    ERewardGeneratorType GeneratorType() const override { return ERewardGeneratorType::Constant; }
    void WriteToChecksum(CChecksumWriter& writer) const override;

private:
    std::shared_ptr<IValueEntity> _reward;
};

} // namespace ServerData
