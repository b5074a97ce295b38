/*
 * Turns signals from the bus into at most one current tutorial. A trigger is put to all processes;
 * with nothing current the best candidate starts, otherwise the trigger is kept if some tutorial
 * could use it. Completion records progress and, a frame later, replays the kept triggers, or
 * leaves that evaluation owed until a menu closes, the map tab opens or a tutorial is cancelled. A
 * game mode load drops both the kept triggers and the debt. Inject has to run before Initialize,
 * which builds the database and subscribes.
 */
#include "game/tutorial/TutorialsManager.h"

#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ETutorialType.h"
#include "services/ads/AdSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/progress/UserProgress.h"
#include "game/tutorial/TutorialsDatabase.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"

namespace Morvik
{

namespace Detail
{

/// One frame's wait that ends early, with the cancellation, when the game is reset.
Platform::CTask<> NextFrameUpdate(Platform::CCancellationToken token)
{
    // The check before the wait stops a call made after the reset; the one after it catches a
    // reset during the frame.
    token.ThrowIfCancellationRequested();
    co_await Platform::NextFrame();
    token.ThrowIfCancellationRequested();
}

} // namespace Detail

CTutorialsManager::CTutorialsManager() = default;
CTutorialsManager::~CTutorialsManager() = default;

void CTutorialsManager::Inject(CGameModeHudManager* gameModeHudManager, IGameModeManager& gameModeManager, CUserProvider& userProvider,
                               OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IMenuManager* menuManager,
                               Platform::CContainer& diContainer, OrvaneEngine::IEventBus& eventBus)
{
    _gameModeHudManager = gameModeHudManager;
    _gameModeManager = &gameModeManager;
    _userProvider = &userProvider;
    _ctsProvider = &ctsProvider;
    _menuManager = menuManager;
    _diContainer = &diContainer;
    _eventBus = &eventBus;
}

// The signal is copied to the heap because a remembered trigger outlives the bus call that
// delivered it. Its type goes along so that a later signal of the same type can replace it.
template <class T>
void CTutorialsManager::SubscribeTrigger()
{
    _eventBus->Subscribe<T>(*this, [this](const T& signal)
                            { TryStartAvailableTutorialByPriority({typeid(T), std::make_shared<const T>(signal)}); });
}

void CTutorialsManager::Initialize()
{
    // Comes first because the handlers below use the database. The processes therefore subscribe
    // before the manager does, and hear a shared signal ahead of it.
    InitializeDatabase();
    // The order of these subscriptions is behaviour: for one signal the bus calls them in this order, so a live
    // event's change tries a start before a cancel, and a load's start tries a cancel before it drops what is pending.
    SubscribeTrigger<CPinchStartSignal>();
    SubscribeTrigger<Tessaro::CAdSucceededSignal>();
    SubscribeTrigger<CMissionLeaveSignal>();
    SubscribeTrigger<CGameModeLoadedSignal>();
    SubscribeTrigger<CFakeEventRefreshSignal>();
    SubscribeTrigger<CGameModeActivatedSignal>();
    SubscribeTrigger<CPopUpOfferMenuClosedSignal>();
    SubscribeTrigger<CMainMenuHudTabSwitchedSignal>();
    SubscribeTrigger<CLiveEventsStateChangedSignal>();
    SubscribeTrigger<CWeaponMissionNeededDialogSignal>();
    SubscribeTrigger<CNotEnoughCurrenciesMenuOpenedSignal>();
    SubscribeTrigger<CVehicleSpawnedSignal>();
    SubscribeTrigger<CDioramaMenuOpenedSignal>();
    // Only the server found out of reach on the main menu is a moment to start: the blacklist tutorial waits for it on
    // a stand-in event, and no mission's tutorial should start on a connection drop.
    _eventBus->Subscribe<CConnectionStatusChangedSignal>(
        *this,
        [this](const CConnectionStatusChangedSignal& signal)
        {
            if (signal.Status == EConnectionStatus::Offline && _gameModeManager->IsGameModeActive(EGameMode::MainMenu))
            {
                TryStartAvailableTutorialByPriority(
                    {typeid(CConnectionStatusChangedSignal), std::make_shared<const CConnectionStatusChangedSignal>(signal)});
            }
        });
    _eventBus->Subscribe(this, &CTutorialsManager::OnDioramaMenuClosed);
    _eventBus->Subscribe(this, &CTutorialsManager::TutorialsUpdated);
    _eventBus->Subscribe(this, &CTutorialsManager::OnTutorialCompleted);
    _eventBus->Subscribe(this, &CTutorialsManager::OnTutorialCanceled);
    _eventBus->Subscribe<OrvaneEngine::CMenuCloseEndSignal>(*this, [this](const OrvaneEngine::CMenuCloseEndSignal&) { OnMenuCloseEnd(); });
    _eventBus->Subscribe(this, &CTutorialsManager::OnMainMenuHudTabSwitched);
    _eventBus->Subscribe<CGameModeLoadStartedSignal>(*this, [this](const CGameModeLoadStartedSignal& signal)
                                                     { TryCancelCurrentTutorial(signal); });
    _eventBus->Subscribe<CLiveEventsStateChangedSignal>(*this, [this](const CLiveEventsStateChangedSignal& signal)
                                                        { TryCancelCurrentTutorial(signal); });
    _eventBus->Subscribe<CLiveEventEndedSignal>(*this, [this](const CLiveEventEndedSignal& signal) { TryCancelCurrentTutorial(signal); });
    _eventBus->Subscribe(this, &CTutorialsManager::OnGameModeLoadStarted);
}

void CTutorialsManager::InitializeDatabase()
{
    _database = std::make_unique<CTutorialsDatabase>(*_diContainer);
}

bool CTutorialsManager::IsRunning() const
{
    return _currentProcess && _currentProcess->State() == ETutorialStateId::Running;
}

void CTutorialsManager::TryStartAvailableTutorialByPriority(const SPendingTrigger& trigger)
{
    // Any current process blocks a start, even one whose state is no longer Running: only
    // SetFinishedProgress or an accepted cancel clears it.
    if (_currentProcess)
    {
        TryRememberMissedTrigger(trigger);
        return;
    }
    TryStartTutorial(trigger);
}

void CTutorialsManager::TryRememberMissedTrigger(const SPendingTrigger& trigger)
{
    // Judged at arrival: a signal that no tutorial could start on right now is dropped, even if
    // one could later.
    if (!TryGetAvailableProcess(trigger.Signal.get()).empty())
    {
        RememberPendingTrigger(trigger);
    }
}

bool CTutorialsManager::TryStartTutorial(const SPendingTrigger& trigger)
{
    std::vector<ITutorialProcess*> candidates = TryGetAvailableProcess(trigger.Signal.get());
    if (candidates.empty())
    {
        return false;
    }
    // Kept although it is being used: if two tutorials wait for the same signal, one starts now
    // and the replay after its completion gives the other its turn.
    RememberPendingTrigger(trigger);
    // A lower number goes first, and stability keeps ties in type order. Types 3, 5 and 9 with
    // priorities 0, 0 and -1 start 9; with all at 0 they start 3.
    Platform::StableSort(candidates, [](const ITutorialProcess* a, const ITutorialProcess* b) { return a->Priority() < b->Priority(); });
    StartTutorialSequence(*candidates.front());
    return true;
}

std::vector<ITutorialProcess*> CTutorialsManager::TryGetAvailableProcess(const OrvaneEngine::IEventBusSignal* signal) const
{
    std::vector<ServerData::ETutorialType> types;
    for (const auto& entry : Platform::EnumEntries<ServerData::ETutorialType>())
    {
        if (entry.Value != ServerData::ETutorialType::None)
        {
            types.push_back(entry.Value);
        }
    }
    // By ascending type: with every priority equal, the lowest type wins.
    Platform::StableSort(types, [](auto a, auto b) { return static_cast<int>(a) < static_cast<int>(b); });
    std::vector<ITutorialProcess*> candidates;
    for (ServerData::ETutorialType type : types)
    {
        ITutorialProcess* process = _database->TryGetTutorial(type);
        if (process && process->CanBeStarted(signal))
        {
            candidates.push_back(process);
        }
    }
    return candidates;
}

void CTutorialsManager::RememberPendingTrigger(const SPendingTrigger& trigger)
{
    // One entry per signal type, the newest at the back: with A and B pending, another A leaves B,
    // A.
    std::erase_if(_pendingTriggerSignals, [&trigger](const SPendingTrigger& pending) { return pending.Type == trigger.Type; });
    _pendingTriggerSignals.push_back(trigger);
}

void CTutorialsManager::StartTutorialSequence(ITutorialProcess& process)
{
    if (_currentProcess && _currentProcess->State() == ETutorialStateId::Running)
    {
        Platform::LogError("Sequence {} cannot be started, because sequence {} is already running", Platform::EnumName(process.Type()),
                           Platform::EnumName(_currentProcess->Type()));
        return;
    }
    // Set before the signal and Start, so that code run by either finds this process as the
    // current one.
    _currentProcess = &process;
    _eventBus->Send(CTutorialStartedSignal(process.Type()));
    process.Start();
}

void CTutorialsManager::SetFinishedProgress()
{
    if (!_currentProcess)
    {
        return;
    }
    const ServerData::ETutorialType type = _currentProcess->Type();
    _userProvider->User().Progress().Tutorial().SetCompleted(type);
    // Handlers of the completion still see the finishing process as the current one.
    _eventBus->Send(CTutorialCompletedSignal(type));
    _currentProcess = nullptr;
}

void CTutorialsManager::OnTutorialCompleted(const CTutorialCompletedSignal&)
{
    // Raised at once, not after the wait, so that IsFollowUpEvaluationPending covers the frame in
    // between.
    _isReEvaluationPending = true;
    ReEvaluateAfterCompletionAsync().Forget();
}

Platform::CTask<> CTutorialsManager::ReEvaluateAfterCompletionAsync()
{
    // After a completion this is called from within its signal, while the finished process is
    // still current. The wait lets SetFinishedProgress clear it; without that the check below
    // would give up.
    co_await Detail::NextFrameUpdate(_ctsProvider->Token());
    // Nothing to replay, or another tutorial got in during the wait; in that case the triggers
    // stay and its completion evaluates them.
    if (_pendingTriggerSignals.empty() || _currentProcess)
    {
        _isReEvaluationPending = false;
        co_return;
    }
    if (!IsPresentationSurfaceReady())
    {
        // Owed: a menu's closing or the map tab asks again.
        _isReEvaluationPending = true;
        co_return;
    }
    _isReEvaluationPending = false;
    ReplayPendingTriggers();
}

void CTutorialsManager::RetryOwedEvaluation()
{
    if (_isReEvaluationPending)
    {
        ReEvaluateAfterCompletionAsync().Forget();
    }
}

void CTutorialsManager::OnMenuCloseEnd()
{
    RetryOwedEvaluation();
}

void CTutorialsManager::OnMainMenuHudTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // The signal is also a trigger, subscribed earlier, so a start on it is tried first. Other
    // tabs are passed over because the main menu is ready only on the map.
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        RetryOwedEvaluation();
    }
}

