#pragma once

#include "game/ui/claimprize/ClaimPrizeFlow.h"

namespace Morvik
{

/// The chest room's best prize, sent by the ninth chest. The room keeps no record of it: the next visit's best prize
/// is chosen again from what the player owns by then.
class CChestRoomClaimPrizeFlow final : public IClaimPrizeFlow
{
public:
    EClaimPrizeContext Context() const override;
    ServerData::EEntityModificationSource GainSource() const override;
    Rewards ResolveRewards(const std::shared_ptr<ServerData::IValueEntity>& requestReward) override;
    void OnRewardsClaimed(const Rewards& claimedRewards, int rewardIndex, const std::optional<std::string>& eventInstanceId) override;
    Platform::CTask<> RunPostClaimAsync(Platform::CRef<IClaimPrizeMenuView> view, Platform::CCancellationToken token) override;
};

} // namespace Morvik
