/*
 * Plays the headshot event's introduction as a two-step script driven by signals. Starting the run
 * shows the commentator, the commentator's hiding puts the hand on the tray icon, and the opening
 * of one of the event's menus brings up the explanation and ends the run. Two flags record what is
 * on screen at the moment, so that a cancelled run withdraws just that. Cancelling does not leave
 * the tutorial free to come back: it ends as finished too.
 */
#include "game/tutorial/processes/HeadshotEventTutorialProcess.h"

#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "data/features/headshot/FakeEventConfig.h"
#include "data/values/ETutorialType.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/HintType.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/tutorial/processes/MenuConditions.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik
{

void CHeadshotEventTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                           ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                           OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                           CGameModeHudManager* gameModeHudManager, CUserFakeEvents& userFakeEvents,
                                           IGameModeManager& gameModeManager, OrvaneEngine::IMenuManager* menuManager)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    _gameModeHudManager = gameModeHudManager;
    _userFakeEvents = &userFakeEvents;
    _gameModeManager = &gameModeManager;
    _menuManager = menuManager;
}

ServerData::ETutorialType CHeadshotEventTutorialProcess::Type() const
{
    return ServerData::ETutorialType::HeadshotEvent;
}

// A user without the event and an event in another state give the same answer, false, so callers
// need no null check of their own.
bool CHeadshotEventTutorialProcess::IsEventActive() const
{
    const auto* event = _userFakeEvents->GetFakeEvent<CHeadshotManiaFakeEvent>(ServerData::EFakeEvent::HeadshotMania);
    return event && event->GetEventState() == EHeadshotManiaEventState::Active;
}

// The checks narrow from the base's conditions to menus, game mode, open tab and at last the event
// itself. A null signal passes through the casts as null and is then judged like an ordinary one.
bool CHeadshotEventTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    if (!CBaseTutorialProcess::CanBeStarted(signal))
    {
        return false;
    }
    if (_menuManager)
    {
        // The offer pop-up that has just closed may still count among the active menus.
        const bool afterOffer = dynamic_cast<const CPopUpOfferMenuClosedSignal*>(signal) != nullptr;
        // After the offer's closing signal one active menu is tolerated: a count of 1 passes and 2
        // refuses. With another signal, IsActive() alone refuses the start.
        if (afterOffer ? _menuManager->ActiveMenus().size() > 1 : _menuManager->IsActive())
        {
            return false;
        }
    }
    if (!_gameModeManager->IsGameModeActive(EGameMode::MainMenu))
    {
        return false;
    }
    // With no cached HUD, or an inactive one, the tab is not checked and the event's state alone
    // decides.
    auto* hud = _gameModeHudManager ? dynamic_cast<CMainMenuHud*>(_gameModeHudManager->TryGetCachedHud(EGameMode::MainMenu)) : nullptr;
    if (hud && hud->IsActive())
    {
        // For a tab switch the signal's own tab decides, so the answer does not depend on whether
        // the HUD already reports the new tab as active.
        if (const auto* switched = dynamic_cast<const CMainMenuHudTabSwitchedSignal*>(signal))
        {
            return switched->OpenedTab == EMainMenuHudTabId::Map && IsEventActive();
        }
        if (hud->ActiveTab() != EMainMenuHudTabId::Map)
        {
            return false;
        }
    }
    return IsEventActive();
}

void CHeadshotEventTutorialProcess::QueueScript()
{
    AddSequence()
        .AddTask<CTutorialCommentatorHiddenSignal>([this] { TargetHandOnTrayIcon(); })
        // The event's screen, opened from the icon: the only thing the lock lets through.
        .AddTask<OrvaneEngine::CMenuOpenEndSignal>(
            ForMenus<OrvaneEngine::CMenuOpenEndSignal>(
                {EMenuId::HeadshotEventMenu, EMenuId::HeadshotEvent2Menu, EMenuId::HeadshotQueueMenu}),
            [this] { FinishAndOpenExplanationMenu(); });
}

// The commentator has to be shown here, as the script's first step waits for its hidden signal.
void CHeadshotEventTutorialProcess::Start()
{
    CBaseTutorialProcess::Start();
    ShowCommentator();
}

void CHeadshotEventTutorialProcess::ShowCommentator()
{
    SendTutorialFunnel("Show Commentator");
    EventBus().Send(CSetTutorialCommentatorSignal(ETutorialCommentatorType::Big, CommentatorKey, true, 0.0f, false));
    _isCommentatorShown = true;
}

// Runs once the commentator is hidden. Its flag drops first, so that a later Cancel does not send
// a close for a menu that has already gone.
void CHeadshotEventTutorialProcess::TargetHandOnTrayIcon()
{
    _isCommentatorShown = false;
    SendTutorialFunnel("Click Tray Icon");
    PointAtPressable(ETutorialRect::HeadshotEventTrayIcon, TrayIconPointers).Forget();
    // Set without awaiting the pointing task, so a Cancel from this moment on sends the hide
    // signals even if that task is still under way.
    _isHandShown = true;
}

// The normal ending. The pointers go before the explanation is asked for, and the touch lock that
// let only the icon through is released before the run finishes.
void CHeadshotEventTutorialProcess::FinishAndOpenExplanationMenu()
{
    SendTutorialFunnel("Open Explanation Menu");
    EventBus().Send(CHideTutorialHandSignal{});
    EventBus().Send(CHideTutorialHighlightSignal{});
    _isHandShown = false;
    EventBus().Send(COpenExplanationMenuSignal(EHintType::HeadshotMania));
    UnlockInput();
    FinishTutorial();
}

// A mode load is decided here and does not reach the base: loading the main menu keeps the run,
// while another mode, or a signal that carries no mode, ends it.
bool CHeadshotEventTutorialProcess::CanCancel(const OrvaneEngine::IEventBusSignal* signal)
{
    if (const auto* loadStarted = dynamic_cast<const CGameModeLoadStartedSignal*>(signal))
    {
        return !loadStarted->GameMode || loadStarted->GameMode->Id() != EGameMode::MainMenu;
    }
    return CBaseTutorialProcess::CanCancel(signal);
}

// The flags tell how far the run had come. Cut short during the commentator, it closes that menu
// and sends no hide signals; cut short at the hand, it does the reverse.
void CHeadshotEventTutorialProcess::Cancel()
{
    if (_isCommentatorShown)
    {
        EventBus().Send(CCloseMenuSignal(EMenuId::TutorialCommentator));
        _isCommentatorShown = false;
    }
    if (_isHandShown)
    {
        EventBus().Send(CHideTutorialHandSignal{});
        EventBus().Send(CHideTutorialHighlightSignal{});
        _isHandShown = false;
    }
    // The base lets go of the lock, and the run's script is queued again.
    CBaseTutorialProcess::Cancel();
    // A run cut short by a mission still counts as the event shown: it is recorded and announced as done, and the
    // process itself is done with too, or it would start again in this same session.
    TutorialManager().SetFinishedProgress();
    // Must stay after the base's Cancel, so that Finished is the state that remains whatever the
    // base has set.
    SetState(ETutorialStateId::Finished);
}

} // namespace Morvik
