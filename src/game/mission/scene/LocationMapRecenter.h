#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CMapRecenterRequest;

/// Moves the location's content when the mission recentres the map, so the player's standing point comes over the origin.
class CLocationMapRecenter final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    void RecenterMap(const CMapRecenterRequest& request);

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    /// The root of the location's content.
    Platform::CRef<Platform::CObject> _sceneContext;

    AUTHORED_FIELDS(CLocationMapRecenter, _sceneContext)
};

} // namespace Morvik
