/*
 * Feeds the claim-prize menu from the side-job career and moves the career on after the claim.
 * ResolveRewards takes a copy of the next reward, while OnRewardsClaimed makes the career advance,
 * so they have to run in that order for the contents shown to be those claimed.
 */
#include "game/ui/claimprize/SideJobClaimPrizeFlow.h"

#include "platform/core/Log.h"
#include "data/campaign/modes/CareerRewardConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/sidejob/UserSideJob.h"

namespace Morvik
{

using namespace Platform;

EClaimPrizeContext CSideJobClaimPrizeFlow::Context() const
{
    return EClaimPrizeContext::SideJob;
}

ServerData::EEntityModificationSource CSideJobClaimPrizeFlow::GainSource() const
{
    return ServerData::EEntityModificationSource::SideJob;
}

IClaimPrizeFlow::Rewards CSideJobClaimPrizeFlow::ResolveRewards(const std::shared_ptr<ServerData::IValueEntity>&)
{
    // The briefcase's contents come from the career table, not from the request.
    return _user->SideJob().GetNextCareerReward().GetRewardsCopy();
}

void CSideJobClaimPrizeFlow::OnRewardsClaimed(const Rewards&, int, const std::optional<std::string>&)
{
    // A refusal is only logged; nothing claimed is taken back here.
    if (!_user->SideJob().TryClaimNextCareerRewardGrantedExternally())
    {
        LogWarning("A side-job briefcase was claimed while the career had no reward to claim");
    }
}

CTask<> CSideJobClaimPrizeFlow::RunPostClaimAsync(CRef<IClaimPrizeMenuView> view, CCancellationToken token)
{
    // With the view gone the task ends at once; otherwise it lasts as long as the closing
    // animation.
    if (view)
    {
        co_await view->PlayClaimCloseAsync(token);
    }
}

} // namespace Morvik
