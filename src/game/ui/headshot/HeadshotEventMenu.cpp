/*
 * Shows the headshot event's standings and rewards, and moves to the results when the event ends
 * while the menu is open. Opening picks a panel from the connection and the event state and fills
 * both reward lists. The end can arrive by the countdown or by the event's refresh signal, in
 * either order; two flags, _hasEnded and _showsResults, keep the changeover from running twice.
 * Panel switches run as tasks that hold an input lock, and closing during the results sends the
 * player on to claim the prize.
 */
#include "game/ui/headshot/HeadshotEventMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/EValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/DebugConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotEventMenu);

namespace HeadshotMenuDetail
{

constexpr const char* YourRewardsKey = "HeadshotEvent.YourRewards";

bool IsSoftCurrency(const ServerData::IValueEntity& reward)
{
    return reward.Id() == ServerData::EValueEntity::SoftCurrency;
}

} // namespace HeadshotMenuDetail

CHeadshotEventMenu::CHeadshotEventMenu() : _switchPanelInputLock(std::make_unique<CInputLock>("SwitchPanel", EInputLockLayer::GoTo, true))
{
}

CHeadshotEventMenu::~CHeadshotEventMenu() = default;

void CHeadshotEventMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                CConnectionStatusProvider& connectionStatus, CHeadshotManiaEventHandler& eventHandler,
                                CHeadshotManiaPrizeManager& prizeManager, CSoftCurrencyInflationHandler& inflation,
                                ITutorialManager& tutorialManager, CUserGlobalVariables& globalVariables, CUserWeapons& weapons,
                                OrvaneEngine::ITranslation& translation, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                CDebugConfig* debugConfig)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _connectionStatus = &connectionStatus;
    _eventHandler = &eventHandler;
    _prizeManager = &prizeManager;
    _inflation = &inflation;
    _tutorialManager = &tutorialManager;
    _globalVariables = &globalVariables;
    _weapons = &weapons;
    _translation = &translation;
    _weaponsConfig = &weaponsConfig;
    _debugConfig = debugConfig;
}

void CHeadshotEventMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _eventEndedText->SetActive(false);
    _translation->OnLanguageChanged().Subscribe(this, &CHeadshotEventMenu::OnLanguageChanged);
    Bus().Subscribe(this, &CHeadshotEventMenu::OnOtherMenuClosed);
    Bus().Subscribe(this, &CHeadshotEventMenu::OnEventRefresh);
    // Registered once here, not on each opening, so an end is reported through one callback. It
    // comes with one second left, ahead of the event's own change of state.
    _countdown->AddTimeCallback([this] { OnEventEnded(); }, 1, false);
    for (const auto& entry : _panels)
    {
        entry.Panel->Initialize();
    }
}

void CHeadshotEventMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    const bool hasRow = _prizeManager->IsValid();
    // Opened after the end, the rewards leaderboard is what shows; nothing is to change over.
    _hasEnded = _eventHandler->HeadshotMania().GetEventState() == EHeadshotManiaEventState::PendingResults;
    // _hasEnded says the end has been handled, _showsResults that the final standings are on show.
    // Opened during the results, both start true and OnEventRefresh has nothing to do; otherwise
    // both start false, which also clears what the previous opening left.
    _showsResults = _hasEnded;
    _eventEndedText->SetActive(false);
    _countdownText->SetActive(hasRow);
    _noWifiConnectionText->SetActive(!hasRow);
    RefreshInfoButtonVisibility();
    SetActiveTopBar(false);
    RepaintPlayerRewards();
    RepaintTotalRewards();
    ShowActivePanel();
}

void CHeadshotEventMenu::OnMenuOpenEnd()
{
    CMorvikMenuCore::OnMenuOpenEnd();
    // The dialog check waits on a delay, so it runs on as its own task and opening does not wait
    // for it.
    TryOpenPopUpMenuAsync().Forget();
}

