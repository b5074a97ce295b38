/*
 * Turns one live-event progress reward into a claim. The request's single reward passes through
 * unchanged to be shown and booked, and once the menu has booked it the claim is written to the
 * user's live-event data and announced on the event bus. The event id in the request decides both
 * the menu's early check and the write itself; the closing sequence is left to the view.
 */
#include "game/ui/claimprize/BlacklistClaimPrizeFlow.h"

#include "engine/events/EventBus.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/events/UserLiveEvents.h"

namespace Morvik
{

using namespace Platform;

EClaimPrizeContext CBlacklistClaimPrizeFlow::Context() const
{
    return EClaimPrizeContext::LiveEvent;
}

ServerData::EEntityModificationSource CBlacklistClaimPrizeFlow::GainSource() const
{
    return ServerData::EEntityModificationSource::LiveEventProgressReward;
}

IClaimPrizeFlow::Rewards CBlacklistClaimPrizeFlow::ResolveRewards(const std::shared_ptr<ServerData::IValueEntity>& requestReward)
{
    return requestReward ? Rewards{requestReward} : Rewards{};
}

void CBlacklistClaimPrizeFlow::OnRewardsClaimed(const Rewards& claimedRewards, int rewardIndex,
                                                const std::optional<std::string>& eventInstanceId)
{
    // The menu refuses a request without its event before booking; nothing is filed under another event.
    if (CanRecordClaimOf(eventInstanceId))
    {
        _user->LiveEvents().SetProgressRewardClaimState(*eventInstanceId, rewardIndex, true);
        // With nothing booked the index is still marked claimed, but no reward signal goes out,
        // since front() on an empty vector is undefined.
        if (!claimedRewards.empty())
        {
            _eventBus->Send(CLiveEventProgressRewardClaimedSignal(*eventInstanceId, claimedRewards.front(), rewardIndex));
        }
    }
    _eventBus->Send(CBlacklistEventContractUpdateSignal{});
}

bool CBlacklistClaimPrizeFlow::CanRecordClaimOf(const std::optional<std::string>& eventInstanceId) const
{
    return eventInstanceId && !eventInstanceId->empty();
}

CTask<> CBlacklistClaimPrizeFlow::RunPostClaimAsync(CRef<IClaimPrizeMenuView> view, CCancellationToken token)
{
    if (view)
    {
        co_await view->PlayClaimCloseAsync(token);
    }
}

} // namespace Morvik
