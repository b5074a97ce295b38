/*
 * Steps through a mission's event list, handing each event to the controller registered for its
 * type. The controller's start result decides what moves the list on: a game-time timer, the
 * controller's completion event or nothing at all, in which case the next step follows at once.
 * These routes meet in TrySpawnNextEvent, which may first wait for the tutorial commentator, and
 * which ends or restarts the list after the last event. Initialize must run before SetupEvents,
 * since starting an event needs the type map. Waits can outlive the step that began them, so they
 * compare an index or id when they resume.
 */
#include "game/mission/events/MissionEventHandler.h"

#include "platform/core/text/Format.h"
#include "platform/di/Container.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/Event.h"
#include "engine/events/EventBus.h"
#include "engine/events/WaitForSignal.h"
#include "engine/logging/OrvaneException.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionWave.h"
#include "data/values/ETutorialType.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/mission/GameTime.h"
#include "game/mission/events/HostageRescueEventController.h"
#include "game/mission/events/IAgentSpawner.h"
#include "game/mission/events/KeyDroneSpawnEventController.h"
#include "game/mission/events/MissionAnimationController.h"
#include "game/mission/events/MissionWaveController.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"
#include "game/world/points/PointHandler.h"

namespace Morvik
{

CMissionEventHandler::CMissionEventHandler(Platform::CContainer& container, CGameTime& gameTime, OrvaneEngine::ICtsProvider& ctsProvider,
                                           OrvaneEngine::IEventBus& eventBus, CUser& user)
    : _gameTime(gameTime),
      _ctsProvider(ctsProvider),
      _eventBus(eventBus),
      _user(user),
      _waveController(container.Create<CMissionWaveController>()),
      _animationController(container.Create<CMissionAnimationController>()),
      _hostageController(container.Create<CHostageRescueEventController>()),
      _keyDroneController(container.Create<CKeyDroneSpawnEventController>())
{
}

CMissionEventHandler::~CMissionEventHandler() = default;

void CMissionEventHandler::Inject(IGameModeManager* gameModeManager, ITutorialManager* tutorialManager)
{
    _gameModeManager = gameModeManager;
    _tutorialManager = tutorialManager;
}

void CMissionEventHandler::Initialize()
{
    // Keyed by concrete type. A new kind of event needs an entry here, or StartEvent throws when
    // the list reaches it.
    _missionEventMapper = {{typeid(ServerData::CMissionWave), &_waveController},
                           {typeid(ServerData::CMissionAnimation), &_animationController},
                           {typeid(ServerData::CHostageRescueEvent), &_hostageController},
                           {typeid(ServerData::CKeyDroneSpawnEvent), &_keyDroneController}};
    for (const auto& [type, controller] : _missionEventMapper)
    {
        // The handler passes along which controller completed, so OnControllerCompleted can tell
        // the active one from the rest.
        IMissionEventController* completed = controller;
        controller->EventCompleted().Subscribe(*this, [this, completed] { OnControllerCompleted(*completed); });
    }
}

void CMissionEventHandler::SetupEvents(std::span<const std::unique_ptr<ServerData::IMissionEvent>> waves,
                                       std::span<const std::unique_ptr<ServerData::CMissionWave>> randomWaves,
                                       std::vector<Platform::CRef<CMissionAnimation>> missionAnimations)
{
    // The list holds plain pointers: the script's events stay owned by the caller and must live as
    // long as the list is in use. The first entry is the handler's own member, so script event 0
    // sits at index 1.
    _missionEvents.clear();
    _missionEvents.push_back(&_keyDroneSpawnEvent);
    for (const std::unique_ptr<ServerData::IMissionEvent>& missionEvent : waves)
    {
        _missionEvents.push_back(missionEvent.get());
    }
    _waveController.Setup(randomWaves);
    _animationController.Setup(std::move(missionAnimations));
    // Needs the filled list, since it searches it for rescue events.
    _hostageController.Setup(_missionEvents);
    _currentEventIndex = 0;
    _missionEnd = false;
    _activeEventController = nullptr;
    DropCommentatorWait();
    // Comes last because it can run on into the script's first event before it returns: the key
    // drone event is skipped at once. The controllers and counters must be ready by then.
    StartEvent(0);
}

const ServerData::IMissionEvent* CMissionEventHandler::CurrentMissionEvent() const
{
    // Also covers the time before SetupEvents, when the list is empty and index 0 is out of range.
    if (_currentEventIndex < 0 || _currentEventIndex >= static_cast<int>(_missionEvents.size()))
    {
        return nullptr;
    }
    return _missionEvents[static_cast<std::size_t>(_currentEventIndex)];
}

int CMissionEventHandler::RemainingEnemyCount() const
{
    return _waveController.RemainingEnemyCount();
}

// Sends only the signal that ends the fight; the event list and its index stay as they are.
void CMissionEventHandler::EndWavesEditor(bool isWin)
{
    if (isWin)
    {
        _eventBus.Send(CLastAgentDeathSignal());
    }
    else
    {
        _eventBus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType::Died));
    }
}

