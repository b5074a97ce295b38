#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/Analytics.h"

#include <string_view>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
enum class EPerkId : int;
}

namespace Morvik
{

struct CPerkManuallyDeactivatedSignal;
struct CPerkStatusChangedSignal;

/// What the two perk reporters send alike: a perk switched on by its name, and a perk switched off by hand with the
/// whole seconds it had left. A perk that runs out is not reported.
class CPerkSwitchAnalytics : public Platform::CLifetimeOwner
{
protected:
    CPerkSwitchAnalytics(OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus)
        : _analytics(analytics), _eventBus(eventBus)
    {
    }

    void SendSwitchedOn(std::string_view eventName, ServerData::EPerkId perkId);
    void SendSwitchedOff(std::string_view eventName, ServerData::EPerkId perkId, int timeLeftInSeconds);

    OrvaneEngine::IAnalytics& _analytics;
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::CAnalyticsParameters _parameters;
};

/// Reports the gameplay perks switched on and off to analytics.
class CPerksAnalytics final : public CPerkSwitchAnalytics, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CPerksAnalytics(OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus) : CPerkSwitchAnalytics(analytics, eventBus) {}

    void Initialize() override;

private:
    void OnStatusChanged(const CPerkStatusChangedSignal& signal);
    void OnManuallyDeactivated(const CPerkManuallyDeactivatedSignal& signal);
};

} // namespace Morvik
