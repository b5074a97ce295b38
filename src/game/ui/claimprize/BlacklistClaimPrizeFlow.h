#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/claimprize/ClaimPrizeFlow.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUser;

/// A progress reward of the blacklist event's reward track: the request's reward, recorded as claimed under the
/// event it was earned in, which the request names.
class CBlacklistClaimPrizeFlow final : public IClaimPrizeFlow
{
public:
    CBlacklistClaimPrizeFlow(OrvaneEngine::IEventBus& eventBus, CUser& user) : _eventBus(&eventBus), _user(&user) {}

    EClaimPrizeContext Context() const override;
    ServerData::EEntityModificationSource GainSource() const override;
    Rewards ResolveRewards(const std::shared_ptr<ServerData::IValueEntity>& requestReward) override;
    void OnRewardsClaimed(const Rewards& claimedRewards, int rewardIndex, const std::optional<std::string>& eventInstanceId) override;
    Platform::CTask<> RunPostClaimAsync(Platform::CRef<IClaimPrizeMenuView> view, Platform::CCancellationToken token) override;
    /// Only a request that names its event: booked under whichever event runs now, a track reward could mark another
    /// event's milestone, or none, and pay again.
    bool CanRecordClaimOf(const std::optional<std::string>& eventInstanceId) const override;

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
};

} // namespace Morvik
