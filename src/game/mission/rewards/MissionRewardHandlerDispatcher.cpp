/*
 * Routes reward calls to one of two handlers. The handler is picked again on each read or claim
 * from the type of the current mission: Target and Survive missions use the job handler, anything
 * else the normal one. The two SetReward overloads differ, as their arguments alone decide which
 * handler is filled. A reward stored in one handler is therefore out of reach through this class
 * while the mission type selects the other. Initialize has to run before any reward call, because
 * both handler pointers are null until then.
 */
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"

#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/mission/rewards/JobMissionRewardHandler.h"
#include "game/mission/rewards/MissionRewardHandler.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/results/PlayerResultsData.h"

namespace Morvik
{

void CMissionRewardHandlerDispatcher::Initialize()
{
    // Only the address of what the container creates is kept, and nothing here deletes it. The
    // mode manager is handed on in the next step, so it must have been injected into this object
    // before Initialize runs.
    _normalHandler = &_container.Create<CMissionRewardHandler>();
    _normalHandler->Inject(_gameModeManager.Get());
    _jobHandler = &_container.Create<CJobMissionRewardHandler>();
}

void CMissionRewardHandlerDispatcher::SetReward(const SSoftCurrencyBaseMissionReward& scReward,
                                                std::shared_ptr<ServerData::CConsumableValueEntity> hcReward,
                                                std::shared_ptr<ServerData::CConsumableValueEntity> starsReward,
                                                std::shared_ptr<ServerData::CConsumableValueEntity> buildReward)
{
    _normalHandler->SetReward(scReward, std::move(hcReward), std::move(starsReward), std::move(buildReward));
}

void CMissionRewardHandlerDispatcher::SetReward(std::shared_ptr<ServerData::CConsumableValueEntity> careerXpReward)
{
    _jobHandler->SetReward(std::move(careerXpReward));
}

std::shared_ptr<ServerData::CConsumableValueEntity> CMissionRewardHandlerDispatcher::Reward() const
{
    return IsJobHandlerActive() ? _jobHandler->UnclaimedCareerXpRewardOrDefault() : _normalHandler->Reward();
}

std::shared_ptr<ServerData::CConsumableValueEntity> CMissionRewardHandlerDispatcher::BossReward() const
{
    // Null here means that a job mission is current, so callers have to test the pointer before
    // use. LeagueReward and BuildReward follow the same rule.
    return IsJobHandlerActive() ? nullptr : _normalHandler->BossReward();
}

std::shared_ptr<ServerData::CConsumableValueEntity> CMissionRewardHandlerDispatcher::LeagueReward() const
{
    return IsJobHandlerActive() ? nullptr : _normalHandler->LeagueReward();
}

std::shared_ptr<ServerData::CConsumableValueEntity> CMissionRewardHandlerDispatcher::BuildReward() const
{
    return IsJobHandlerActive() ? nullptr : _normalHandler->BuildReward();
}

bool CMissionRewardHandlerDispatcher::HasUnclaimedReward() const
{
    return Current().HasUnclaimedReward();
}

std::vector<std::shared_ptr<ServerData::IValueEntity>> CMissionRewardHandlerDispatcher::GetUnclaimedRewards() const
{
    return Current().GetUnclaimedRewards();
}

void CMissionRewardHandlerDispatcher::ClaimReward(const SRewardParticleSources& sources)
{
    Current().ClaimReward(sources);
}

void CMissionRewardHandlerDispatcher::ClaimRewardWithMultiplier(const SRewardParticleSources& sources, float multiplier)
{
    Current().ClaimRewardWithMultiplier(sources, multiplier);
}

void CMissionRewardHandlerDispatcher::ClaimReward(const SRewardParticleSources& sources, const SParticleSource& extraParticleSource)
{
    if (IsJobHandlerActive())
    {
        // The job handler is called without the extra particle source, so in a Target or Survive
        // mission this overload does the same as the one without it.
        _jobHandler->ClaimReward(sources);
    }
    else
    {
        _normalHandler->ClaimReward(sources, extraParticleSource);
    }
}

void CMissionRewardHandlerDispatcher::ClaimRewardWithMultiplier(const SRewardParticleSources& sources,
                                                                const SParticleSource& extraParticleSource, float multiplier)
{
    if (IsJobHandlerActive())
    {
        // The multiplier still applies to a job mission; only the extra source is dropped.
        _jobHandler->ClaimRewardWithMultiplier(sources, multiplier);
    }
    else
    {
        _normalHandler->ClaimRewardWithMultiplier(sources, extraParticleSource, multiplier);
    }
}

bool CMissionRewardHandlerDispatcher::IsJobHandlerActive() const
{
    // Asked afresh on each call and not stored, so two calls can give different answers if the
    // current mission changes between them.
    return GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Target) ||
           GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Survive);
}

IMissionRewardHandler& CMissionRewardHandlerDispatcher::Current() const
{
    // Serves the calls that both handlers share through the common interface. Calls that only the
    // normal handler offers, or that take other arguments there, branch on IsJobHandlerActive
    // themselves.
    if (IsJobHandlerActive())
    {
        return *_jobHandler;
    }
    return *_normalHandler;
}

} // namespace Morvik
