#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRenderer;
}

namespace Morvik
{

struct COutlineSetActiveSignal;

/// Switches the renderer's outline of marked targets on and off as the mission's rifle asks (thermal vision): the
/// opaque renderers on the red-outline layer are outlined while it is on.
class CRenderSettingsHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CRenderSettingsHandler(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}
    void Inject(Platform::CRenderer* renderer) { _renderer = renderer; }

    void Initialize() override;

private:
    void OnOutlineSetActive(const COutlineSetActiveSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
};

} // namespace Morvik
