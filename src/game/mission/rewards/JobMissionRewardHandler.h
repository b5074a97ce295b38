#pragma once

#include "game/mission/rewards/IMissionRewardHandler.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUser;

/// The career experience of a side-job mission, kept in memory until claimed. Only what a multiplier adds on top
/// of the parked experience is gained here.
class CJobMissionRewardHandler final : public IMissionRewardHandler
{
public:
    static constexpr const char* SourceDetail = "side_job";

    CJobMissionRewardHandler(OrvaneEngine::IEventBus& eventBus, CUser& user) : _eventBus(eventBus), _user(user) {}

    void SetReward(std::shared_ptr<ServerData::CConsumableValueEntity> careerXpReward)
    {
        _unclaimedCareerXpReward = std::move(careerXpReward);
    }
    const std::shared_ptr<ServerData::CConsumableValueEntity>& UnclaimedCareerXpRewardOrDefault() const { return _unclaimedCareerXpReward; }

    bool HasUnclaimedReward() const override { return _unclaimedCareerXpReward != nullptr; }
    std::vector<std::shared_ptr<ServerData::IValueEntity>> GetUnclaimedRewards() const override;
    void ClaimReward(const SRewardParticleSources&) override { Claim(1.0f); }
    void ClaimRewardWithMultiplier(const SRewardParticleSources&, float multiplier) override { Claim(multiplier); }

private:
    void Claim(float multiplier);

    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    std::shared_ptr<ServerData::CConsumableValueEntity> _unclaimedCareerXpReward;
};

} // namespace Morvik
