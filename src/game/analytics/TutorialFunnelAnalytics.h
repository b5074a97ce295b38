#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/Analytics.h"

namespace OrvaneEngine
{
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CTutorialFunnelAnalyticsSignal;

/// Reports each step of each tutorial as "TutorialFunnel", with the tutorial's type, the step's running number and
/// its name.
class CTutorialFunnelAnalytics final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CTutorialFunnelAnalytics(OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus)
        : _analytics(analytics), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnTutorialStep(const CTutorialFunnelAnalyticsSignal& signal);

    OrvaneEngine::IAnalytics& _analytics;
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::CAnalyticsParameters _parameters;
};

} // namespace Morvik
