#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Morvik
{

struct CGetLevelBoundsRequest;
struct CGetLevelBoundsResponse;

/// The box a bullet may fly in: half extents along x, y and z around this object. A flight ends at its first step
/// outside.
class CLevelShootBounds final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    /// Inclusive on every face.
    bool IsWithinLevelBounds(Platform::vec3 position) const;
    void SetHalfExtents(Platform::vec3 halfExtents);

private:
    CGetLevelBoundsResponse OnGetLevelBounds(const CGetLevelBoundsRequest& request);

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    float _width = 500.0f;
    float _height = 200.0f;
    float _length = 500.0f;

    AUTHORED_FIELDS(CLevelShootBounds, _width, _height, _length)
};

} // namespace Morvik
