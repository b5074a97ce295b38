#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGetDeathZoneRequest;
struct CGetDeathZoneResponse;

/// The height below which an agent dies (fallen off the level); its own height is the top of the zone.
class CDeathZone final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    CGetDeathZoneResponse IsInDeadZone(const CGetDeathZoneRequest& request);

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _useDeathZone = false;

    AUTHORED_FIELDS(CDeathZone, _useDeathZone)
};

} // namespace Morvik
