#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/mission/rewards/IMissionRewardHandler.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUnclaimedMissionRewards;
class IGameModeManager;
struct SSoftCurrencyBaseMissionReward;

/// The rewards of a normal mission: parked in the saved player model in a fixed layout until the player claims
/// them, with or without a multiplier; the claim books each part with the reason it was gained.
class CMissionRewardHandler final : public IMissionRewardHandler
{
public:
    CMissionRewardHandler(OrvaneEngine::IEventBus& eventBus, CUnclaimedMissionRewards& unclaimedRewards);
    void Inject(IGameModeManager* gameModeManager) { _gameModeManager = gameModeManager; }

    /// Parks base, free, premium and extra parts, then the hard currency, stars and build currency when given.
    void SetReward(const SSoftCurrencyBaseMissionReward& scReward, std::shared_ptr<ServerData::CConsumableValueEntity> hcReward,
                   std::shared_ptr<ServerData::CConsumableValueEntity> starsReward,
                   std::shared_ptr<ServerData::CConsumableValueEntity> buildReward);

    std::shared_ptr<ServerData::CConsumableValueEntity> Reward() const { return GetByIndex(0); }
    std::shared_ptr<ServerData::CConsumableValueEntity> RewardFreeBonusPart() const { return GetByIndex(1); }
    std::shared_ptr<ServerData::CConsumableValueEntity> RewardPremiumBonusPart() const { return GetByIndex(2); }
    std::shared_ptr<ServerData::CConsumableValueEntity> RewardMissionExtraPart() const { return GetByIndex(3); }
    std::shared_ptr<ServerData::CConsumableValueEntity> BossReward() const;
    std::shared_ptr<ServerData::CConsumableValueEntity> LeagueReward() const;
    std::shared_ptr<ServerData::CConsumableValueEntity> BuildReward() const;

    bool HasUnclaimedReward() const override;
    std::vector<std::shared_ptr<ServerData::IValueEntity>> GetUnclaimedRewards() const override;
    void ClaimReward(const SRewardParticleSources& sources) override { ClaimReward(sources, {}); }
    void ClaimRewardWithMultiplier(const SRewardParticleSources& sources, float multiplier) override
    {
        ClaimRewardWithMultiplier(sources, {}, multiplier);
    }
    void ClaimReward(const SRewardParticleSources& sources, const SParticleSource& extraParticleSource);
    void ClaimRewardWithMultiplier(const SRewardParticleSources& sources, const SParticleSource& extraParticleSource, float multiplier);

    /// Why the rewards were gained, for the books: the mission and chapter being played.
    std::string SourceDetail() const;

private:
    std::shared_ptr<ServerData::CConsumableValueEntity> GetByIndex(std::size_t index) const;
    std::shared_ptr<ServerData::CConsumableValueEntity> FirstWithId(ServerData::EValueEntity id) const;
    void ClaimBase(const SRewardParticleSources& sources, const SParticleSource& extraParticleSource);
    void Gain(const std::shared_ptr<ServerData::CConsumableValueEntity>& entity, ServerData::EEntityModificationSource source,
              const SParticleSource& particleSource);

    OrvaneEngine::IEventBus& _eventBus;
    CUnclaimedMissionRewards& _unclaimedRewards;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
};

} // namespace Morvik
