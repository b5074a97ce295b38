#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <optional>
#include <vector>

namespace Morvik
{

class CWaypoint;

/// The waypoints of a mission scene, for the mission to fetch over the bus.
class CPointsCollection final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    /// The waypoints below this object that are active in the scene, collected on the first read.
    const std::vector<CWaypoint*>& Points();

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::optional<std::vector<CWaypoint*>> _points;
};

} // namespace Morvik
