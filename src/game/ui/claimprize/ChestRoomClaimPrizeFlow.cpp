/*
 * Passes the request's reward straight through to the menu and, after the claim, only plays the
 * menu's shared close; no state is held between calls.
 */
#include "game/ui/claimprize/ChestRoomClaimPrizeFlow.h"

#include "game/messages/economy/ProgressionSignals.h"

namespace Morvik
{

using namespace Platform;

EClaimPrizeContext CChestRoomClaimPrizeFlow::Context() const
{
    return EClaimPrizeContext::ChestRoom;
}

ServerData::EEntityModificationSource CChestRoomClaimPrizeFlow::GainSource() const
{
    return ServerData::EEntityModificationSource::ChestRoom;
}

IClaimPrizeFlow::Rewards CChestRoomClaimPrizeFlow::ResolveRewards(const std::shared_ptr<ServerData::IValueEntity>& requestReward)
{
    // A null reward gives an empty list, so this flow never hands the menu a list holding a null
    // entry.
    return requestReward ? Rewards{requestReward} : Rewards{};
}

void CChestRoomClaimPrizeFlow::OnRewardsClaimed(const Rewards&, int, const std::optional<std::string>&) {}

CTask<> CChestRoomClaimPrizeFlow::RunPostClaimAsync(CRef<IClaimPrizeMenuView> view, CCancellationToken token)
{
    if (view)
    {
        co_await view->PlayClaimCloseAsync(token);
    }
}

} // namespace Morvik
