#include "game/shell/RewardedAdOpportunityAggregator.h"

#include "engine/events/EventBus.h"

namespace Morvik
{

void CRewardedAdOpportunityAggregator::Tick()
{
    const int offered = _reportedOfferedCount;
    _reportedOfferedCount = 0;
    if (offered > _lastOfferedCount)
    {
        _eventBus.Send(CRewardedAdOpportunitySignal());
    }
    _lastOfferedCount = offered;
}

} // namespace Morvik
