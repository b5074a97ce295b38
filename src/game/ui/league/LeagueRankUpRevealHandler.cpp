/*
 * Walks one promotion through the states of ERevealState, driven by event bus signals and one
 * delay tween. The open request stores the old rank, the menu's open end starts the delay, its
 * close end starts the climb, and the switch to the map tab returns everything to None. The league
 * tab is prepared at most once per promotion, by whichever comes first of the delay running out, a
 * running tab animation ending after it, or the menu closing. Handlers that advance the sequence
 * test _state first, so signals out of turn are ignored.
 */
#include "game/ui/league/LeagueRankUpRevealHandler.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/MenuSignals.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/league/LeagueTabContent.h"
#include "game/ui/league/worldmap/LeagueWorldRankingPanel.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

namespace Morvik
{

namespace RevealHandlerDetail
{

// Menu signals are matched against this integer, so the enum value is converted once here.
constexpr auto PromotedMenuId = static_cast<std::int32_t>(EMenuId::LeaguePromotedMenu);

} // namespace RevealHandlerDetail

CLeagueRankUpRevealHandler::CLeagueRankUpRevealHandler(CGameModeHudManager& hudManager, ILazyStartupQueue& lazyStartupQueue,
                                                       OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus)
    : _hudManager(hudManager),
      _lazyStartupQueue(lazyStartupQueue),
      _eventSystem(&eventSystem),
      _eventBus(eventBus),
      _inputLock(std::make_unique<CInputLock>("CLeagueRankUpRevealHandler", EInputLockLayer::FullscreenOverlay, true))
{
}

CLeagueRankUpRevealHandler::~CLeagueRankUpRevealHandler()
{
    // The event system was handed a reference to a lock this object owns, so the lock is withdrawn
    // before the unique_ptr frees it.
    RemoveInputLock();
}

void CLeagueRankUpRevealHandler::Initialize()
{
    _eventBus.Subscribe(this, &CLeagueRankUpRevealHandler::OnTabAnimationComplete);
    _eventBus.Subscribe(this, &CLeagueRankUpRevealHandler::OnOpenPromotedMenu);
    _eventBus.Subscribe(this, &CLeagueRankUpRevealHandler::OnTabAnimationStart);
    _eventBus.Subscribe(this, &CLeagueRankUpRevealHandler::OnTabSwitched);
    _eventBus.Subscribe(this, &CLeagueRankUpRevealHandler::OnGameModeLoaded);
    _eventBus.Subscribe(this, &CLeagueRankUpRevealHandler::OnMenuOpenEnd);
    _eventBus.Subscribe(this, &CLeagueRankUpRevealHandler::OnMenuCloseEnd);
}

void CLeagueRankUpRevealHandler::OnOpenPromotedMenu(const COpenLeaguePromotedMenuSignal& signal)
{
    // A promotion while a reveal is under way is not staged again.
    if (_state != ERevealState::None)
    {
        return;
    }
    _prevRankId = signal.PrevRankId;
    _state = ERevealState::WaitingForPromotedMenuOpen;
}

void CLeagueRankUpRevealHandler::OnMenuOpenEnd(const OrvaneEngine::CMenuOpenEndSignal& signal)
{
    // Other menus send this signal too; both the state and the id must match.
    if (_state != ERevealState::WaitingForPromotedMenuOpen || signal.MenuId != RevealHandlerDetail::PromotedMenuId)
    {
        return;
    }
    // Cleared here rather than in ResetState, so the flag from an earlier promotion survives until
    // the next menu has opened.
    _isRevealPrepared = false;
    _delayTween.Kill();
    Platform::CSequence delay = Platform::MakeSequence(*this);
    delay.AppendInterval(PrepareDelay);
    delay.AppendCallback([this] { TryPrepareReveal(); });
    // The menu's own animations run on real time, and so does this.
    delay.SetUnscaled();
    _delayTween = delay;
    _state = ERevealState::WaitingForPromotedMenuClose;
}

void CLeagueRankUpRevealHandler::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    if (_state != ERevealState::WaitingForPromotedMenuClose || signal.MenuId != RevealHandlerDetail::PromotedMenuId)
    {
        return;
    }
    // If the menu closes within the 0.5 s delay, the tween must not prepare the tab a second time
    // during the climb. The tab is then prepared here, even in the middle of a tab animation.
    _delayTween.Kill();
    if (!_isRevealPrepared)
    {
        PrepareReveal();
    }
    _lazyStartupQueue.SetPaused(true);
    // The lock goes on before the reveal starts because the reveal's callback takes it off. Were
    // the order reversed, a callback that ran at once would leave input locked.
    _eventSystem->AddInputLocker(*_inputLock);
    _state = ERevealState::WaitingForMapTab;
    if (auto* tab = GetLeagueTabContent())
    {
        tab->LeagueWorldRankingPanel().PlayRankUpReveal([this] { RemoveInputLock(); });
    }
    else
    {
        // Without a league tab no callback will come, so the lock is lifted at once. The queue
        // stays paused and the state still waits for the map tab.
        RemoveInputLock();
    }
}

