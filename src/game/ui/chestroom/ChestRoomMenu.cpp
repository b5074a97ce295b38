/*
 * Runs a visit to the room: opening spends the keys and creates a session, and each chest tap then
 * draws its reward from that session. Taps lead to reveals that run as coroutines owned by the
 * menu, while the footer and the chests' multiplier follow what the session reports. Currency is
 * booked here once its reveal ends, but the best prize is only sent on to the claim screen, whose
 * closing brings the footer's final phase. The session is created at open start and dropped by
 * CloseVisit, so handlers that can run outside a visit test it for null first.
 */
#include "game/ui/chestroom/ChestRoomMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/IValueEntity.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/chestroom/ChestRoomSession.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/ui/chestroom/ChestRoomBestPrize.h"
#include "game/ui/chestroom/ChestRoomChest.h"
#include "game/ui/chestroom/ChestRoomChestsManager.h"
#include "game/ui/chestroom/ChestRoomFooterManager.h"
#include "game/ui/chestroom/ChestRoomMenuAnimation.h"
#include "game/ui/topbar/PlayerTopBar.h"

#include <optional>
#include <string>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

namespace ChestRoomMenuDetail
{
// Gives the delay the form of a task, on which the callers chain CancelledBy.
CTask<> WaitUnscaledFor(double seconds)
{
    co_await DelayUnscaled(seconds);
}

} // namespace ChestRoomMenuDetail

void CChestRoomMenu::Inject(CEventSystem& eventSystem, IMenuManager& menuManager, IEventBus& eventBus, IAudioManager& audioManager,
                            ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _user = &user;
}

EInputLockLayer CChestRoomMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

void CChestRoomMenu::Initialize()
{
    // The room fills the screen: a tap beside a chest is no way out.
    SetCloseMenuOnBackgroundClick(false);
    CMorvikMenu::Initialize();
    // The handlers are bound here and not at open, so they may be called while no session exists.
    _chestsManager->ChestClicked().Subscribe(this, &CChestRoomMenu::OnChestClicked);
    _footerManager->AdKeysGained().Subscribe(this, &CChestRoomMenu::OnAdKeysGained);
    _footerManager->MissOutClicked().Subscribe(this, &CChestRoomMenu::OnMissOutClicked);
    _footerManager->ContinueClicked().Subscribe(this, &CChestRoomMenu::OnContinueClicked);
    // This signal is not limited to one menu, so OnMenuClosed has to filter by menu id.
    EventBus->Subscribe(this, &CChestRoomMenu::OnMenuClosed);
}

void CChestRoomMenu::OnMenuOpenStart()
{
    CMorvikMenu::OnMenuOpenStart();
    auto& chestRoom = _user->ChestRoom();
    if (!chestRoom.HasAllRequiredKeys())
    {
        // Every way in checks the keys first; a visit without them would be a free one.
        LogWarning("Chest room opened with {} of its {} keys; the visit starts all the same", chestRoom.CollectedKeysCount(),
                   chestRoom.RequiredKeys());
    }
    // Keys are spent once, on opening, and not chest by chest. From here on the session counts
    // what the visit may still use.
    chestRoom.ConsumeKeys();
    _session = std::make_shared<CChestRoomSession>(chestRoom);
    _pendingBestPrizeClaim = false;
    _runningTopBarClaimCount = 0;
    _isTopBarShown = false;
    _bestPrize->Repaint(chestRoom.GetBestReward());
    _chestsManager->ResetChests(_session->NextChestMultiplier());
    _chestsManager->SetChestsInteractable(true);
    _footerManager->PrepareForOpenHidden();
    _menuAnimation->PrepareShowAnimation();
    // Comes last because it reads the new session to choose between the keys and the advert offer.
    RepaintFooter();
}

void CChestRoomMenu::OnMenuOpenEnd()
{
    CMorvikMenu::OnMenuOpenEnd();
    // The entrance is started, not awaited, so the idle pulse's first delay already runs while it
    // plays.
    _menuAnimation->PlayShowAnimation(CtsProvider().Token());
    RestartIdlePulse();
}

