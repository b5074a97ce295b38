/*
 * Declares a front that stores no reward itself but forwards to two handlers behind raw pointers.
 * Setup has a fixed order: construct with the container, inject the mode manager, then call
 * Initialize, which passes that manager to the normal handler. After that, SetReward fills a
 * handler, and reads and claims go to the one that matches the current mission.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/mission/rewards/IMissionRewardHandler.h"

namespace Platform
{
class CContainer;
}

namespace Morvik
{

class CJobMissionRewardHandler;
class CMissionRewardHandler;
class IGameModeManager;
struct SSoftCurrencyBaseMissionReward;

/// The one entry to mission rewards for the result menus and the main menu: parks and claims through the handler of
/// the mission being played (side jobs' career experience, or a normal mission's currencies).
class CMissionRewardHandlerDispatcher final : public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CMissionRewardHandlerDispatcher(Platform::CContainer& container) : _container(container) {}
    void Inject(IGameModeManager* gameModeManager) { _gameModeManager = gameModeManager; }

    /// Creates the two handlers through the container.
    void Initialize() override;

    // Fills the normal handler, whatever mission is current.
    void SetReward(const SSoftCurrencyBaseMissionReward& scReward, std::shared_ptr<ServerData::CConsumableValueEntity> hcReward,
                   std::shared_ptr<ServerData::CConsumableValueEntity> starsReward,
                   std::shared_ptr<ServerData::CConsumableValueEntity> buildReward);
    // Fills the job handler, even while a normal mission is current; Reward would then still read
    // from the normal one.
    void SetReward(std::shared_ptr<ServerData::CConsumableValueEntity> careerXpReward);

    std::shared_ptr<ServerData::CConsumableValueEntity> Reward() const;
    // Null while the job handler is active, as are the league and build rewards.
    std::shared_ptr<ServerData::CConsumableValueEntity> BossReward() const;
    std::shared_ptr<ServerData::CConsumableValueEntity> LeagueReward() const;
    std::shared_ptr<ServerData::CConsumableValueEntity> BuildReward() const;
    bool HasUnclaimedReward() const;
    std::vector<std::shared_ptr<ServerData::IValueEntity>> GetUnclaimedRewards() const;
    void ClaimReward(const SRewardParticleSources& sources);
    void ClaimRewardWithMultiplier(const SRewardParticleSources& sources, float multiplier);
    // The extra source reaches only the normal handler; a job mission ignores it.
    void ClaimReward(const SRewardParticleSources& sources, const SParticleSource& extraParticleSource);
    void ClaimRewardWithMultiplier(const SRewardParticleSources& sources, const SParticleSource& extraParticleSource, float multiplier);
    bool IsJobHandlerActive() const;

private:
    IMissionRewardHandler& Current() const;

    Platform::CContainer& _container;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    // Both handlers are null until Initialize and are not deleted by this class.
    CMissionRewardHandler* _normalHandler = nullptr;
    CJobMissionRewardHandler* _jobHandler = nullptr;
};

} // namespace Morvik
