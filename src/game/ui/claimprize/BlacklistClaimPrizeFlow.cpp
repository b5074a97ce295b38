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
    // A card that did not know its event claims under the one running now.
    std::string instanceId = eventInstanceId.value_or(std::string());
    if (instanceId.empty())
    {
        instanceId = _user->LiveEvents().ActiveEventInstanceId().value_or(std::string());
    }
    if (!instanceId.empty())
    {
        _user->LiveEvents().SetProgressRewardClaimState(instanceId, rewardIndex, true);
        if (!claimedRewards.empty())
        {
            _eventBus->Send(CLiveEventProgressRewardClaimedSignal(instanceId, claimedRewards.front(), rewardIndex));
        }
    }
    _eventBus->Send(CBlacklistEventContractUpdateSignal{});
}

CTask<> CBlacklistClaimPrizeFlow::RunPostClaimAsync(CRef<IClaimPrizeMenuView> view, CCancellationToken token)
{
    if (view)
    {
        co_await view->PlayClaimCloseAsync(token);
    }
}

} // namespace Morvik