void CChestRoomMenu::OnMenuCloseStart()
{
    CMorvikMenu::OnMenuCloseStart();
    StopIdlePulse();
}

void CChestRoomMenu::OnDestroy()
{
    // A second stop is harmless: with no source left, StopIdlePulse does nothing.
    StopIdlePulse();
    CMorvikMenu::OnDestroy();
}

bool CChestRoomMenu::CanBeClosedByEscape()
{
    // With the last chest open and no keys left, the pending flag alone still refuses the key,
    // until the claim screen closes and OnMenuClosed clears it.
    if (_pendingBestPrizeClaim || (_session && _session->HasKeys()))
    {
        LogInfo("Chest room: the back key is refused while keys or the best prize wait");
        return false;
    }
    return true;
}

void CChestRoomMenu::RepaintFooter()
{
    if (!_session)
    {
        return;
    }
    // Once all chests are open the keys phase stays even at zero keys, since an advert's keys
    // would have nothing left to open.
    if (_session->HasKeys() || _session->IsAllChestsOpened())
    {
        _footerManager->ShowKeysPhase();
        _footerManager->SetKeys(_session->AvailableKeys(), _session->CurrentWaveKeysCount());
    }
    else
    {
        _footerManager->ShowAdOfferPhase(_session->NextAdKeysCount());
    }
}

void CChestRoomMenu::OnChestClicked(const CRef<CChestRoomChest>& chest)
{
    if (!chest || chest->IsUnlocked() || !_session)
    {
        return;
    }
    // A tap without keys changes nothing in the session; it only points the player to the advert
    // button.
    if (!_session->HasKeys())
    {
        chest->PlayLockedShake();
        _footerManager->PlayAdButtonAttentionPulse();
        return;
    }
    // The session decides what comes next, whichever chest is tapped. The chest only says where
    // the reveal plays.
    if (_session->IsNextChestBestPrize())
    {
        OpenBestPrizeChest(chest);
    }
    else
    {
        OpenCurrencyChest(chest);
    }
    // Runs after the key is spent, so a tap that uses the last key leaves the pulse stopped.
    RestartIdlePulse();
}

void CChestRoomMenu::OpenCurrencyChest(const CRef<CChestRoomChest>& chest)
{
    auto session = _session;
    // The reward is fixed before any animation, so the tests below already see the state after
    // this chest.
    auto reward = session->OpenCurrencyChest();
    // Tested before the keys: the last chest may also use the last key, and must not lead to an
    // advert offer. With three keys and more chests than that, the first two taps reach the final
    // branch and the third the depleted one.
    if (session->IsAllChestsOpened())
    {
        RevealAndClaim(session, chest, reward).OwnedBy(*this).Forget();
        RepaintFooter();
    }
    else if (!session->HasKeys())
    {
        // No RepaintFooter here: it would switch to the advert offer at once, while the chest is
        // still being revealed. The sequence updates the footer and the multiplier itself.
        PlayKeysDepletedSequence(session, chest, reward).OwnedBy(*this).Forget();
    }
    else
    {
        RevealAndClaim(session, chest, reward).OwnedBy(*this).Forget();
        _chestsManager->SetMultiplier(session->NextChestMultiplier());
        RepaintFooter();
    }
}

// The parameters are taken by value because the coroutine can outlive the references its caller
// was given.
CTask<> CChestRoomMenu::RevealAndClaim(std::shared_ptr<CChestRoomSession> session, CRef<CChestRoomChest> chest,
                                       std::shared_ptr<ServerData::IValueEntity> reward)
{
    bool cancelled = false;
    try
    {
        co_await _chestsManager->UnlockChestAsync(chest, reward, CtsProvider().Token());
    }
    catch (const CTaskCancelled&)
    {
        cancelled = true;
    }
    // Booked even when the reveal was cut short: the key that opened the chest is spent.
    session->ClaimCurrencyReward(reward, chest ? chest->ParticleSource() : CRef<CObject>());
    if (!cancelled)
    {
        // Not awaited, so a caller waiting for the reveal is not held up for the time the bar
        // stays visible.
        ShowTopBarForClaim().OwnedBy(*this).Forget();
    }
}

