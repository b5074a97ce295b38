/*
 * Wraps one reward and fingerprints it as the generator type followed by the reward's own data.
 */
#include "data/values/rewards/ConstantRewardGenerator.h"

#include "data/values/ChecksumWriter.h"

#include <stdexcept>

namespace ServerData
{

std::shared_ptr<CConstantRewardGenerator> CConstantRewardGenerator::CreateNew(std::shared_ptr<IValueEntity> reward)
{
    return std::make_shared<CConstantRewardGenerator>(std::move(reward));
}

CConstantRewardGenerator::CConstantRewardGenerator(std::shared_ptr<IValueEntity> reward) : _reward(std::move(reward))
{
    // Refusing null here lets WriteToChecksum use the reward without a check.
    if (!_reward)
    {
        throw std::invalid_argument("A constant reward generator needs a reward.");
    }
}

void CConstantRewardGenerator::WriteToChecksum(CChecksumWriter& writer) const
{
    // The type goes first, so the same reward under another generator type gives a different
    // fingerprint.
    writer.WriteInt32(static_cast<int>(ERewardGeneratorType::Constant));
    _reward->WriteToChecksum(writer);
}

} // namespace ServerData
