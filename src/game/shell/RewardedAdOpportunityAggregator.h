#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/events/EventBusSignal.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>

namespace OrvaneEngine
{
class IEventBus;
struct CMenuCloseStartSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class CSkipItsManager;
struct CRewardedAdOpportunityUsedSignal;

/// The number of rewarded adverts offered on screen grew, or offers were still there after one was used.
struct CRewardedAdOpportunitySignal final : OrvaneEngine::IEventBusSignal
{
};

/// Turns the per-frame reports of visible rewarded-advert offers into opportunity signals for analytics: one each
/// time more offers are visible than in the frame before, and one more when offers are still visible half a second
/// after the player used one. A player who owns skip-its is offered no adverts, so none counts then.
class CRewardedAdOpportunityAggregator final : public Platform::CLifetimeOwner,
                                               public OrvaneEngine::OrvaneFramework::IInitializable,
                                               public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    /// How long after a used advert the offers still on screen count as a new opportunity.
    static constexpr double UseSettleTimeInMs = 500.0;

    CRewardedAdOpportunityAggregator(CSkipItsManager& skipItsManager, OrvaneEngine::IEventBus& eventBus)
        : _skipItsManager(skipItsManager), _eventBus(eventBus)
    {
    }

    void Initialize() override;
    /// One visible offer in this frame.
    void ReportOffered() { ++_reportedOfferedCount; }
    void Tick() override;
    int LastOfferedCount() const { return _lastOfferedCount; }

private:
    void OnOpportunityUsed(const CRewardedAdOpportunityUsedSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    bool TryConfirmOpportunityUse();

    CSkipItsManager& _skipItsManager;
    OrvaneEngine::IEventBus& _eventBus;
    int _reportedOfferedCount = 0;
    int _lastOfferedCount = 0;
    bool _isOpportunityUsePending = false;
    /// Unix milliseconds of the device clock: a half-second wait on this screen, which no offset of the game's clock moves.
    double _opportunityUseSettleTime = 0;
};

} // namespace Morvik