void CChestRoomMenu::OpenBestPrizeChest(const CRef<CChestRoomChest>& chest)
{
    auto prize = _session->OpenBestPrizeChest();
    _chestsManager->SetChestsInteractable(false);
    // Set before the reveal starts, so the back key is refused from the tap until the claim screen
    // has closed.
    _pendingBestPrizeClaim = true;
    RepaintFooter();
    RevealBestPrize(chest, std::move(prize)).OwnedBy(*this).Forget();
}

CTask<> CChestRoomMenu::RevealBestPrize(CRef<CChestRoomChest> chest, std::shared_ptr<ServerData::IValueEntity> prize)
{
    try
    {
        co_await _chestsManager->UnlockChestAsync(chest, prize, CtsProvider().Token());
    }
    catch (const CTaskCancelled&)
    {
        // No claim now; the room keeps the prize owed and offers it again on the main menu.
        co_return;
    }
    LogInfo("Chest room: the best prize {} goes to the claim-prize screen",
            prize ? std::string(EnumName(prize->Id())) : std::string("none"));
    // Nothing is booked on this side; the prize travels with the signal, and the pending flag
    // stays set meanwhile.
    EventBus->Send(COpenClaimPrizeSignal(std::nullopt, prize, EClaimPrizeContext::ChestRoom, 0));
}

CTask<> CChestRoomMenu::PlayKeysDepletedSequence(std::shared_ptr<CChestRoomSession> session, CRef<CChestRoomChest> chest,
                                                 std::shared_ptr<ServerData::IValueEntity> reward)
{
    // Shows the spent key at once, though the advert offer waits for the reveal.
    _footerManager->SetKeys(session->AvailableKeys(), session->CurrentWaveKeysCount());
    // RevealAndClaim catches its own cancellation, so a reveal cut short still leads on to the
    // steps below.
    co_await RevealAndClaim(session, chest, reward);
    // At the default of 0 the pause is skipped altogether.
    if (_nextSequenceStartDelay > 0)
    {
        try
        {
            co_await ChestRoomMenuDetail::WaitUnscaledFor(_nextSequenceStartDelay).CancelledBy(CtsProvider().Token());
        }
        catch (const CTaskCancelled&)
        {
            // The game's token ends the pause early and the offer still comes. The room's own end is no early end:
            // the footer and the chests go before the menu, and the offer has nothing left to show on.
            if (!CtsProvider().Token().IsCancellationRequested())
            {
                throw;
            }
        }
    }
    // The footer calls the lambda at a moment of its own choosing, so it captures a reference and
    // a number by value and does not depend on the menu.
    CRef<CChestRoomChestsManager> chests = _chestsManager;
    const int multiplier = session->NextChestMultiplier();
    co_await _footerManager->ShowAdOfferPhaseSequencedAsync(session->NextAdKeysCount(),
                                                            [chests, multiplier](CCancellationToken token) -> CTask<>
                                                            { return chests->SetMultiplierAsync(multiplier, token); });
}

void CChestRoomMenu::OnMenuClosed(const CMenuCloseEndSignal& signal)
{
    // The id alone is not enough, as the claim screen may close for another prize. The flag ties
    // it to this room's, and clearing it makes later closes count for nothing.
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ClaimPrizeMenu) && _pendingBestPrizeClaim)
    {
        _pendingBestPrizeClaim = false;
        _footerManager->ShowFinalPhase();
    }
}

