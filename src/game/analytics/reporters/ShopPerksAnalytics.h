/*
 * Declares the reporter of the store's perks, which reuses the senders of its base class and adds
 * only its own signals and subscriptions.
 */
#pragma once

#include "game/analytics/reporters/PerksAnalytics.h"

namespace Morvik
{

// Forward declarations are enough here, since the handlers take the signals by reference.
struct CShopPerkManuallyDeactivatedSignal;
struct CShopPerkStatusChangedSignal;

/// Reports the store's perks switched on and off to analytics.
class CShopPerksAnalytics final : public CPerkSwitchAnalytics, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CShopPerksAnalytics(OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus) : CPerkSwitchAnalytics(analytics, eventBus)
    {
    }

    void Initialize() override;

private:
    void OnStatusChanged(const CShopPerkStatusChangedSignal& signal);
    void OnManuallyDeactivated(const CShopPerkManuallyDeactivatedSignal& signal);
};

} // namespace Morvik
