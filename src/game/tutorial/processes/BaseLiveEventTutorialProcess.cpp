#include "game/tutorial/processes/BaseLiveEventTutorialProcess.h"

#include "platform/core/tasks/Task.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik
{

void CBaseLiveEventTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                           ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                           OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                           CGameModeHudManager* gameModeHudManager, IGameModeManager& gameModeManager,
                                           OrvaneEngine::IMenuManager* menuManager, IConnectionStatusProvider* connectionStatus)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    _gameModeHudManager = gameModeHudManager;
    _gameModeManager = &gameModeManager;
    _menuManager = menuManager;
    _connectionStatus = connectionStatus;
}

bool CBaseLiveEventTutorialProcess::IsStartTrigger(const OrvaneEngine::IEventBusSignal* signal) const
{
    const bool onMainMenu = _gameModeManager->IsGameModeActive(EGameMode::MainMenu);
    if (const auto* activated = dynamic_cast<const CGameModeActivatedSignal*>(signal))
    {
        return GameModeQueries::IsMainMenu(activated->GameMode.get());
    }
    if (const auto* changed = dynamic_cast<const CLiveEventsStateChangedSignal*>(signal))
    {
        return changed->IsActive && onMainMenu;
    }
    if (const auto* switched = dynamic_cast<const CMainMenuHudTabSwitchedSignal*>(signal))
    {
        return switched->OpenedTab == EMainMenuHudTabId::Map && onMainMenu;
    }
    // The server found out of reach: the stand-in the map shows is the event the player will have for now.
    if (const auto* connection = dynamic_cast<const CConnectionStatusChangedSignal*>(signal))
    {
        return connection->Status == EConnectionStatus::Offline && onMainMenu;
    }
    return dynamic_cast<const CDioramaMenuClosedSignal*>(signal) != nullptr;
}

bool CBaseLiveEventTutorialProcess::IsAwayFromMapTab(const OrvaneEngine::IEventBusSignal* signal) const
{
    if (dynamic_cast<const CMainMenuHudTabSwitchedSignal*>(signal))
    {
        return false;
    }
    // Only a main-menu HUD already made is asked: a question is no reason to make one in another mode.
    auto* hud = _gameModeHudManager ? dynamic_cast<CMainMenuHud*>(_gameModeHudManager->TryGetCachedHud(EGameMode::MainMenu)) : nullptr;
    return hud && hud->IsActive() && hud->ActiveTab() != EMainMenuHudTabId::Map;
}

bool CBaseLiveEventTutorialProcess::IsKnownOffline() const
{
    return !_connectionStatus || _connectionStatus->Status() == EConnectionStatus::Offline;
}

bool CBaseLiveEventTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    if (!IsStartTrigger(signal) || IsAwayFromMapTab(signal))
    {
        return false;
    }
    const auto& active = User().LiveEvents().ActiveEvent();
    return active && active->EventId() == EventKind() && IsWorthIntroducing(*active) && CBaseTutorialProcess::CanBeStarted(signal);
}

bool CBaseLiveEventTutorialProcess::IsWorthIntroducing(const CLiveEvent& event) const
{
    // Announced, the icon only counts down to the start; in the last days to claim nothing more can be earned, and
    // the event's go-to buttons lead nowhere.
    if (!event.HasAnyOfStateFlags(ELiveEventStateFlags::InProgress))
    {
        return false;
    }
    // The live-event icon hides an event whose times or milestones make no sense: the hand would wait on nothing.
    if (!event.HasTimesInOrder() || !event.HasRisingMilestones())
    {
        return false;
    }
    // Started on a stand-in the server then takes away, the run would be called off under the player's eyes and
    // met again when the real event begins.
    return !event.IsOfflinePlaceholder() || IsKnownOffline();
}

void CBaseLiveEventTutorialProcess::Start()
{
    CBaseTutorialProcess::Start();
    if (!_menuManager || !_menuManager->IsActive())
    {
        ProcessStart();
        return;
    }
    // A menu is open over the map: the spotter comes once the map is bare. A menu that starts closing may hand over to
    // another (the headshot event's menu to the prize it pays), and a spotter sent then would cover that screen and
    // let it take the tap meant for the spotter.
    _eventMenuSignalGuid = EventBus().Subscribe<OrvaneEngine::CMenuCloseEndSignal>(*this, [this](const OrvaneEngine::CMenuCloseEndSignal&)
                                                                                   { StartOnceMenusClosed().Forget(); });
}

Platform::CTask<> CBaseLiveEventTutorialProcess::StartOnceMenusClosed()
{
    // The closed menu leaves the active list after its signal, and the screen it hands over to opens from the menus'
    // queue after that: a frame later both have happened.
    co_await Platform::NextFrame();
    if (_eventMenuSignalGuid && !_menuManager->IsActive())
    {
        ProcessStart();
    }
}

void CBaseLiveEventTutorialProcess::DropPendingStart()
{
    if (_eventMenuSignalGuid)
    {
        EventBus().Unsubscribe(*_eventMenuSignalGuid);
        _eventMenuSignalGuid.reset();
    }
}

void CBaseLiveEventTutorialProcess::ProcessStart()
{
    DropPendingStart();
    SendTutorialFunnel(ShowDialogStep);
    EventBus().Send(CSetTutorialCommentatorSignal(ETutorialCommentatorType::Big, CommentatorKey(), true, 0.0f, UsesBlacklistCharacter()));
    _isCommentatorShown = true;
}

void CBaseLiveEventTutorialProcess::TargetHandOnTrayIcon()
{
    _isCommentatorShown = false;
    SendTutorialFunnel(TargetHandStep);
    PointAtPressable(ETutorialRect::LiveEventTrayIcon, TrayIconPointers).Forget();
}

bool CBaseLiveEventTutorialProcess::CanCancel(const OrvaneEngine::IEventBusSignal* signal)
{
    // The event's end takes its icon and its menus with it: a run held on to would keep the input locked to an icon
    // that is hidden or opens nothing.
    if (const auto* changed = dynamic_cast<const CLiveEventsStateChangedSignal*>(signal))
    {
        return !changed->IsActive && State() == ETutorialStateId::Running;
    }
    return CBaseTutorialProcess::CanCancel(signal);
}

void CBaseLiveEventTutorialProcess::Cancel()
{
    DropPendingStart();
    // The spotter would otherwise go on talking about an event that is gone, until tapped.
    if (_isCommentatorShown)
    {
        EventBus().Send(CCloseMenuSignal(EMenuId::TutorialCommentator));
        _isCommentatorShown = false;
    }
    HideTutorialViewElements();
    UnlockInput();
    CBaseTutorialProcess::Cancel();
}

} // namespace Morvik
