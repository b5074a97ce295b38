#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/Event.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/mission/events/MissionEventController.h"
#include "game/mission/events/MissionVehicles.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CPointHandler;
class CUser;
class IGameModeManager;
class IRemoteConfig;
struct CChestRoomKeyDroneDownedSignal;

/// The director's own first event: a chance for the chest-room key drone to turn up. It always skips on.
class CKeyDroneSpawnEventController final : public Platform::CLifetimeOwner,
                                            public IMissionEventController,
                                            public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CKeyDroneSpawnEventController(OrvaneEngine::IEventBus& eventBus, CUser& user, IRemoteConfig& remoteConfig);
    void Inject(IGameModeManager* gameModeManager, CPointHandler* pointHandler, IVehicleFactory* vehicleFactory,
                IVehicleCollection* vehicleCollection);

    void Initialize() override;

    OrvaneEngine::CEvent<void>& EventCompleted() override { return _eventCompleted; }
    EMissionEventStartResult StartEvent(const ServerData::IMissionEvent& missionEvent, int waveIndex) override;

    /// The campaign's completed missions plus one.
    int CurrentMissionNumber() const;
    /// The drone stays away for the configured number of missions after it was shot down.
    bool IsSuppressed() const;

private:
    void TrySpawn();
    void OnKeyDroneDowned(const CChestRoomKeyDroneDownedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    IRemoteConfig& _remoteConfig;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<CPointHandler> _pointHandler;
    Platform::CServiceRef<IVehicleFactory> _vehicleFactory;
    Platform::CServiceRef<IVehicleCollection> _vehicleCollection;
    OrvaneEngine::CEvent<void> _eventCompleted{"key_drone_spawn_event_completed"};
};

} // namespace Morvik
