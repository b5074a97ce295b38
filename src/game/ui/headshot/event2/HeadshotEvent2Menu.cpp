/*
 * Runs the event screen from opening to closing. The opening's start lays out header, prize pool
 * and panels, its end may schedule the reward dialog, and closing asks for the prize claim if
 * results are pending. The event's end can arrive through the countdown's callback, a refresh
 * signal or an opening that finds the event already over, and all three meet in OnEventEnded.
 * Whether results are pending is read from the event each time instead of being stored, so the
 * steps agree with its current state.
 */
#include "game/ui/headshot/event2/HeadshotEvent2Menu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/EValueEntity.h"
#include "data/values/IValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/DebugConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/headshot/event2/HeadshotEvent2PersonalRewardsManager.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"

#include <exception>

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotEvent2Menu);

using ServerData::EGlobalVariable;

// Services passed by reference are required. The tutorial manager may be null, which OnMenuOpenEnd
// takes as no tutorial running.
void CHeadshotEvent2Menu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                 OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                 OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                 CSoftCurrencyInflationHandler& inflationHandler, CHeadshotManiaEventHandler& eventHandler,
                                 CHeadshotManiaPrizeManager& prizeManager, ITutorialManager* tutorialManager,
                                 const ServerData::CWeaponsConfigBase& weaponsConfig, CUser& user, CDebugConfig* debugConfig)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _inflationHandler = &inflationHandler;
    _eventHandler = &eventHandler;
    _prizeManager = &prizeManager;
    _tutorialManager = tutorialManager;
    _weaponsConfig = &weaponsConfig;
    _user = &user;
    _debugConfig = debugConfig;
}

void CHeadshotEvent2Menu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _eventEndedText->SetActive(false);
    // Called in every frame while due; the first call stops the countdown, which ends the calls.
    _countdown->AddTimeCallback([this] { OnEventEnded(); }, 0, false);
    // Subscribed at initialization, not at opening, so the signal can also arrive while the screen
    // is closed; OnEventRefresh tests the menu's state for that.
    Bus().Subscribe(this, &CHeadshotEvent2Menu::OnEventRefresh);
}

bool CHeadshotEvent2Menu::IsPendingResults() const
{
    return _eventHandler->HeadshotMania().GetEventState() == EHeadshotManiaEventState::PendingResults;
}

void CHeadshotEvent2Menu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    if (auto* resizer = _personalRewardsTitleResizer.Get())
    {
        resizer->Resize();
    }
    // The missing row decides between the two header texts: with a row the countdown shows,
    // without one the no-connection text does.
    const bool hasRow = _prizeManager->IsValid();
    _eventEndedText->SetActive(false);
    _countdownText->SetActive(hasRow);
    _noWifiConnectionText->SetActive(!hasRow);
    if (!hasRow)
    {
        Platform::LogWarning("The headshot event menu opens without the player's row on the leaderboard");
    }
    RepaintPersonalRewards();
    RepaintTotalRewards();
    RefreshInfoButtonVisibility();
    RefreshTopPanels();
    // Has to follow the header set-up above, which shows the countdown text and hides the ended
    // text. Run earlier, the ended header would be overwritten and an event already over would
    // open with its countdown text showing.
    if (IsPendingResults())
    {
        OnEventEnded();
    }
}

void CHeadshotEvent2Menu::OnMenuOpenEnd()
{
    CMorvikMenuCore::OnMenuOpenEnd();
    auto& variables = _user->GlobalVariables();
    if (variables.GetOrCreate(EGlobalVariable::HeadshotEventPopUpSeen).BoolValue())
    {
        return;
    }
    // Booked whether or not the dialog comes now: it is offered on the first opening only, in a player's life.
    variables.SetVariable(EGlobalVariable::HeadshotEventPopUpSeen, true);
    // Three conditions must hold together: pop-ups allowed, no tutorial running and a rifle left
    // to win. If one fails on the first opening, the dialog is not tried again, because the
    // variable is already set.
    const bool popUpsAllowed = CDebugConfig::PopUpsShown(_debugConfig.Get());
    const bool tutorialRunning = _tutorialManager && _tutorialManager->IsRunning();
    if (popUpsAllowed && !tutorialRunning && CanShowWeaponReward())
    {
        // The wait runs detached from this method, so it is tied to the menu and to the
        // cancellation token; either can end it before the dialog opens.
        OpenRewardDialogLater().OwnedBy(*this).CancelledBy(CtsProvider().Token()).Forget();
    }
}

