/*
 * Declares a small signal listener that holds references to the analytics service and the event
 * bus, both of which must outlive it. Nothing is followed until Initialize has run, as the
 * constructor only stores the references and makes no subscription.
 */
#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IAnalytics;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CConnectionStatusChangedSignal;

/// Keeps the analytics user property "IsOnline" on the connection's status.
class CInternetConnectionAnalyticsHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CInternetConnectionAnalyticsHandler(OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus)
        : _analytics(analytics), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal);

    OrvaneEngine::IAnalytics& _analytics;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