void CHeadshotEventMenu::OnMenuCloseStart()
{
    CMorvikMenuCore::OnMenuCloseStart();
    SetActiveTopBar(true);
}

void CHeadshotEventMenu::OnMenuCloseEnd()
{
    if (auto* panel = _activePanel.Get())
    {
        panel->SetVisible(false);
    }
    // Cleared so that the next opening starts without a panel, even if ShowActivePanel finds none
    // to show; SwitchPanel would otherwise compare against a panel already hidden.
    _activePanel = {};
    // The prize of an ended event is claimed only through the claim-prize menu, and the event waits in its results
    // until then: every way out of the menu leads there.
    if (_eventHandler->HeadshotMania().GetEventState() == EHeadshotManiaEventState::PendingResults)
    {
        Bus().Send(COpenClaimPrizeSignal(EClaimPrizeContext::HeadshotMania));
    }
    CMorvikMenuCore::OnMenuCloseEnd();
}

void CHeadshotEventMenu::SetActiveTopBar(bool active)
{
    if (auto* topBar = PlayerTopBar())
    {
        topBar->SetVisibleAnimated(active, 0, CPlayerTopBar::FadeDuration);
    }
}

void CHeadshotEventMenu::RefreshInfoButtonVisibility()
{
    _infoButtonWrapper->SetActive(CanShowWeaponReward());
}

bool CHeadshotEventMenu::CanShowWeaponReward() const
{
    const auto* weapon = _eventHandler->TryGetRewardWeaponConfig();
    // False both when the event has no weapon reward and when that weapon is owned at the current
    // tier. The info button and the reward dialog share this answer, so they appear under the same
    // condition.
    return weapon && !_weapons->IsOwnedAtCurrentTier(weapon->Id());
}

bool CHeadshotEventMenu::IsWeaponOwnedAtAnyTier(const ServerData::IValueEntity& reward) const
{
    const auto* weapon = _weaponsConfig->TryGetWeaponConfig(reward.Id());
    // Asks with tier 0 rather than the current tier, so this is a different question from the one
    // in CanShowWeaponReward. A reward that is no weapon gives false.
    return weapon && _weapons->IsOwnedWeapon(weapon->Id(), 0);
}

std::vector<std::shared_ptr<ServerData::IValueEntity>> CHeadshotEventMenu::PlayerRewards() const
{
    std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards;
    // Without a valid row there is no position to look rewards up by, so the list stays empty.
    if (!_prizeManager->IsValid())
    {
        return rewards;
    }
    for (auto& reward : _prizeManager->GetPrizeRewards(_prizeManager->GetPlayerPosition()))
    {
        if (!reward)
        {
            continue;
        }
        // A tag reward is left out when it is a weapon already owned; a tag with no weapon config
        // stays in the list.
        if (dynamic_cast<const ServerData::CTagValueEntity*>(reward.get()) && IsWeaponOwnedAtAnyTier(*reward))
        {
            continue;
        }
        // Soft currency is shown at its inflation-adjusted amount; other rewards pass through as
        // they are. TotalRewards does the same, so the two lists stay comparable.
        rewards.push_back(HeadshotMenuDetail::IsSoftCurrency(*reward) ? _inflation->GetModifiedReward(reward) : reward);
    }
    return rewards;
}

std::vector<std::shared_ptr<ServerData::IValueEntity>> CHeadshotEventMenu::TotalRewards() const
{
    std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards;
    for (const auto& reward : _eventHandler->HeadshotMania().PrizePoolRewards())
    {
        if (!reward)
        {
            continue;
        }
        if (dynamic_cast<const ServerData::CTagValueEntity*>(reward.get()))
        {
            const auto* weapon = _weaponsConfig->TryGetWeaponConfig(reward->Id());
            // Here ownership counts at the current tier: a weapon held from another tier still
            // appears in the pool. A tag with no weapon config is dropped, unlike in
            // PlayerRewards.
            if (!weapon || _weapons->IsOwnedAtCurrentTier(weapon->Id()))
            {
                continue;
            }
        }
        rewards.push_back(HeadshotMenuDetail::IsSoftCurrency(*reward) ? _inflation->GetModifiedReward(reward) : reward);
    }
    return rewards;
}

