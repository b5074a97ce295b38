#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/input/EventSystem.h"
#include "data/campaign/CampaignIds.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/hud/GameModeHudBase.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/tabs/TabButton.h"
#include "game/ui/tabs/TabContent.h"
#include "game/ui/tabs/TabsManager.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CEventSystem;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CContainer;
class CHorizontalLayoutGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CInputLock;
class CMainMenuHudTabAnimationsProcessor;
class CTabButton;
class CTabContent;
class CUserPlayModes;
class IGameModeManager;
struct CGameModeActivatedSignal;
struct CGameModeDeactivatedSignal;
struct COpenMainMenuTabCommandSignal;
struct CRemoteConfigFetchedSignal;

/// One tab of the main menu as a layout names it.
class CMainMenuHudTabEntry
{
public:
    EMainMenuHudTabId Id() const { return _id; }
    STabViewData ViewData() const { return {_tabContent, _tabButton, _unlockConditionId}; }

private:
    EMainMenuHudTabId _id = EMainMenuHudTabId::None;
    Platform::CRef<CTabContent> _tabContent;
    Platform::CRef<CTabButton> _tabButton;
    EUnlockConditionId _unlockConditionId = EUnlockConditionId::None;

    AUTHORED_FIELDS(CMainMenuHudTabEntry, _id, _tabContent, _tabButton, _unlockConditionId)
};

/// The main menu's HUD: the bottom tab bar and the five pages behind it. It switches tabs on request (a bus command
/// only while the main menu is the mode), jumps to the map with a kind of mission chosen, and hands out pages to
/// whoever needs one. Every switch slides the pages and is announced on the bus.
class CMainMenuHud final : public CGameModeHudBase, public OrvaneEngine::OrvaneFramework::IIHaveChildFrameworkComponents
{
public:
    CMainMenuHud();
    ~CMainMenuHud() override;

    /// A bare HUD without a bar (a stand-in for other screens) needs none of the optional services.
    void Inject(IMarkersManager* markersManager, OrvaneEngine::IEventBus& eventBus, IUnlockConditionManager* unlockConditionManager,
                IGameModeManager* gameModeManager, CUserPlayModes* playModes, OrvaneEngine::CEventSystem* eventSystem,
                Platform::CContainer& container);

    void Initialize() override;
    void SetActive(bool state) override;
    std::vector<OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent*> GetChildFrameworkComponents() override;

    void SwitchTab(EMainMenuHudTabId tabId);
    /// Opens the map with that kind of mission chosen; a campaign kind chooses the campaign's next mission.
    void SwitchToMap(ServerData::EMissionType missionType);
    EMainMenuHudTabId ActiveTab() const;

    /// The tab's page as a T: null when it is another kind; std::out_of_range when the tab is not in the bar.
    template <class T>
    T* GetTabContent(EMainMenuHudTabId tabId) const
    {
        return _tabsManager ? _tabsManager->template GetTabContent<T>(tabId) : nullptr;
    }

protected:
    void OnDestroy() override;

private:
    void OnTabSwitched(const std::pair<EMainMenuHudTabId, EMainMenuHudTabId>& change);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void OnOpenTabCommand(const COpenMainMenuTabCommandSignal& signal);
    void OnRemoteConfigFetched(const CRemoteConfigFetchedSignal& signal);

    std::vector<CMainMenuHudTabEntry> _tabs;
    Platform::COptionalRef<Platform::CHorizontalLayoutGroup> _tabsLayoutGroup;
    EMainMenuHudTabId _defaultTabId = EMainMenuHudTabId::Map;
    Platform::COptionalRef<Platform::CRectTransform> _tabsContainer;
    /// The tab of a HUD without a bar.
    EMainMenuHudTabId _activeTabWithoutBar = EMainMenuHudTabId::Map;

    std::unique_ptr<CTabsManager<EMainMenuHudTabId>> _tabsManager;
    std::unique_ptr<CMainMenuHudTabAnimationsProcessor> _tabsAnimationsProcessor;
    std::unique_ptr<CInputLock> _inputLock;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<CUserPlayModes> _playModes;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<Platform::CContainer> _diContainer;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _lockHeld = false;

    AUTHORED_FIELDS(CMainMenuHud, _tabs, _tabsLayoutGroup, _defaultTabId, _tabsContainer)
};

} // namespace Morvik
