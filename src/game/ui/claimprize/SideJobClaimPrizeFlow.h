#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/claimprize/ClaimPrizeFlow.h"

namespace Morvik
{

class CUser;

/// A briefcase of the side-job career: the next career reward's contents, booked by the menu, after which the career
/// moves on to its next reward.
class CSideJobClaimPrizeFlow final : public IClaimPrizeFlow
{
public:
    explicit CSideJobClaimPrizeFlow(CUser& user) : _user(&user) {}

    EClaimPrizeContext Context() const override;
    ServerData::EEntityModificationSource GainSource() const override;
    Rewards ResolveRewards(const std::shared_ptr<ServerData::IValueEntity>& requestReward) override;
    void OnRewardsClaimed(const Rewards& claimedRewards, int rewardIndex, const std::optional<std::string>& eventInstanceId) override;
    Platform::CTask<> RunPostClaimAsync(Platform::CRef<IClaimPrizeMenuView> view, Platform::CCancellationToken token) override;

private:
    Platform::CServiceRef<CUser> _user;
};

} // namespace Morvik
