#pragma once

#include "engine/events/EventBusSignal.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

/// The number of rewarded adverts offered on screen grew.
struct CRewardedAdOpportunitySignal final : OrvaneEngine::IEventBusSignal
{
};

/// Turns the per-frame reports of visible rewarded-advert offers into opportunity signals for analytics: one each
/// time more offers are visible than in the frame before.
// PENDING: the skip-its that void the opportunities and the second signal after a used advert come with the ad
// policy; until then only a growing count is announced.
class CRewardedAdOpportunityAggregator final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    explicit CRewardedAdOpportunityAggregator(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// One visible offer in this frame.
    void ReportOffered() { ++_reportedOfferedCount; }
    void Tick() override;
    int LastOfferedCount() const { return _lastOfferedCount; }

private:
    OrvaneEngine::IEventBus& _eventBus;
    int _reportedOfferedCount = 0;
    int _lastOfferedCount = 0;
};

} // namespace Morvik