// A debt can outlast a start, when a fresh trigger starts a tutorial while an evaluation is still
// owed. Cancelling that tutorial brings no completion, so the debt is taken up here.
void CTutorialsManager::OnTutorialCanceled(const CTutorialCanceledSignal&)
{
    RetryOwedEvaluation();
}

// Any open menu means no. Outside the main menu that is the whole test; on it, the map tab must be
// showing as well.
bool CTutorialsManager::IsPresentationSurfaceReady() const
{
    if (_menuManager && !_menuManager->ActiveMenus().empty())
    {
        return false;
    }
    if (!_gameModeManager->IsGameModeActive(EGameMode::MainMenu))
    {
        return true;
    }
    // No HUD manager, no cached HUD or a HUD of another class all count as not ready, and the
    // evaluation stays owed.
    auto* hud = _gameModeHudManager ? dynamic_cast<CMainMenuHud*>(_gameModeHudManager->TryGetCachedHud(EGameMode::MainMenu)) : nullptr;
    return hud && hud->ActiveTab() == EMainMenuHudTabId::Map;
}

void CTutorialsManager::ReplayPendingTriggers()
{
    // A copy: a start may remember its trigger again while the list is walked.
    const std::vector<SPendingTrigger> pending = _pendingTriggerSignals;
    for (const SPendingTrigger& trigger : pending)
    {
        // Oldest first, and one start ends the walk; the triggers behind it wait for a later
        // evaluation.
        if (TryStartTutorial(trigger))
        {
            return;
        }
        // No tutorial can start on this one now. Matching by signal object rather than type spares
        // a newer signal of the same type.
        std::erase_if(_pendingTriggerSignals, [&trigger](const SPendingTrigger& entry) { return entry.Signal == trigger.Signal; });
    }
}