Platform::CTask<> CHeadshotEvent2Menu::OpenRewardDialogLater()
{
    co_await Platform::Delay(RewardDialogDelay);
    Bus().Send(COpenMenuSignal(EMenuId::HeadshotEventRewardDialogMenu, false));
}

void CHeadshotEvent2Menu::OnMenuCloseEnd()
{
    // The ended event's prize is settled by the claim-prize menu, which lets the event move on to its queue.
    if (IsPendingResults())
    {
        Bus().Send(COpenClaimPrizeSignal(EClaimPrizeContext::HeadshotMania));
    }
    CMorvikMenuCore::OnMenuCloseEnd();
}

// Both panels follow one flag in opposite directions, so exactly one of them is visible and takes
// input. Interactivity is switched along with visibility to keep the hidden panel from receiving
// taps.
void CHeadshotEvent2Menu::RefreshTopPanels()
{
    const bool pending = IsPendingResults();
    _personalRewardsManager->SetVisible(!pending);
    _personalRewardsManager->SetInteractable(!pending);
    _eventFinishedPanel->SetVisible(pending);
    _eventFinishedPanel->SetInteractable(pending);
}

void CHeadshotEvent2Menu::RepaintPersonalRewards()
{
    _personalRewardsManager->Repaint();
}

// Keeps the pool's order and drops what cannot or need not be shown. For example, a pool of an
// empty entry, a rifle owned at its current tier, a rifle not owned and a soft currency prize
// gives two entries: the second rifle as it is and the currency as the inflation handler returns
// it.
std::vector<std::shared_ptr<ServerData::IValueEntity>> CHeadshotEvent2Menu::TotalRewards() const
{
    std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards;
    const auto& weapons = _user->Weapons();
    for (const auto& prize : _eventHandler->HeadshotMania().PrizePoolRewards())
    {
        if (!prize)
        {
            continue;
        }
        // The entity's type, not its id, marks a rifle. Its id must then be found in the weapons
        // config; an unknown one is logged and left out, so one bad entry does not empty the
        // panel.
        if (dynamic_cast<const ServerData::CTagValueEntity*>(prize.get()))
        {
            const auto* weapon = _weaponsConfig->TryGetWeaponConfig(prize->Id());
            if (!weapon)
            {
                Platform::LogWarning("The headshot event's prize pool names {}, which is no rifle", Platform::EnumName(prize->Id()));
                continue;
            }
            if (weapons.IsOwnedAtCurrentTier(weapon->Id()))
            {
                continue;
            }
            rewards.push_back(prize);
            continue;
        }
        // The handler's result is shown in place of the pool's entry, so the panel shows the
        // adjusted reward.
        rewards.push_back(_inflationHandler->GetModifiedReward(prize));
    }
    return rewards;
}

void CHeadshotEvent2Menu::RepaintTotalRewards()
{
    _rewardsPanel->RepaintRewards(TotalRewards());
}

void CHeadshotEvent2Menu::RefreshInfoButtonVisibility()
{
    _infoButtonWrapper->SetActive(CanShowWeaponReward());
}

// A failure to read the prize counts as no rifle: the info button stays hidden and the dialog is
// not offered, while the rest of the screen still opens. Only exceptions derived from
// std::exception are caught.
bool CHeadshotEvent2Menu::CanShowWeaponReward() const
{
    try
    {
        return _prizeManager->CanGetWeaponReward();
    }
    catch (const std::exception& error)
    {
        Platform::LogWarning("The headshot event's prize rifle cannot be read: {}", error.what());
        return false;
    }
}

// Can be called repeatedly, since it only sets fixed states and reads the button's visibility
// again. That matters because the countdown and the refresh signal may both report the same end.
void CHeadshotEvent2Menu::OnEventEnded()
{
    _countdown->SetActive(false);
    _countdownText->SetActive(false);
    _eventEndedText->SetActive(true);
    RefreshInfoButtonVisibility();
}

void CHeadshotEvent2Menu::OnEventRefresh(const CFakeEventRefreshSignal& signal)
{
    // Runs for a closed menu too, and for states other than pending results, so the strip comes
    // back when the event is no longer waiting for its claim.
    RefreshTopPanels();
    // The countdown calls back only within its last second: a clock that jumps past the end reaches the header here.
    if (signal.ActiveState == EHeadshotManiaEventState::PendingResults && State() != OrvaneEngine::EMenuState::Closed)
    {
        OnEventEnded();
    }
}

} // namespace Morvik
