#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
class ITooltip;
} // namespace OrvaneEngine

namespace Platform
{
class CContainer;
}

namespace Tessaro
{

struct CAdFailedSignal;
struct CAdNotReadySignal;

/// Tells the player, in a tooltip, why an ad was not shown or did not count.
class CAdTooltips final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CAdTooltips(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITooltip& tooltip) : _eventBus(eventBus), _tooltip(tooltip) {}

    void Initialize() override;

private:
    void OnAdNotReady(const CAdNotReadySignal& signal);
    void OnAdFailed(const CAdFailedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::ITooltip& _tooltip;
};

/// Binds the ad tooltips in a scene's container.
class CAdTooltipsInstaller final
{
public:
    static void InstallAdTooltips(Platform::CContainer& container);
};

} // namespace Tessaro