void CHeadshotEventMenu::RepaintPlayerRewardsPercentageText()
{
    // The icon takes the place of the number while there is no valid row to compute a share from.
    std::string share = InlineNoConnectionIcon;
    if (_prizeManager->IsValid())
    {
        // The share is a fraction and is shown with one decimal: 0.125 becomes 12.5%.
        share = Platform::FormatNumber(static_cast<double>(_prizeManager->GetPlayerPrizePercent() * 100.0f), "F1") + "%";
    }
    const std::string args[] = {share};
    _playerRewardsPercentageText->SetValue(
        _translation->GetText(HeadshotMenuDetail::YourRewardsKey, args).value_or(HeadshotMenuDetail::YourRewardsKey));
}

void CHeadshotEventMenu::RepaintPlayerRewards()
{
    RepaintPlayerRewardsPercentageText();
    _playerRewardsPanel->RepaintRewards(PlayerRewards());
}

void CHeadshotEventMenu::RepaintTotalRewards()
{
    _totalRewardsPanel->RepaintRewards(TotalRewards());
}

CHeadshotEventMenuPanel* CHeadshotEventMenu::FindPanel(EHeadshotEventMenuPanelType type) const
{
    for (const auto& entry : _panels)
    {
        if (entry.Type == type)
        {
            return entry.Panel.Get();
        }
    }
    return nullptr;
}

void CHeadshotEventMenu::ShowActivePanel()
{
    EHeadshotEventMenuPanelType key = EHeadshotEventMenuPanelType::Tiers;
    // Being offline is tested first, so it wins even when the results are pending. The panel
    // appears at once, without the animations of SwitchPanelAsync.
    if (!_connectionStatus->IsOnline())
    {
        key = EHeadshotEventMenuPanelType::Offline;
    }
    else if (_eventHandler->HeadshotMania().GetEventState() == EHeadshotManiaEventState::PendingResults)
    {
        key = EHeadshotEventMenuPanelType::Rewards;
    }
    auto* panel = FindPanel(key);
    if (!panel)
    {
        Platform::LogWarning("The headshot event menu has no {} panel", Platform::EnumName(key));
        return;
    }
    _activePanel = *panel;
    panel->SetVisible(true);
    panel->Repaint();
}

void CHeadshotEventMenu::OnEventEnded()
{
    // Set first, so that a refresh arriving after the countdown takes the repaint branch in
    // OnEventRefresh instead of ending the event again.
    _hasEnded = true;
    _countdown->SetActive(false);
    _countdownText->SetActive(false);
    _eventEndedText->SetActive(true);
    // The bots' last climb comes with the end: the player's rank, and so the share and the prize, may have moved.
    RepaintPlayerRewards();
    SwitchPanel(EHeadshotEventMenuPanelType::Rewards);
}

void CHeadshotEventMenu::SwitchPanel(EHeadshotEventMenuPanelType type)
{
    // With the wanted panel already active there is no animation to play and input is not locked.
    if (auto* active = _activePanel.Get(); active && active->Type() == type)
    {
        return;
    }
    SwitchPanelAsync(type, CtsProvider().Token()).Forget();
}

bool CHeadshotEventMenu::IsSwitchingPanel() const
{
    // A count, not a flag, because switches may overlap: with two running, the first to finish
    // leaves 1 and the menu still reports a switch.
    return _switches > 0;
}