// Keeps the list and the controllers' setup from SetupEvents and only rewinds the position.
void CMissionEventHandler::ResetWaveSpawner()
{
    _currentEventIndex = 0;
    _missionEnd = false;
    DropCommentatorWait();
    StartEvent(0);
}

void CMissionEventHandler::StartEvent(int index)
{
    const ServerData::IMissionEvent& missionEvent = *_missionEvents[static_cast<std::size_t>(index)];
    IMissionEventController* controller = nullptr;
    for (const auto& [type, mapped] : _missionEventMapper)
    {
        // Compares the event's exact dynamic type, so a class derived from a mapped event type
        // would not match.
        if (type == std::type_index(typeid(missionEvent)))
        {
            controller = mapped;
        }
    }
    if (!controller)
    {
        throw OrvaneEngine::COrvaneException("Can't find mission event controller for " + Platform::TypeName(typeid(missionEvent)));
    }
    // Set before the controller starts, because a controller may report completion from inside its
    // own StartEvent and that report counts only for the active one.
    _activeEventController = controller;
    // Kept in a local because the call below can move _currentEventIndex. Controllers get the
    // index less one: the key drone event at 0 gets -1 and the first script event at 1 gets 0.
    const int startedIndex = _currentEventIndex;
    const EMissionEventStartResult result = controller->StartEvent(missionEvent, startedIndex - 1);
    switch (result)
    {
    case EMissionEventStartResult::WaitForTime:
        // A wave that completed during its own start has moved the list on already; its timer would otherwise cut
        // the next event short.
        if (_currentEventIndex == startedIndex)
        {
            // The end time is absolute game time: an event of 30 seconds started at 100 ends at
            // 130. The wait runs detached and is tied to the provider's cancellation token.
            WaitForTime(startedIndex, _gameTime.GameTime() + missionEvent.EndTimeInSec()).CancelledBy(_ctsProvider.Token()).Forget();
        }
        return;
    case EMissionEventStartResult::WaitForCompletion:
        return;
    case EMissionEventStartResult::Skipped:
        TrySpawnNextEvent();
        return;
    }
    throw OrvaneEngine::COrvaneException(Platform::Format("Unknown mission event start result: {0}", static_cast<int>(result)));
}

void CMissionEventHandler::TrySpawnNextEvent()
{
    if (_commentatorWaitPending)
    {
        return;
    }
    if (_currentEventIndex + 1 < static_cast<int>(_missionEvents.size()))
    {
        if (WaitsForCommentator())
        {
            _commentatorWaitPending = true;
            // Each wait gets a new id, which it must still match when the commentator is hidden.
            WaitForCommentator(++_commentatorWaitId).CancelledBy(_ctsProvider.Token()).Forget();
        }
        else
        {
            StartNextEvent();
        }
        return;
    }
    // A duel has no last event: it goes back to index 0 and never reaches the announcement below.
    if (IsDuel())
    {
        _currentEventIndex = 0;
        _missionEnd = false;
        StartEvent(0);
        return;
    }
    // Later completions, such as a timer running out after the final wave, land here again; the
    // flag keeps the last death from being announced twice.
    if (!_missionEnd)
    {
        _eventBus.Send(CLastAgentDeathSignal());
        _missionEnd = true;
    }
}

void CMissionEventHandler::StartNextEvent()
{
    ++_currentEventIndex;
    StartEvent(_currentEventIndex);
}

// Reports from a controller whose event is already over are ignored, so they can't push the list
// past the event now running.
void CMissionEventHandler::OnControllerCompleted(IMissionEventController& controller)
{
    if (&controller == _activeEventController)
    {
        TrySpawnNextEvent();
    }
}

bool CMissionEventHandler::WaitsForCommentator() const
{
    // A game without its tutorials has no commentator to hide, and waiting for one would hold the mission forever.
    return _tutorialManager && !_user.Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission);
}

bool CMissionEventHandler::IsDuel() const
{
    return GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Duel);
}

Platform::CTask<> CMissionEventHandler::WaitForTime(int eventIndex, float endTime)
{
    co_await Platform::Until([this, endTime] { return _gameTime.GameTime() >= endTime; });
    // The event may have ended early by completion. If event 2 finished before its time and event
    // 3 is running, the timer of 2 finds index 3 and does nothing.
    if (_currentEventIndex == eventIndex)
    {
        TrySpawnNextEvent();
    }
}

// Changing the id is what disarms a wait still in flight, as the coroutine itself isn't cancelled.
// If wait 3 is pending, the id becomes 4, and when the signal arrives wait 3 sees the mismatch and
// returns.
void CMissionEventHandler::DropCommentatorWait()
{
    _commentatorWaitPending = false;
    ++_commentatorWaitId;
}

Platform::CTask<> CMissionEventHandler::WaitForCommentator(int waitId)
{
    co_await OrvaneEngine::CWaitForSignal::WaitForSignalAsync<CTutorialCommentatorHiddenSignal>(_eventBus, _ctsProvider.Token());
    if (waitId != _commentatorWaitId)
    {
        co_return;
    }
    // Cleared before the next event starts, because that event may be skipped or complete at once,
    // and TrySpawnNextEvent would ignore the step while the flag is set.
    _commentatorWaitPending = false;
    StartNextEvent();
}

} // namespace Morvik
