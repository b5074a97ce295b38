/*
 * Decides when the ranked list is laid out and keeps the player's own row hidden while its copy
 * flies. Refresh is reached from the opening, from the closing of an explanation that held the
 * list back, and from the event's end while the list shows. It picks the list or the no-connection
 * panel; online it repaints the list and starts the animator, whose callback shows the player's
 * row again. Closing the screen returns the rows to the pool and ends the animator's subscription.
 */
#include "game/ui/headshot/event2/HeadshotEvent2MenuLeaderboardManager.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "engine/pooledview/ScrollRectPooledView.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/headshot/event2/Headshot2LeaderboardAnimator.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardLeaderboardData.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardsLeaderboardPanel.h"
#include "game/ui/widgets/MonoPanel.h"

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotEvent2MenuLeaderboardManager);

void CHeadshotEvent2MenuLeaderboardManager::Inject(const CConnectionStatusProvider& connectionStatus, ITutorialManager* tutorialManager,
                                                   OrvaneEngine::IEventBus& eventBus)
{
    _connectionStatus = &connectionStatus;
    _tutorialManager = tutorialManager;
    _eventBus = &eventBus;
}

void CHeadshotEvent2MenuLeaderboardManager::Initialize()
{
    _eventBus->Subscribe(this, &CHeadshotEvent2MenuLeaderboardManager::OnMenuCloseStart);
    _eventBus->Subscribe(this, &CHeadshotEvent2MenuLeaderboardManager::OnEventRefresh);
}

void CHeadshotEvent2MenuLeaderboardManager::OnMenuOpenStart()
{
    // Set before the tutorial check because the menu counts as open even while the list waits; the
    // waiting flag tells the two cases apart.
    _isMenuOpen = true;
    if (_tutorialManager && _tutorialManager->IsRunning())
    {
        // The event's tutorial shows its explanation first; the list follows once that closes.
        _isWaitingForFinishResults = true;
        return;
    }
    Refresh();
}

void CHeadshotEvent2MenuLeaderboardManager::Refresh()
{
    // The connection is read once per refresh and the same value drives both panels, so they
    // cannot disagree.
    const bool online = _connectionStatus->IsOnline();
    _leaderboardPanel->SetVisible(online);
    _leaderboardPanel->SetInteractable(online);
    RefreshNoWifiPanel(online);
    if (online)
    {
        RefreshLeaderboardPanel(online);
    }
}

void CHeadshotEvent2MenuLeaderboardManager::RefreshNoWifiPanel(bool online)
{
    _noWifiPanel->SetVisible(!online);
    _noWifiPanel->SetInteractable(!online);
}

void CHeadshotEvent2MenuLeaderboardManager::RefreshLeaderboardPanel(bool online)
{
    if (!online)
    {
        return;
    }
    // The order matters: the player's row is hidden before Repaint lays the rows out, otherwise it
    // would appear at its new rank while the copy is still flying there.
    _leaderboardPanel->SetVisiblePlayerCard(false);
    _animator->TrySubscribeToEventRefresh();
    _leaderboardPanel->Repaint();
    auto playerRow = _leaderboardPanel->GetPlayerData();
    if (!playerRow)
    {
        Platform::LogWarning("The headshot leaderboard has no row for the player: no rank to fly to");
        // No flight starts here, so no callback would come; calling it directly undoes the hiding
        // above.
        OnScrollAnimationComplete();
        return;
    }
    // The callback can outlive this component, so it holds a reference that is tested on use
    // instead of a bare this.
    Platform::CRef<CHeadshotEvent2MenuLeaderboardManager> self = *this;
    _animator->PlayAnimation(std::move(playerRow),
                             [self]
                             {
                                 if (auto* manager = self.Get())
                                 {
                                     manager->OnScrollAnimationComplete();
                                 }
                             });
}

void CHeadshotEvent2MenuLeaderboardManager::OnScrollAnimationComplete()
{
    _leaderboardPanel->SetVisiblePlayerCard(true);
}

void CHeadshotEvent2MenuLeaderboardManager::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    // The waiting flag limits this to an explanation that held the list back; other closings of
    // that menu do nothing here. The flag is cleared before Refresh, so later event refreshes are
    // no longer ignored.
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ExplanationMenu) && _isWaitingForFinishResults)
    {
        _isWaitingForFinishResults = false;
        _eventBus->Send(COpenMenuSignal(EMenuId::HeadshotEventRewardDialogMenu, false));
        Refresh();
        return;
    }
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu))
    {
        // Cleared at the closing's start, so an event end arriving during the closing does not lay
        // out rows that have just gone back to the pool.
        _isMenuOpen = false;
        _leaderboardPanel->ReturnToPoolItems();
        _animator->TryUnsubscribeFromEventRefresh();
    }
}

void CHeadshotEvent2MenuLeaderboardManager::OnEventRefresh(const CFakeEventRefreshSignal& signal)
{
    // The end grows the board once more, and the bots may pass the player: the rows laid out at the opening would show
    // a rank and a prize that the claim no longer pays. The player's row flies to its final rank.
    if (signal.ActiveState == EHeadshotManiaEventState::PendingResults && _isMenuOpen && !_isWaitingForFinishResults)
    {
        Refresh();
    }
}

} // namespace Morvik