Platform::CTask<> CHeadshotEventMenu::SwitchPanelAsync(EHeadshotEventMenuPanelType type, Platform::CCancellationToken token)
{
    Events().AddInputLocker(*_switchPanelInputLock);
    ++_switches;
    // The guard also runs when a cancelled animation throws, so neither the count nor the lock
    // outlives the switch.
    Platform::CScopeGuard unlock(
        [this]
        {
            --_switches;
            // A scene that goes may take its event system, and the lock with it, before the switch ends.
            if (EventSystem)
            {
                Events().RemoveInputLocker(*_switchPanelInputLock);
            }
        });
    if (auto* active = _activePanel.Get())
    {
        co_await active->PlayHideAnimation(token);
    }
    if (auto* next = FindPanel(type))
    {
        // The new panel becomes the active one once the old has been hidden, and is repainted
        // before its animation so that it does not come in with old contents.
        _activePanel = *next;
        next->Repaint();
        co_await next->PlayShowAnimation(token);
        next->SetVisible(true);
    }
    token.ThrowIfCancellationRequested();
}

Platform::CTask<> CHeadshotEventMenu::TryOpenPopUpMenuAsync()
{
    // Leaving here does not touch the visited variable, so the dialog can still come on a later
    // try.
    if (_tutorialManager->IsRunning() || !CanShowWeaponReward())
    {
        co_return;
    }
    auto& visited = _globalVariables->GetOrCreate(ServerData::EGlobalVariable::HeadshotEventVisited);
    if (visited.BoolValue())
    {
        co_return;
    }
    // Marked before the debug check and the delay: a second call during the wait stops at the
    // check above, and a dialog skipped after this point is not offered again.
    _globalVariables->SetVariable(ServerData::EGlobalVariable::HeadshotEventVisited, true);
    if (!CDebugConfig::PopUpsShown(_debugConfig.Get()))
    {
        co_return;
    }
    co_await Platform::Delay(RewardDialogDelay);
    // The dialog stands over this menu: closed within the delay, the menu takes it along.
    if (State() == OrvaneEngine::EMenuState::Opened || State() == OrvaneEngine::EMenuState::Opening)
    {
        Bus().Send(COpenMenuSignal(EMenuId::HeadshotEventRewardDialogMenu, false));
    }
}

void CHeadshotEventMenu::OnOtherMenuClosed(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    // Another try once the explanation menu has gone; if the dialog was already offered, the
    // visited variable ends it.
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ExplanationMenu) && State() == OrvaneEngine::EMenuState::Opened)
    {
        TryOpenPopUpMenuAsync().Forget();
    }
}

void CHeadshotEventMenu::OnEventRefresh(const CFakeEventRefreshSignal& signal)
{
    // The countdown sees the end only in its last second; a clock that jumps past it (a device asleep, a time zone
    // changed) ends the event between two frames, and the event's own news of it does the same.
    if (_showsResults || State() != OrvaneEngine::EMenuState::Opened || signal.ActiveState != EHeadshotManiaEventState::PendingResults)
    {
        return;
    }
    // The first pending-results refresh of an opening gets this far and later ones return above.
    // If it beats the countdown, _hasEnded is false and the whole ending runs; if it comes second,
    // a repaint is enough.
    _showsResults = true;
    if (!_hasEnded)
    {
        OnEventEnded();
        return;
    }
    // The countdown's last second came first and painted the board of the last refresh; the results climb it once
    // more, and the claim pays the rank they give.
    RepaintPlayerRewards();
    // While the old panel is still being hidden, the rewards panel is not yet active and needs no
    // repaint here: the running switch repaints it before showing it.
    if (auto* rewards = FindPanel(EHeadshotEventMenuPanelType::Rewards); rewards && _activePanel.Get() == rewards)
    {
        rewards->Repaint();
    }
}

void CHeadshotEventMenu::OnLanguageChanged(const OrvaneEngine::ITranslation&)
{
    // The share text is composed here from a translated template, so it has to be rebuilt when the
    // language changes.
    RepaintPlayerRewardsPercentageText();
}

} // namespace Morvik
