#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "data/values/EEntityModificationSource.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

enum class EClaimPrizeContext : int;

/// What a claim flow may ask of the claim-prize menu once the prize is booked.
class IClaimPrizeMenuView
{
public:
    virtual ~IClaimPrizeMenuView() = default;

    /// Closes the claim-prize menu through the menu manager.
    virtual void CloseSelf() = 0;
    /// The shared closing sequence: the top bar comes back for the flying rewards, an avatar prize flies to it, the
    /// menu fades and closes.
    virtual Platform::CTask<> PlayClaimCloseAsync(Platform::CCancellationToken token) = 0;
};

/// One feature's part of a claim on the claim-prize menu: which rewards it shows, what the booking is tagged with,
/// what the feature records and what comes after. The menu picks the first flow whose context is the request's.
class IClaimPrizeFlow
{
public:
    using Rewards = std::vector<std::shared_ptr<ServerData::IValueEntity>>;

    virtual ~IClaimPrizeFlow() = default;

    virtual EClaimPrizeContext Context() const = 0;
    virtual ServerData::EEntityModificationSource GainSource() const = 0;
    /// The rewards to show and book for a request carrying this reward (which may be null).
    virtual Rewards ResolveRewards(const std::shared_ptr<ServerData::IValueEntity>& requestReward) = 0;
    /// The feature's own record of a claim: the booked rewards, then a weapon prize's tag.
    virtual void OnRewardsClaimed(const Rewards& claimedRewards, int rewardIndex, const std::optional<std::string>& eventInstanceId) = 0;
    /// What follows the booking; runs detached from the claim, so the view is held weakly.
    virtual Platform::CTask<> RunPostClaimAsync(Platform::CRef<IClaimPrizeMenuView> view, Platform::CCancellationToken token) = 0;
    /// Whether the feature can record a claim of a request naming this event instance. One it cannot record is
    /// refused before anything shows or is booked, so the prize stays claimable where it was offered.
    virtual bool CanRecordClaimOf(const std::optional<std::string>& /*eventInstanceId*/) const { return true; }
};

} // namespace Morvik