// Overlapping claims share one showing of the bar, and the last wait to end hides it. With the
// default delay of 2 seconds, claims at 0 and 1.5 give a count of 2; at 2 seconds it drops to 1
// and the bar stays, at 3.5 it reaches 0 and the bar goes.
CTask<> CChestRoomMenu::ShowTopBarForClaim()
{
    using namespace ChestRoomMenuDetail;
    ++_runningTopBarClaimCount;
    if (!_isTopBarShown)
    {
        _isTopBarShown = true;
        if (auto* topBar = PlayerTopBar())
        {
            // The lock is lifted only for this change and put back straight after, here and when
            // hiding.
            topBar->SetLock(false);
            topBar->SetVisibleAnimated(true, CPlayerTopBar::OverScreenDelay, CPlayerTopBar::FadeDuration);
            topBar->SetLock(true);
        }
    }
    bool cancelled = false;
    try
    {
        co_await WaitUnscaledFor(_topBarHideDelay).CancelledBy(CtsProvider().Token());
    }
    catch (const CTaskCancelled&)
    {
        cancelled = true;
    }
    // Lowered after a cancelled wait too; otherwise the count would never reach 0 for the claims
    // that follow.
    --_runningTopBarClaimCount;
    if (cancelled || _runningTopBarClaimCount > 0 || !_isTopBarShown)
    {
        co_return;
    }
    _isTopBarShown = false;
    auto* topBar = PlayerTopBar();
    // If the menu is no longer fully open, the bar is left as it is; only the flag is cleared.
    if (State() == EMenuState::Opened && topBar)
    {
        topBar->SetLock(false);
        topBar->SetVisibleAnimated(false, CPlayerTopBar::OverScreenDelay, CPlayerTopBar::FadeDuration);
        topBar->SetLock(true);
    }
}

void CChestRoomMenu::RestartIdlePulse()
{
    // Stopping first keeps it to one loop at a time, and also ends the old one when there is
    // nothing left to spend.
    StopIdlePulse();
    if (!_session || !_session->HasKeys() || _session->IsAllChestsOpened())
    {
        return;
    }
    // The linked source ends with the menu's own token, yet can be cancelled alone without
    // touching the reveals.
    _idlePulseCts = CtsProvider().GetNewLinkedCts();
    RunIdlePulse(_idlePulseCts->Token()).OwnedBy(*this).Forget();
}

void CChestRoomMenu::StopIdlePulse()
{
    if (_idlePulseCts)
    {
        // Moved out of the member first, so code that runs during Cancel already finds no pulse
        // running and cannot cancel the same source again.
        auto source = std::move(_idlePulseCts);
        source->Cancel();
    }
}

CTask<> CChestRoomMenu::RunIdlePulse(CCancellationToken token)
{
    try
    {
        while (!token.IsCancellationRequested())
        {
            // The wait comes before each pulse, so a restart always gives a full delay of quiet
            // before the chests move.
            co_await ChestRoomMenuDetail::WaitUnscaledFor(_idlePulseInactivityDelay).CancelledBy(token);
            co_await _chestsManager->PlayLockedChestsIdlePulseAsync(token);
        }
    }
    catch (const CTaskCancelled&)
    {
        // Stopped by a tap, a new wave of keys or the room's close.
    }
}

void CChestRoomMenu::OnAdKeysGained(int keys)
{
    if (!_session)
    {
        // The room was left by its footer while the advert played: there is no visit to give the keys to.
        LogWarning("Chest room: {} keys from an advert arrived after the visit ended; dropped", keys);
        return;
    }
    _session->AddKeysForWatchedAd(keys);
    // Needs the keys added first: only then does the footer leave the advert offer and the pulse
    // find something to spend.
    RepaintFooter();
    RestartIdlePulse();
}

void CChestRoomMenu::OnMissOutClicked()
{
    LogInfo("Chest room: the player misses out on the chests left");
    CloseVisit();
}

void CChestRoomMenu::OnContinueClicked()
{
    CloseVisit();
}

void CChestRoomMenu::CloseVisit()
{
    // Dropped before the close begins, so chest taps and late advert keys find no session and are
    // ignored. Reveals still running hold their own pointer.
    _session.reset();
    CloseThisMenu();
}

REGISTER_COMPONENT(CChestRoomMenu);

} // namespace Morvik
