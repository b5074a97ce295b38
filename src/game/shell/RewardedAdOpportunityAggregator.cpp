/*
 * Turns the per-tick count of offered rewarded ads into a signal, sent when the count rises or
 * when a use has settled. A use signal starts a wait, which a closing menu or a tick with nothing
 * offered cancels.
 */
#include "game/shell/RewardedAdOpportunityAggregator.h"

#include "platform/core/DeviceClock.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "game/messages/account/AccountSignals.h"
#include "game/player/purchases/SkipItsManager.h"

namespace Morvik
{

void CRewardedAdOpportunityAggregator::Initialize()
{
    _eventBus.Subscribe(this, &CRewardedAdOpportunityAggregator::OnOpportunityUsed);
    _eventBus.Subscribe(this, &CRewardedAdOpportunityAggregator::OnMenuCloseStart);
}

void CRewardedAdOpportunityAggregator::Tick()
{
    int offered = _reportedOfferedCount;
    // Cleared on every tick, so offers must be reported again to count in the next one.
    _reportedOfferedCount = 0;
    if (_skipItsManager.CanBeSkipped())
    {
        offered = 0;
    }
    const int previous = _lastOfferedCount;
    const bool useConfirmed = TryConfirmOpportunityUse();
    _lastOfferedCount = offered;
    if (offered == 0)
    {
        _isOpportunityUsePending = false;
        return;
    }
    // Going from 1 offer to 2 sends the signal; staying at 2 sends it only on the tick that
    // confirms a use.
    if (previous < offered || useConfirmed)
    {
        _eventBus.Send(CRewardedAdOpportunitySignal());
    }
}

bool CRewardedAdOpportunityAggregator::TryConfirmOpportunityUse()
{
    if (!_isOpportunityUsePending || static_cast<double>(Platform::CDeviceClock::UnixMs()) < _opportunityUseSettleTime)
    {
        return false;
    }
    _isOpportunityUsePending = false;
    return true;
}

void CRewardedAdOpportunityAggregator::OnOpportunityUsed(const CRewardedAdOpportunityUsedSignal&)
{
    _isOpportunityUsePending = true;
    // Another use during the wait starts the wait over.
    _opportunityUseSettleTime = static_cast<double>(Platform::CDeviceClock::UnixMs()) + UseSettleTimeInMs;
}

void CRewardedAdOpportunityAggregator::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal&)
{
    _isOpportunityUsePending = false;
}

} // namespace Morvik
