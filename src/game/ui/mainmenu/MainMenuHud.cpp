/*
 * Runs the main menu's tabs in two forms. With tabs laid out, Initialize builds a tabs manager,
 * and its switch event is passed on to the bus; without them Initialize stops early, and SwitchTab
 * merely remembers the tab and sends the same signal itself. Bus signals drive the rest: mode
 * changes take and release the input lock and restore the default tab, while commands and fetched
 * configuration reach the bar. Inject must come before Initialize, which uses the services it
 * stores.
 */
#include "game/ui/mainmenu/MainMenuHud.h"

#include "platform/content/Template.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/ui/mainmenu/MainMenuHudTabAnimationsProcessor.h"
#include "game/ui/tabs/TabButton.h"
#include "game/ui/tabs/TabContent.h"

#include <stdexcept>
#include <utility>

namespace Morvik
{

using namespace Platform;
using ServerData::EMissionType;

REGISTER_COMPONENT(CMainMenuHud);

namespace Detail
{

// Missing mode data counts as another mode, so an activation without it releases the input lock.
bool IsMainMenu(const std::shared_ptr<IGameModeData>& mode)
{
    return mode && mode->Id() == EGameMode::MainMenu;
}

} // namespace Detail

// The constructor and destructor are defined here because the header only forward-declares
// CInputLock and the animations processor, and a unique_ptr needs the full type to delete its
// object.
CMainMenuHud::CMainMenuHud() = default;
CMainMenuHud::~CMainMenuHud() = default;

void CMainMenuHud::Inject(IMarkersManager* markersManager, OrvaneEngine::IEventBus& eventBus,
                          IUnlockConditionManager* unlockConditionManager, IGameModeManager* gameModeManager, CUserPlayModes* playModes,
                          OrvaneEngine::CEventSystem* eventSystem, CContainer& container)
{
    CGameModeHudBase::Inject(markersManager, eventBus);
    _eventBus = &eventBus;
    _unlockConditionManager = unlockConditionManager;
    _gameModeManager = gameModeManager;
    _playModes = playModes;
    if (eventSystem)
    {
        _eventSystem = *eventSystem;
    }
    _diContainer = &container;
}

// Reads the authored entries, not the tabs manager, so the pages are found even before Initialize.
// Entries without a page are skipped.
std::vector<OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent*> CMainMenuHud::GetChildFrameworkComponents()
{
    std::vector<OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent*> children;
    for (const auto& entry : _tabs)
    {
        if (auto* content = entry.ViewData().TabContent.Get())
        {
            children.push_back(content);
        }
    }
    return children;
}

void CMainMenuHud::Initialize()
{
    CGameModeHudBase::Initialize();
    // A HUD without tabs takes no lock and subscribes to nothing, so the handlers below can count
    // on the objects made in the rest of this method.
    if (_tabs.empty())
    {
        return;
    }
    if (!_unlockConditionManager || !_eventSystem || !_tabsContainer)
    {
        throw std::logic_error("the main menu's tab bar needs the unlock rules, the event system and the pages' container");
    }
    _tabsManager = std::make_unique<CTabsManager<EMainMenuHudTabId>>(*_unlockConditionManager);
    CTabsManager<EMainMenuHudTabId>::CTabs tabs;
    for (const auto& entry : _tabs)
    {
        tabs.Insert(entry.Id(), entry.ViewData());
    }
    _tabsManager->Initialize(tabs, _defaultTabId);
    // Made after the first switch, so the default tab is neither slid in nor announced.
    _tabsAnimationsProcessor = std::make_unique<CMainMenuHudTabAnimationsProcessor>(*_tabsManager, *_tabsContainer, *_eventSystem);
    _diContainer->Inject(*_tabsAnimationsProcessor);
    _tabsManager->OnTabSwitched.Subscribe(this, &CMainMenuHud::OnTabSwitched);
    // The lock is made before the subscriptions because OnGameModeActivated dereferences it.
    _inputLock = std::make_unique<CInputLock>("MainMenuHud", EInputLockLayer::Menu, Object(), false);
    _eventBus->Subscribe(this, &CMainMenuHud::OnGameModeActivated);
    _eventBus->Subscribe(this, &CMainMenuHud::OnGameModeDeactivated);
    _eventBus->Subscribe(this, &CMainMenuHud::OnOpenTabCommand);
    _eventBus->Subscribe(this, &CMainMenuHud::OnRemoteConfigFetched);
}

void CMainMenuHud::SetActive(bool state)
{
    CGameModeHudBase::SetActive(state);
    if (auto* group = _tabsLayoutGroup.Get())
    {
        group->SetEnabled(state);
    }
    // Lock states are read again on each showing, to pick up unlocks gained while the HUD was
    // hidden.
    if (state && _tabsManager)
    {
        _tabsManager->RefreshLockButtons();
    }
}

void CMainMenuHud::SwitchTab(EMainMenuHudTabId tabId)
{
    if (_tabsManager)
    {
        // The manager's event leads to OnTabSwitched, which sends the signal; sending one here too
        // would announce the switch twice.
        _tabsManager->SwitchTab(tabId);
        return;
    }
    if (tabId == _activeTabWithoutBar)
    {
        return;
    }
    // The new tab is stored before the signal goes out, so a listener that asks ActiveTab already
    // gets the opened one.
    const EMainMenuHudTabId closed = std::exchange(_activeTabWithoutBar, tabId);
    _eventBus->Send(CMainMenuHudTabSwitchedSignal(tabId, closed));
}

void CMainMenuHud::SwitchToMap(EMissionType missionType)
{
    // The tab switch comes first, so the map tab has been requested before the mission type is
    // announced.
    SwitchTab(EMainMenuHudTabId::Map);
    const bool isCampaign = missionType == EMissionType::Normal || missionType == EMissionType::Bosses;
    EMissionType selected = missionType;
    if (isCampaign && _playModes)
    {
        if (const auto mission = _playModes->GetCampaign().GetNextCampaignMission())
        {
            // The next mission's type wins over the one asked for: a request for Bosses sends
            // Normal if a normal mission is next. With no next mission the requested type stands.
            selected = mission->Type();
        }
    }
    _eventBus->Send(COnMissionTypeChangedSignal(selected, isCampaign));
}

EMainMenuHudTabId CMainMenuHud::ActiveTab() const
{
    return _tabsManager ? _tabsManager->SelectedTab() : _activeTabWithoutBar;
}

void CMainMenuHud::OnTabSwitched(const std::pair<EMainMenuHudTabId, EMainMenuHudTabId>& change)
{
    // The event's pair is closed tab, then opened tab, while the signal takes the opened one
    // first.
    _eventBus->Send(CMainMenuHudTabSwitchedSignal(change.second, change.first));
}

void CMainMenuHud::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (!_eventSystem)
    {
        return;
    }
    if (Detail::IsMainMenu(signal.GameMode))
    {
        _eventSystem->AddInputLocker(*_inputLock);
        // Remembered so that OnDestroy gives back the lock only if it is still held.
        _lockHeld = true;
    }
    else
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
        _lockHeld = false;
    }
}

// Leaving the main menu returns the bar to its default tab, ready for the next visit; the end of
// another mode leaves the tab alone.
void CMainMenuHud::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (Detail::IsMainMenu(signal.GameMode))
    {
        _tabsManager->SetDefaultTab();
    }
}

// A command that arrives in another mode is dropped, not kept for later.
void CMainMenuHud::OnOpenTabCommand(const COpenMainMenuTabCommandSignal& signal)
{
    if (_gameModeManager && Detail::IsMainMenu(_gameModeManager->CurrentGameModeData()))
    {
        SwitchTab(signal.TabId);
    }
}

void CMainMenuHud::OnRemoteConfigFetched(const CRemoteConfigFetchedSignal&)
{
    _tabsManager->RefreshLockButtons();
}

void CMainMenuHud::OnDestroy()
{
    if (auto* eventSystem = _eventSystem.Get(); eventSystem && _inputLock && _lockHeld)
    {
        eventSystem->RemoveInputLocker(*_inputLock);
    }
    // The processor was built on a reference to the tabs manager, so it goes first.
    _tabsAnimationsProcessor.reset();
    _tabsManager.reset();
    CGameModeHudBase::OnDestroy();
}

} // namespace Morvik
