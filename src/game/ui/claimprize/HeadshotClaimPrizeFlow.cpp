/*
 * Supplies the claim-prize menu with what is particular to the headshot event: the rewards to
 * show, the announcement that they were claimed, and the screen that comes next. ResolveRewards
 * reads the prize manager, OnRewardsClaimed sends a signal on the event bus, and RunPostClaimAsync
 * waits on that bus for the refresh that brings the event's state. Inject has to run first, since
 * these use the bus and the manager without a check; only the top bar may be absent.
 */
#include "game/ui/claimprize/HeadshotClaimPrizeFlow.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/events/WaitForSignal.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/ui/topbar/PlayerTopBar.h"

namespace Morvik
{

using namespace Platform;

void CHeadshotClaimPrizeFlow::Inject(OrvaneEngine::IEventBus& eventBus, CHeadshotManiaPrizeManager& prizeManager,
                                     CPlayerTopBar* playerTopBar)
{
    _eventBus = &eventBus;
    _prizeManager = &prizeManager;
    _playerTopBar = playerTopBar;
}

EClaimPrizeContext CHeadshotClaimPrizeFlow::Context() const
{
    return EClaimPrizeContext::HeadshotMania;
}

ServerData::EEntityModificationSource CHeadshotClaimPrizeFlow::GainSource() const
{
    return ServerData::EEntityModificationSource::HeadshotEventPrizeMenu;
}

IClaimPrizeFlow::Rewards CHeadshotClaimPrizeFlow::ResolveRewards(const std::shared_ptr<ServerData::IValueEntity>&)
{
    // The prize is the player's share of the pool; whatever the request carried is not it.
    if (!_prizeManager->IsValid())
    {
        LogWarning("Headshot prize claimed without the player on the leaderboard: nothing to show");
        return {};
    }
    // Reached only with a valid manager, so the position looked up here is that of a player on the
    // leaderboard.
    return _prizeManager->GetPrizeRewards(_prizeManager->GetPlayerPosition());
}

void CHeadshotClaimPrizeFlow::OnRewardsClaimed(const Rewards&, int, const std::optional<std::string>&)
{
    _eventBus->Send(CFakeEventRewardsClaimedSignal{});
}

CTask<std::optional<EHeadshotManiaEventState>> CHeadshotClaimPrizeFlow::WaitForRefresh(CCancellationToken token)
{
    // The time-out is real time: the claim may play over a frozen game.
    auto refresh = std::make_shared<std::optional<EHeadshotManiaEventState>>();
    try
    {
        // The lambda captures nothing: the bus, the token and the result go in as parameters,
        // which a coroutine copies into its own frame. As the result is shared, a wait that ends
        // late still writes to live memory.
        co_await WithTimeout(
            [](OrvaneEngine::IEventBus* bus, CCancellationToken wait,
               std::shared_ptr<std::optional<EHeadshotManiaEventState>> state) -> CTask<>
            {
                const auto signal = co_await OrvaneEngine::CWaitForSignal::WaitForSignalAsync<CFakeEventRefreshSignal>(*bus, wait);
                *state = signal.ActiveState;
            }(&*_eventBus, token, refresh),
            RefreshTimeoutSeconds, true);
    }
    catch (const CTimeoutError&)
    {
        // Only a time-out ends here, leaving the result empty; any other exception goes on to the
        // caller.
        LogInfo("The headshot event did not move on within {}s of the prize's claim", RefreshTimeoutSeconds);
    }
    co_return *refresh;
}

CTask<> CHeadshotClaimPrizeFlow::RunPostClaimAsync(CRef<IClaimPrizeMenuView> view, CCancellationToken token)
{
    if (_playerTopBar)
    {
        _playerTopBar->SetVisibleAnimated(true, CPlayerTopBar::OverScreenDelay, CPlayerTopBar::FadeDuration);
    }
    const std::optional<EHeadshotManiaEventState> state = co_await WaitForRefresh(token);
    // The next headshot screen replaces the claim-prize menu; the menu manager picks the event's layout for 18.
    if (state == EHeadshotManiaEventState::Active)
    {
        _eventBus->Send(COpenMenuSignal(EMenuId::HeadshotEventMenu, true));
    }
    else if (state == EHeadshotManiaEventState::InQueue)
    {
        _eventBus->Send(COpenMenuSignal(EMenuId::HeadshotQueueMenu, true));
    }
    else if (view)
    {
        // Reached when no refresh came in time, or when it brought no state or one other than the
        // two above. No screen replaces the menu then, so it closes itself, unless it went during
        // the wait.
        view->CloseSelf();
    }
}

} // namespace Morvik
