/*
 * Keeps a cycling and a fallback list of rewards, passed in whole or grown one reward at a time,
 * and writes both to a checksum. Rewards pass CheckRewards on the way in, so the checksum loops
 * can call them without a null check. Empty lists are accepted, and no reward is picked here.
 */
#include "data/values/rewards/DynamicRewardGenerator.h"

#include "data/values/ChecksumWriter.h"

#include <stdexcept>

namespace ServerData
{

std::shared_ptr<CDynamicRewardGenerator> CDynamicRewardGenerator::CreateNew()
{
    return CreateNew({}, {});
}

std::shared_ptr<CDynamicRewardGenerator> CDynamicRewardGenerator::CreateNew(CValueEntities cyclingRewards, CValueEntities fallbackRewards)
{
    // make_shared needs a public constructor, so the private SPrivate argument steers callers to
    // this method instead. The object then has a shared_ptr owner, which shared_from_this in the
    // Add methods relies on.
    return std::make_shared<CDynamicRewardGenerator>(SPrivate{}, std::move(cyclingRewards), std::move(fallbackRewards));
}

CDynamicRewardGenerator::CDynamicRewardGenerator(SPrivate, CValueEntities cyclingRewards, CValueEntities fallbackRewards)
    : _cyclingRewards(std::move(cyclingRewards)), _fallbackRewards(std::move(fallbackRewards))
{
    CheckRewards(_cyclingRewards);
    CheckRewards(_fallbackRewards);
}

std::shared_ptr<CDynamicRewardGenerator> CDynamicRewardGenerator::AddCyclingReward(std::shared_ptr<IValueEntity> reward)
{
    // Checked before the push, so a null reward throws and leaves the list as it was.
    CheckRewards({reward});
    _cyclingRewards.push_back(std::move(reward));
    return shared_from_this();
}

std::shared_ptr<CDynamicRewardGenerator> CDynamicRewardGenerator::AddFallbackReward(std::shared_ptr<IValueEntity> reward)
{
    CheckRewards({reward});
    _fallbackRewards.push_back(std::move(reward));
    return shared_from_this();
}

CValueEntities CDynamicRewardGenerator::PossibleRewards() const
{
    // The list is a copy the caller may change, but its pointers still lead to the same reward
    // objects.
    CValueEntities rewards = _cyclingRewards;
    rewards.insert(rewards.end(), _fallbackRewards.begin(), _fallbackRewards.end());
    return rewards;
}

std::string CDynamicRewardGenerator::GetValueForAnalytics(EEntityAnalyticsValue) const
{
    // The requested kind of value is ignored; the answer is the same for each.
    return "Dynamic";
}

void CDynamicRewardGenerator::WriteToChecksum(CChecksumWriter& writer) const
{
    // Cycling A, B with fallback C writes 1, A, B, ';', C, while cycling A with fallback B, C
    // writes 1, A, ';', B, C.
    writer.WriteInt32(static_cast<int>(ERewardGeneratorType::Dynamic));
    for (const auto& reward : _cyclingRewards)
    {
        reward->WriteToChecksum(writer);
    }
    // The one separator between the lists; their lengths are not written.
    writer.WriteChar(U';');
    for (const auto& reward : _fallbackRewards)
    {
        reward->WriteToChecksum(writer);
    }
}

void CDynamicRewardGenerator::CheckRewards(const CValueEntities& rewards)
{
    for (const auto& reward : rewards)
    {
        if (!reward)
        {
            throw std::invalid_argument("A dynamic reward generator cannot hold an empty reward.");
        }
    }
}

} // namespace ServerData
