/*
 * Listens on the event bus for gained rewards, single or in lists, and turns them into particle
 * requests of the gaining type. Both signals end in Handle, which gathers one batch and raises it
 * through the event that OnEntityChange hands out, so subscribers get one call per signal.
 */
#include "game/ui/particles/UiParticlesRewardsGainedHandler.h"

#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/ui/particles/GenericEventsHolder.h"
#include "game/ui/widgets/rewards/EntityParticleData.h"

namespace Morvik
{

// Both services are kept as plain references and must outlive this object.
CUiParticlesRewardsGainedHandler::CUiParticlesRewardsGainedHandler(CGenericEventsHolder& genericEventsHolder,
                                                                   OrvaneEngine::IEventBus& eventBus)
    : _genericEventsHolder(genericEventsHolder), _eventBus(eventBus)
{
}

void CUiParticlesRewardsGainedHandler::Initialize()
{
    OnEntityChange();
    _eventBus.Subscribe(this, &CUiParticlesRewardsGainedHandler::OnRewardsGained);
    _eventBus.Subscribe(this, &CUiParticlesRewardsGainedHandler::OnRewardGained);
}

OrvaneEngine::CEvent<CParticleRequests>& CUiParticlesRewardsGainedHandler::OnEntityChange()
{
    // Made on first use too: the manager may be initialised first and subscribe to it.
    if (!_onEntityChange)
    {
        _onEntityChange = std::make_unique<OrvaneEngine::CEvent<CParticleRequests>>("EntitiesGained", _genericEventsHolder.Object());
    }
    return *_onEntityChange;
}

void CUiParticlesRewardsGainedHandler::OnRewardsGained(const CRewardsGainedSignal& signal)
{
    Handle(signal.Rewards);
}

void CUiParticlesRewardsGainedHandler::OnRewardGained(const CRewardGainedSignal& signal)
{
    Handle({signal.Reward});
}

void CUiParticlesRewardsGainedHandler::Handle(const std::vector<CRewardWithVisualSource>& rewards)
{
    CParticleRequests requests{{}, true};
    for (const auto& reward : rewards)
    {
        // Rewards with no entity or another type of entity are left out: three rewards, one of
        // them not consumable, give a batch of two.
        if (reward.Entity && dynamic_cast<const ServerData::CConsumableValueEntity*>(reward.Entity.get()))
        {
            requests.first.push_back(
                std::make_shared<CEntityParticleData>(reward, EParticleDataUseType::Gaining, nullptr, std::nullopt, std::nullopt));
        }
    }
    // With nothing left to show no event is raised, so subscribers do not have to expect an empty
    // batch from here.
    if (!requests.first.empty())
    {
        OnEntityChange().Invoke(requests);
    }
}

} // namespace Morvik
