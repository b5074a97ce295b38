/*
 * Declares the controller that the mission director uses for rescue events. It keeps two pieces of
 * state between calls: the hostage collection, fetched during Setup, and the group being rescued,
 * which StartEvent fills and the freed signal checks.
 */
#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/Event.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/missions/MissionScriptIds.h"
#include "game/camera/GameCameraController.h"
#include "game/mission/events/MissionEventController.h"

#include <memory>
#include <span>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CHostage;
class IShowAgentProvider;
class CHostageCollection;
struct CHostageFreedSignal;

/// Sets the mission's hostages up with their markers and runs a rescue until every hostage of its id is freed.
class CHostageRescueEventController final : public Platform::CLifetimeOwner,
                                            public IMissionEventController,
                                            public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CHostageRescueEventController(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Without a marker provider (a scene without the HUD) the hostages show no marker.
    void Inject(IShowAgentProvider* showAgentProvider, CGameCameraController* cameraController)
    {
        _showAgentProvider = showAgentProvider;
        _cameraController = cameraController;
    }
    // Subscribes to the freed signal; until then no rescue can complete.
    void Initialize() override;

    // Takes the mission's whole event list and picks out the rescue events itself.
    void Setup(std::span<const ServerData::IMissionEvent* const> missionEvents);
    OrvaneEngine::CEvent<void>& EventCompleted() override { return _eventCompleted; }
    EMissionEventStartResult StartEvent(const ServerData::IMissionEvent& missionEvent, int waveIndex) override;

private:
    // Looks at the whole current group and not at the signal, so it doesn't matter which hostage
    // was freed.
    void OnHostageFreed(const CHostageFreedSignal& signal);

    // Does nothing unless both the marker provider and the camera controller are there.
    void ShowMarkers(ServerData::EHostageId hostageId);

    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<IShowAgentProvider> _showAgentProvider;
    Platform::CServiceRef<CGameCameraController> _cameraController;
    OrvaneEngine::CEvent<void> _eventCompleted{"hostage_rescue_event_completed"};
    // Null until a mission with a rescue event is set up; StartEvent treats null as no hostages
    // found.
    Platform::CRef<CHostageCollection> _hostageCollection;
    // The group of the rescue started last; empty from Setup until a rescue starts.
    std::vector<Platform::CRef<CHostage>> _missionHostages;
};

} // namespace Morvik