void CLeagueRankUpRevealHandler::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (_state == ERevealState::WaitingForMapTab && signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        ResetState();
    }
}

void CLeagueRankUpRevealHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (_state != ERevealState::None && !GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        ResetState();
    }
}

void CLeagueRankUpRevealHandler::OnTabAnimationStart(const CMainMenuTabAnimationStartSignal&)
{
    // Tracked in every state, since an animation may already be running when the delay runs out.
    _isTabAnimating = true;
}

void CLeagueRankUpRevealHandler::OnTabAnimationComplete(const CMainMenuTabAnimationCompleteSignal&)
{
    _isTabAnimating = false;
    if (!_isWaitingForTabAnimation)
    {
        return;
    }
    _isWaitingForTabAnimation = false;
    // The wait may outlive its state, so the state is tested again before the tab is touched.
    if (_state == ERevealState::WaitingForPromotedMenuClose)
    {
        PrepareReveal();
    }
}

void CLeagueRankUpRevealHandler::TryPrepareReveal()
{
    if (_state != ERevealState::WaitingForPromotedMenuClose)
    {
        return;
    }
    if (_isTabAnimating)
    {
        _isWaitingForTabAnimation = true;
        return;
    }
    PrepareReveal();
}

void CLeagueRankUpRevealHandler::PrepareReveal()
{
    // Drops a pending wait, so that a preparation made by the menu closing is not repeated when
    // the tab animation completes.
    _isWaitingForTabAnimation = false;
    _isRevealPrepared = true;
    _eventBus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::League));
    if (auto* tab = GetLeagueTabContent())
    {
        // The tab's own Show ends by selecting the league table, so the world map is chosen after
        // the open command is sent, not before.
        tab->ShowWorldRankContent();
        tab->LeagueWorldRankingPanel().PrepareRankUpReveal(_prevRankId);
    }
}

void CLeagueRankUpRevealHandler::ResetState()
{
    _delayTween.Kill();
    _isWaitingForTabAnimation = false;
    _state = ERevealState::None;
    _lazyStartupQueue.SetPaused(false);
    RemoveInputLock();
}

void CLeagueRankUpRevealHandler::RemoveInputLock()
{
    // The destructor and ResetState call this whether or not the lock was added, and the event
    // system may be gone by then, hence the null test.
    if (auto* eventSystem = _eventSystem.Get())
    {
        eventSystem->RemoveInputLocker(*_inputLock);
    }
}

CLeagueTabContent* CLeagueRankUpRevealHandler::GetLeagueTabContent() const
{
    auto* hud = dynamic_cast<CMainMenuHud*>(_hudManager.TryGetCachedHud(EGameMode::MainMenu));
    if (!hud)
    {
        return nullptr;
    }
    return hud->GetTabContent<CLeagueTabContent>(EMainMenuHudTabId::League);
}

} // namespace Morvik
