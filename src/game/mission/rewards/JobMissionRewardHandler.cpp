/*
 * Holds the career experience of one side job until it is claimed, then books the multiplier's
 * surplus with the event bus and the user's side-job data. Both claim calls lead into Claim, which
 * empties the slot, so a second claim does nothing.
 */
#include "game/mission/rewards/JobMissionRewardHandler.h"

#include "engine/events/EventBus.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/sidejob/UserSideJob.h"

#include <cmath>

namespace Morvik
{

std::vector<std::shared_ptr<ServerData::IValueEntity>> CJobMissionRewardHandler::GetUnclaimedRewards() const
{
    if (!_unclaimedCareerXpReward)
    {
        return {};
    }
    return {_unclaimedCareerXpReward};
}

void CJobMissionRewardHandler::Claim(float multiplier)
{
    if (!_unclaimedCareerXpReward)
    {
        return;
    }
    const int count = _unclaimedCareerXpReward->Count();
    const float multiplied = static_cast<float>(count) * multiplier;
    // With 50 parked, a multiplier of 1.5 gives 75 and an extra of 25. A multiplier of 1 gives 0,
    // so a plain claim only empties the slot.
    const int extra = static_cast<int>(std::floor(multiplied)) - count;
    _unclaimedCareerXpReward.reset();
    if (extra > 0)
    {
        _eventBus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::SideJob, SourceDetail,
                                             ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::CareerXp, extra)));
        _user.SideJob().AddXpToLastCompletedClient(extra);
    }
}

} // namespace Morvik
