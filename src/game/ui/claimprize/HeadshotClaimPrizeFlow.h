#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/claimprize/ClaimPrizeFlow.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CHeadshotManiaPrizeManager;
class CPlayerTopBar;
enum class EHeadshotManiaEventState : int;

/// The headshot event's final prize: the pool's share for the player's place on the leaderboard. Once it is booked
/// the event moves on, and the next headshot screen takes the claim-prize menu's place.
class CHeadshotClaimPrizeFlow final : public Platform::CLifetimeOwner, public IClaimPrizeFlow
{
public:
    /// How long the flow waits for the event to move on before it simply closes the menu.
    static constexpr double RefreshTimeoutSeconds = 3.0;

    void Inject(OrvaneEngine::IEventBus& eventBus, CHeadshotManiaPrizeManager& prizeManager, CPlayerTopBar* playerTopBar);

    EClaimPrizeContext Context() const override;
    ServerData::EEntityModificationSource GainSource() const override;
    Rewards ResolveRewards(const std::shared_ptr<ServerData::IValueEntity>& requestReward) override;
    void OnRewardsClaimed(const Rewards& claimedRewards, int rewardIndex, const std::optional<std::string>& eventInstanceId) override;
    Platform::CTask<> RunPostClaimAsync(Platform::CRef<IClaimPrizeMenuView> view, Platform::CCancellationToken token) override;

private:
    /// The state the next refresh brings, or nothing when none comes in time.
    Platform::CTask<std::optional<EHeadshotManiaEventState>> WaitForRefresh(Platform::CCancellationToken token);

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CHeadshotManiaPrizeManager> _prizeManager;
    // The top bar is a component of the base scene, which may go before this flow.
    Platform::CRef<CPlayerTopBar> _playerTopBar;
};

} // namespace Morvik
