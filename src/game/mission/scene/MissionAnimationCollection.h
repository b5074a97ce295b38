/*
 * Gathers the mission animations below its object and answers a bus request for them.
 */
#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CMissionAnimation;
struct CGetMissionAnimationEventRequest;
struct CGetMissionAnimationEventResponse;

/// The mission animations of a scene: the ones found below this object, on first use.
class CMissionAnimationCollection final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    // Not const, because the first call fills the list. The returned reference points into this
    // component and must not outlive it.
    const std::vector<Platform::CRef<CMissionAnimation>>& MissionEvents();
    CGetMissionAnimationEventResponse GetMissionAnimationEvent(const CGetMissionAnimationEventRequest& request);

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Unset means not searched yet; a set but empty list means none were found, so the search is
    // not repeated.
    std::optional<std::vector<Platform::CRef<CMissionAnimation>>> _missionEvents;
};

} // namespace Morvik
