#pragma once

#include "engine/events/Event.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/sheetparticles/SheetParticleData.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CGenericEventsHolder;
struct CRewardGainedSignal;
struct CRewardsGainedSignal;
struct CRewardWithVisualSource;

/// A batch of particle requests and whether they come from gained rewards.
using CParticleRequests = std::pair<std::vector<std::shared_ptr<OrvaneEngine::ISheetParticleData>>, bool>;

/// Turns the rewards the player model has booked into particle requests, one per counted reward.
class CUiParticlesRewardsGainedHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUiParticlesRewardsGainedHandler(CGenericEventsHolder& genericEventsHolder, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// "EntitiesGained": made at initialisation.
    OrvaneEngine::CEvent<CParticleRequests>& OnEntityChange();

private:
    void OnRewardsGained(const CRewardsGainedSignal& signal);
    void OnRewardGained(const CRewardGainedSignal& signal);
    void Handle(const std::vector<CRewardWithVisualSource>& rewards);

    CGenericEventsHolder& _genericEventsHolder;
    OrvaneEngine::IEventBus& _eventBus;
    std::unique_ptr<OrvaneEngine::CEvent<CParticleRequests>> _onEntityChange;
};

} // namespace Morvik