void CTutorialsManager::TryCancelCurrentTutorial(const OrvaneEngine::IEventBusSignal& signal)
{
    // The process decides whether this signal cancels it; a refusal leaves it current.
    if (_currentProcess && _currentProcess->TryCancelProgress(&signal))
    {
        _currentProcess = nullptr;
    }
}

void CTutorialsManager::OnGameModeLoadStarted(const CGameModeLoadStartedSignal&)
{
    // An evaluation still waiting for its frame then finds nothing to replay, unless a new trigger
    // has come in since.
    _pendingTriggerSignals.clear();
    _isReEvaluationPending = false;
}

void CTutorialsManager::TutorialsUpdated(const CTutorialsUpdatedSignal& signal)
{
    // Tried before the loop refreshes any state, so the current process judges the cancel by the
    // state it had.
    TryCancelCurrentTutorial(signal);
    for (ITutorialProcess* process : _database->AllTutorials())
    {
        process->RefreshState();
    }
}

void CTutorialsManager::OnDioramaMenuClosed(const CDioramaMenuClosedSignal& signal)
{
    // Has to precede the start: while a process is still current, the trigger would at best be
    // remembered.
    TryCancelCurrentTutorial(signal);
    if (_gameModeManager->IsGameModeActive(EGameMode::MainMenu))
    {
        TryStartAvailableTutorialByPriority({typeid(CDioramaMenuClosedSignal), std::make_shared<const CDioramaMenuClosedSignal>(signal)});
    }
}

} // namespace Morvik
