#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/missions/MissionEvent.h"

#include <memory>
#include <span>
#include <typeindex>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CContainer;
}

namespace ServerData
{
class CMissionWave;
}

namespace Morvik
{

class CGameTime;
class CHostageRescueEventController;
class CKeyDroneSpawnEventController;
class CMissionAnimation;
class CMissionAnimationController;
class CMissionWaveController;
class CUser;
class IGameModeManager;
class ITutorialManager;
class IMissionEventController;

/// The mission director: plays a level script's events one at a time, each through the controller of its kind,
/// after an event of its own (the key drone's chance). When the list is over it announces the last death once, or in
/// a duel starts the list again.
class CMissionEventHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int SyntheticEventsCount = 1;

    /// Creates the four controllers through the container.
    CMissionEventHandler(Platform::CContainer& container, CGameTime& gameTime, OrvaneEngine::ICtsProvider& ctsProvider,
                         OrvaneEngine::IEventBus& eventBus, CUser& user);
    ~CMissionEventHandler() override;
    /// The game modes tell a duel, which plays its list again and again; the tutorials pace the tutorial mission.
    void Inject(IGameModeManager* gameModeManager, ITutorialManager* tutorialManager);

    void Initialize() override;

    /// Set up for a mission and start its first event.
    void SetupEvents(std::span<const std::unique_ptr<ServerData::IMissionEvent>> waves,
                     std::span<const std::unique_ptr<ServerData::CMissionWave>> randomWaves,
                     std::vector<Platform::CRef<CMissionAnimation>> missionAnimations);

    const ServerData::IMissionEvent* CurrentMissionEvent() const;
    int WaveIndex() const { return _currentEventIndex - 1; }
    bool IsLastWave() const { return _currentEventIndex + 1 >= static_cast<int>(_missionEvents.size()); }
    int RemainingEnemyCount() const;
    bool MissionEnd() const { return _missionEnd; }
    int CurrentEventIndex() const { return _currentEventIndex; }

    /// Debug: ends the waves as won (the last death) or lost.
    void EndWavesEditor(bool isWin);
    /// Debug: plays the list again from its first event.
    void ResetWaveSpawner();

private:
    void StartEvent(int index);
    void TrySpawnNextEvent();
    void StartNextEvent();
    void OnControllerCompleted(IMissionEventController& controller);
    /// Whether each step waits for the tutorial commentator to be hidden.
    bool WaitsForCommentator() const;
    bool IsDuel() const;
    Platform::CTask<> WaitForTime(int eventIndex, float endTime);
    Platform::CTask<> WaitForCommentator(int waitId);
    /// Forgets a step that still waits for the commentator: the list starts over.
    void DropCommentatorWait();

    CGameTime& _gameTime;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    CMissionWaveController& _waveController;
    CMissionAnimationController& _animationController;
    CHostageRescueEventController& _hostageController;
    CKeyDroneSpawnEventController& _keyDroneController;
    std::vector<std::pair<std::type_index, IMissionEventController*>> _missionEventMapper;
    ServerData::CKeyDroneSpawnEvent _keyDroneSpawnEvent;
    std::vector<const ServerData::IMissionEvent*> _missionEvents;
    int _currentEventIndex = 0;
    IMissionEventController* _activeEventController = nullptr;
    bool _missionEnd = false;
    /// A step waits for the commentator; completions meanwhile (more kills, a timer) must not queue further steps.
    bool _commentatorWaitPending = false;
    /// Tells the current commentator wait from those of an earlier start of the list.
    int _commentatorWaitId = 0;
};

} // namespace Morvik
