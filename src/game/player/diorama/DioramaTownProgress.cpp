/*
 * Tracks one town's invested currency and its claimed reward slots. The slot count fixes the size
 * of the flag vector at construction, and the later slot checks rely on that size.
 */
#include "game/player/diorama/DioramaTownProgress.h"

#include "platform/core/text/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

CDioramaTownProgress::CDioramaTownProgress(ServerData::EDioramaTownId townId, int slotCount)
    : _townId(townId), _claimedRewards(static_cast<std::size_t>(std::max(0, slotCount)), false)
{
}

CDioramaTownProgress::CDioramaTownProgress(ServerData::EDioramaTownId townId, const std::vector<bool>& savedClaimedRewards, int slotCount,
                                           int invested)
    : CDioramaTownProgress(townId, slotCount)
{
    // Five saved flags for three slots keep the first three; two saved flags leave the third slot
    // false, as the delegated constructor set it.
    const std::size_t kept = std::min(savedClaimedRewards.size(), _claimedRewards.size());
    std::copy_n(savedClaimedRewards.begin(), kept, _claimedRewards.begin());
    // Assigned directly because AddInvested rejects 0, the total of a town with nothing invested.
    _invested = invested;
}

void CDioramaTownProgress::AddInvested(int amount)
{
    if (amount < 1)
    {
        throw std::invalid_argument(
            Platform::Format("Diorama town {0} invest amount must be positive, got {1}.", Platform::EnumName(_townId), amount));
    }
    _invested += amount;
}

bool CDioramaTownProgress::IsRewardClaimed(int slot) const
{
    return slot >= 0 && static_cast<std::size_t>(slot) < _claimedRewards.size() && _claimedRewards[static_cast<std::size_t>(slot)];
}

void CDioramaTownProgress::MarkRewardClaimed(int slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= _claimedRewards.size())
    {
        throw std::out_of_range(Platform::Format("Diorama reward slot {0} is out of range.", slot));
    }
    _claimedRewards[static_cast<std::size_t>(slot)] = true;
}

} // namespace Morvik
