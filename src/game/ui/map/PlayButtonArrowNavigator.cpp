/*
 * Points a tutorial hand at the main menu's play button for players with few completed missions.
 * Signals about tabs, menus, tutorials, game modes and remote config lead to either TryShowArrow
 * or HideArrow. A show is first checked, then delayed, then checked again before the hand signal
 * is sent. Two flags, one for a pending show and one for a hand already up, keep repeated triggers
 * from stacking.
 */
#include "game/ui/map/PlayButtonArrowNavigator.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ETutorialType.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/messages/ui/UiSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

namespace Morvik
{

using namespace Platform;
using ServerData::ETutorialType;

REGISTER_COMPONENT(CPlayButtonArrowNavigator);

void CPlayButtonArrowNavigator::Inject(ITutorialRectsProvider& tutorialRectsProvider, ITutorialManager* tutorialManager,
                                       IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig,
                                       OrvaneEngine::IMenuManager& menuManager, CUserPlayModes& playModes,
                                       OrvaneEngine::IEventBus& eventBus)
{
    _tutorialRectsProvider = &tutorialRectsProvider;
    // May be null, which IsTutorialRunning takes as no tutorial running.
    _tutorialManager = tutorialManager;
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
    _menuManager = &menuManager;
    _playModes = &playModes;
    _eventBus = &eventBus;
}

void CPlayButtonArrowNavigator::Initialize()
{
    // Taken before the subscriptions, since a handler may lead to TryShowArrow, which reads it.
    _campaign = &_playModes->GetCampaign();
    _eventBus->Subscribe(this, &CPlayButtonArrowNavigator::OnTabSwitched);
    _eventBus->Subscribe(this, &CPlayButtonArrowNavigator::OnTutorialCompleted);
    _eventBus->Subscribe(this, &CPlayButtonArrowNavigator::OnMenuOpenStart);
    _eventBus->Subscribe(this, &CPlayButtonArrowNavigator::OnTutorialStarted);
    _eventBus->Subscribe(this, &CPlayButtonArrowNavigator::OnMenuCloseEnd);
    _eventBus->Subscribe(this, &CPlayButtonArrowNavigator::OnGameModeDeactivated);
    _eventBus->Subscribe(this, &CPlayButtonArrowNavigator::OnGameModeActivated);
    _eventBus->Subscribe(this, &CPlayButtonArrowNavigator::OnRemoteConfigFetched);
}

bool CPlayButtonArrowNavigator::IsTutorialRunning() const
{
    return _tutorialManager && _tutorialManager->IsRunning();
}

bool CPlayButtonArrowNavigator::IsMainMenuActive() const
{
    return _gameModeManager->IsGameModeActive(EGameMode::MainMenu);
}

void CPlayButtonArrowNavigator::TryShowArrow(const std::string& caller)
{
    // Triggers often come close together; one that arrives during the delay or while the hand is
    // up changes nothing.
    if (_isPlaying || _isWaitingForExecute || !IsMainMenuActive())
    {
        return;
    }
    const int value = _remoteConfig->GetValue(ERemoteConfigKey::PlayButtonArrowNavigation).IntValue;
    // The setting is a limit on completed missions, and 0 switches the arrow off. With 3, it can
    // appear after 0, 1 or 2 completed missions but not after the third.
    if (value != 0 && _campaign->GetCompletedMissions() < value)
    {
        _delayArrow = ShowAsyncWithDelay(caller);
        _delayArrow.OwnedBy(*this);
    }
}

// The name is taken by value because a coroutine outlives the call: a reference to the caller's
// temporary string could dangle after the wait.
CTask<> CPlayButtonArrowNavigator::ShowAsyncWithDelay(std::string /*caller*/)
{
    // A newer show replaces a pending one.
    _delayArrow.Cancel();
    _isWaitingForExecute = true;
    {
        // Clears the flag when the wait ends, and also if the coroutine is destroyed during it;
        // otherwise a stale flag would block every later show. The inner scope ends the pending
        // state before the checks below.
        CScopeGuard pending([this] { _isWaitingForExecute = false; });
        co_await DelayUnscaled(_showTimeDelayInSeconds);
    }
    // The first checks are out of date after the delay: the player may have left the main menu,
    // opened a menu or begun a tutorial.
    if (!IsMainMenuActive() || IsTutorialRunning() || _menuManager->IsActive())
    {
        if (_isPlaying && !IsTutorialRunning())
        {
            HideHand();
        }
        co_return;
    }
    if (_isPlaying)
    {
        co_return;
    }
    auto* rect = _tutorialRectsProvider->GetRect(ETutorialRect::MainMenuPlayButton);
    // Without a button rectangle no hand is sent and _isPlaying stays false, so a later trigger
    // can try again.
    if (!rect)
    {
        co_return;
    }
    _eventBus->Send(CShowTutorialHandSignal(std::make_shared<CTutorialRectTarget>(*rect)).SetAnchoredOffset(205, -50));
    _isPlaying = true;
}

void CPlayButtonArrowNavigator::HideArrow(const std::string& /*caller*/)
{
    // While a tutorial runs the hand is that tutorial's.
    if (IsTutorialRunning())
    {
        return;
    }
    // Stops a show still in its delay, which would otherwise bring the hand up after this hide.
    // The flag is cleared as well, so that the next TryShowArrow isn't refused.
    _delayArrow.Cancel();
    _isWaitingForExecute = false;
    HideHand();
}

// Sends the signal without looking at _isPlaying, so a hide may go out when no hand of this class
// is up.
void CPlayButtonArrowNavigator::HideHand()
{
    _isPlaying = false;
    _eventBus->Send(CHideTutorialHandSignal{});
}

void CPlayButtonArrowNavigator::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // Only switches to or from the map tab matter; one between two other tabs does nothing.
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        TryShowArrow("TabOpened");
    }
    else if (signal.ClosedTab == EMainMenuHudTabId::Map)
    {
        HideArrow("TabClosed");
    }
}

void CPlayButtonArrowNavigator::OnTutorialCompleted(const CTutorialCompletedSignal& signal)
{
    switch (signal.TutorialType)
    {
    // Completing one of these four doesn't bring up the arrow by itself, though another trigger,
    // such as a menu closing, still can.
    case ETutorialType::MainMenuPlayMission:
    case ETutorialType::WeaponUpgrade:
    case ETutorialType::DefendMission:
    case ETutorialType::Duel:
        return;
    default:
        TryShowArrow("TutorialCompleted");
    }
}

void CPlayButtonArrowNavigator::OnTutorialStarted(const CTutorialStartedSignal&)
{
    HideArrow("TutorialStarted");
}

void CPlayButtonArrowNavigator::OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal&)
{
    HideArrow("MenuOpenStart");
}

void CPlayButtonArrowNavigator::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal&)
{
    // Another menu may still be open at this point; the check after the delay catches that.
    TryShowArrow("MenuCloseEnd");
}

void CPlayButtonArrowNavigator::OnGameModeDeactivated(const CGameModeDeactivatedSignal&)
{
    HideArrow("GameModeDeactivated");
}

void CPlayButtonArrowNavigator::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        TryShowArrow("GameModeActivated");
    }
    else
    {
        HideArrow("GameModeActivated");
    }
}

void CPlayButtonArrowNavigator::OnRemoteConfigFetched(const CRemoteConfigFetchedSignal&)
{
    // The fetched limit may now allow the arrow. One already shown or pending is left as it is,
    // even if the new limit would rule it out.
    TryShowArrow("RemoteConfigFetched");
}

} // namespace Morvik
