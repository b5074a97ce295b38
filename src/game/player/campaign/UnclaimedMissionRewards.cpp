/*
 * Keeps the pending rewards, either restored quietly from a record or replaced during play with a
 * signal.
 */
#include "game/player/campaign/UnclaimedMissionRewards.h"

#include "engine/events/EventBus.h"
#include "game/messages/economy/ProgressionSignals.h"

namespace Morvik
{

void CUnclaimedMissionRewards::Setup(const CRewards* storedRewards)
{
    if (storedRewards && !storedRewards->empty())
    {
        _rewards = *storedRewards;
    }
    else
    {
        _rewards.reset();
    }
}

void CUnclaimedMissionRewards::SetRewards(std::optional<CRewards> rewards)
{
    // An empty list is kept as given, unlike in Setup, which is why HasUnclaimedReward also checks
    // for emptiness. Storing comes before sending, so a listener that reads the rewards sees the
    // new ones.
    _rewards = std::move(rewards);
    _eventBus.Send(CMissionUnclaimedRewardsChangedSignal());
}

} // namespace Morvik
