/*
 * Pairs a reward with its substitute and writes both to a checksum; whether the player owns the
 * reward is not looked at here.
 */
#include "data/values/rewards/OwnedFallbackRewardGenerator.h"

#include "data/values/ChecksumWriter.h"

#include <stdexcept>

namespace ServerData
{

std::shared_ptr<COwnedFallbackRewardGenerator> COwnedFallbackRewardGenerator::CreateNew(std::shared_ptr<IValueEntity> reward,
                                                                                        std::shared_ptr<IValueEntity> fallbackReward)
{
    return std::make_shared<COwnedFallbackRewardGenerator>(std::move(reward), std::move(fallbackReward));
}

COwnedFallbackRewardGenerator::COwnedFallbackRewardGenerator(std::shared_ptr<IValueEntity> reward,
                                                             std::shared_ptr<IValueEntity> fallbackReward)
    : _reward(std::move(reward)), _fallbackReward(std::move(fallbackReward))
{
    // Tests the members, because the parameters have already been moved from.
    if (!_reward || !_fallbackReward)
    {
        throw std::invalid_argument("An owned-fallback reward generator needs a reward and a fallback reward.");
    }
}

void COwnedFallbackRewardGenerator::WriteToChecksum(CChecksumWriter& writer) const
{
    writer.WriteInt32(static_cast<int>(ERewardGeneratorType::OwnedFallback));
    // The order is part of the fingerprint: reward A with fallback B writes 2, A, B, and the
    // swapped pair writes 2, B, A.
    _reward->WriteToChecksum(writer);
    _fallbackReward->WriteToChecksum(writer);
}

} // namespace ServerData
