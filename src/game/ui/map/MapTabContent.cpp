/*
 * Runs the map tab: the marker on its menu button, the mission panels, and hiding the map under
 * the contracts menu. Many bus signals end in RefreshMarker, whose marker takes its number from
 * GetCountMarkers; a change of mission type also repaints the panels a frame later.
 * _isCustomMarkerRunning and a counter in the global variables together carry the tutorial marker
 * from the armory or a dialog to the next Show. OnHudInitialized creates the marker, and until
 * then refreshes do nothing.
 */
#include "game/ui/map/MapTabContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "data/campaign/ChapterConfig.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/ETutorialType.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/ui/campaign/CampaignPathContent.h"
#include "game/ui/map/MapPlayButton.h"
#include "game/ui/map/MissionRequirementsPanel.h"
#include "game/ui/map/PlayMissionHandler.h"
#include "game/ui/map/PlayingMissionPanelInfo.h"
#include "game/ui/map/WeaponReadyPanel.h"
#include "game/ui/markers/badges/UiMarker.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EGlobalVariable;

REGISTER_COMPONENT(CMapTabContent);

CMapPlayButton& CMapTabContent::PlayButton() const
{
    return *_playButton;
}

CCampaignPathContent& CMapTabContent::PathContent() const
{
    return *_pathContent;
}

void CMapTabContent::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                            CUserGlobalVariables& globalVariables, IRemoteConfig& remoteConfig, OrvaneEngine::IMenuManager& menuManager,
                            CWeaponPropagationHelper* weaponPropagationHelper, CPlayMissionHandler& playMissionHandler,
                            CNewGamePlusProvider& newGamePlus, CUser& user)
{
    _playMissionHandler = &playMissionHandler;
    _newGamePlus = &newGamePlus;
    // The base class takes these two, and Initialize gets the bus back through EventBus().
    CTabContent::Inject(ctsProvider, eventBus);
    _globalVariables = &globalVariables;
    _remoteConfig = &remoteConfig;
    _menuManager = &menuManager;
    // Comes as a pointer and may be null; GetCountMarkers then leaves the rifle offer out.
    _weaponPropagationHelper = weaponPropagationHelper;
    _user = &user;
}

void CMapTabContent::Initialize()
{
    CMainMenuHudTabContent::Initialize();
    auto& bus = EventBus();
    bus.Subscribe(this, &CMapTabContent::Refresh);
    bus.Subscribe<CServerTimeInitializedSignal>(*this, [this](const CServerTimeInitializedSignal&) { RefreshMarker(); });
    bus.Subscribe(this, &CMapTabContent::OnMenuCloseEnd);
    bus.Subscribe(this, &CMapTabContent::OnMenuCloseStart);
    bus.Subscribe(this, &CMapTabContent::OnMenuOpenEnd);
    bus.Subscribe<CContractRewardClaimedSignal>(*this, [this](const CContractRewardClaimedSignal&) { RefreshMarker(); });
    bus.Subscribe<CContractProgressChangedSignal>(*this, [this](const CContractProgressChangedSignal&) { RefreshMarker(); });
    bus.Subscribe<CDailyRewardClaimedSignal>(*this, [this](const CDailyRewardClaimedSignal&) { RefreshMarker(); });
    bus.Subscribe<COnMissionTypeChangedSignal>(*this,
                                               [this](const COnMissionTypeChangedSignal&)
                                               {
                                                   RefreshMarker();
                                                   RepaintMissionPanelsNextFrame().OwnedBy(*this).Forget();
                                               });
    bus.Subscribe<CRemoteConfigFetchedSignal>(*this, [this](const CRemoteConfigFetchedSignal&) { RefreshMarker(); });
    bus.Subscribe(this, &CMapTabContent::OnArmoryBackWeaponsPart);
    bus.Subscribe(this, &CMapTabContent::OnDialogMenuClosed);
    // Lets other code ask for a marker refresh over the bus without holding this tab.
    bus.AddTaskHandler(this, &CMapTabContent::OnRefreshMarkersTask);
}

void CMapTabContent::OnHudInitialized(CGameModeHudBase& parentHud)
{
    // The marker is given a function and not a number, so the count can be taken anew on a
    // refresh. CreateMarker returns a reference, and only its address is kept here.
    _buttonMarker =
        &parentHud.CreateMarker([this] { return GetCountMarkers(); }, EMenuMarkerType::Important, *_markerPoint, EMenuMarkerInfoType::Auto);
}

// Returns the marker's number and, in the tutorial case, also sets _isCustomMarkerRunning, so
// calling it is more than a query. The tutorial marker comes up only when nothing else counts and
// this tab is not active.
int CMapTabContent::GetCountMarkers()
{
    // The daily rewards, contracts and live events hold no claimable rewards yet, so only the rifle offer counts.
    int sum = 0;
    if (_globalVariables->GetOrCreate(EGlobalVariable::EnableWeaponTrayIconScaleMarker).BoolValue() && _weaponPropagationHelper &&
        _weaponPropagationHelper->CanBuyWeaponInChapter())
    {
        // The variant's integer is itself the amount added: a value of 2 gives 2, while 0 adds
        // nothing and leaves room for the tutorial marker.
        sum += _remoteConfig->GetValue(ERemoteConfigKey::WeaponHcPriceScalingVariant).IntValue;
    }
    if (sum == 0 && !IsActive() && CanShowTutorialInfoMarker())
    {
        _isCustomMarkerRunning = true;
        return 1;
    }
    return sum;
}

// The counter has to be exactly 1. Starting from 0, a return from the armory's weapons part raises
// it to 1 and the marker may show; the next Show raises it to 2 and the condition fails.
bool CMapTabContent::CanShowTutorialInfoMarker() const
{
    return _remoteConfig->GetValue(ERemoteConfigKey::DetailedWeaponUpgradeTutorialToggle).BoolValue &&
           _user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::WeaponUpgrade) &&
           _globalVariables->GetOrCreate(EGlobalVariable::MainMenuMapButtonCountCustomMarkersVisited).IntValue() == 1;
}

// Moves the counter on by one, but only under the same toggle and finished tutorial that
// CanShowTutorialInfoMarker asks for. The refresh runs either way and comes after the increment,
// so the marker is counted with the new value.
void CMapTabContent::TryModifyCustomMarker()
{
    if (_remoteConfig->GetValue(ERemoteConfigKey::DetailedWeaponUpgradeTutorialToggle).BoolValue &&
        _user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::WeaponUpgrade))
    {
        _globalVariables->IncrementValue(EGlobalVariable::MainMenuMapButtonCountCustomMarkersVisited);
    }
    RefreshMarker();
}

void CMapTabContent::OnRefreshMarkersTask(const CMapTabContentRefreshMarkersTask&)
{
    RefreshMarker();
}

// Signals can arrive before OnHudInitialized has created the marker; such a refresh is dropped.
void CMapTabContent::RefreshMarker()
{
    if (_buttonMarker)
    {
        _buttonMarker->Refresh();
    }
}

void CMapTabContent::Refresh(const CGameModeLoadedSignal& signal)
{
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        return;
    }
    RefreshMarker();
    // Sent on each load of the main menu, whether or not the chapter differs from before, so
    // listeners learn the last played chapter.
    EventBus().Send(CCampaignChapterChangedSignal(_user->PlayModes().GetCampaign().LastPlayedChapterId()));
}

// Dimmed means alpha 0, so the map and the tray icons are fully invisible and not just darker.
// Only the alpha changes; the objects stay active.
void CMapTabContent::SetMapDimmed(bool dimmed) const
{
    _mapContentGroup->SetAlpha(dimmed ? 0.0f : 1.0f);
    if (auto* tray = _trayIconsGroup.Get())
    {
        tray->SetAlpha(dimmed ? 0.0f : 1.0f);
    }
}

// The contracts menu hides the map only once it is fully open, and OnMenuCloseStart brings the map
// back as the menu begins to close, so the map is visible during both animations. Other menus only
// refresh the marker.
void CMapTabContent::OnMenuOpenEnd(const OrvaneEngine::CMenuOpenEndSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ContractsMenu))
    {
        SetMapDimmed(true);
    }
    RefreshMarker();
}

void CMapTabContent::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ContractsMenu))
    {
        SetMapDimmed(false);
    }
}

void CMapTabContent::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal&)
{
    // Started without waiting, so the count is taken a frame after the menu has closed.
    RefreshMarkerNextFrame().OwnedBy(*this).Forget();
}

CTask<> CMapTabContent::RefreshMarkerNextFrame()
{
    co_await NextFrame();
    RefreshMarker();
}

CTask<> CMapTabContent::RepaintMissionPanelsNextFrame()
{
    // The play-mission handler takes the new kind from the same signal; a frame later it answers for it.
    co_await NextFrame();
    RepaintMissionPanels();
}

// Brings the panels in line with the handler's current mission. With None they stay as they were.
// Each panel is optional, and the ready and requirements panels are opposites: one is made visible
// exactly when the other is hidden.
void CMapTabContent::RepaintMissionPanels()
{
    const auto type = _playMissionHandler->MissionType();
    if (type == ServerData::EMissionType::None)
    {
        return;
    }
    if (auto* playing = _playingMissionPanel.Get())
    {
        playing->Repaint(_user->PlayModes().GetCampaign().LastPlayedChapterId(), type);
    }
    const bool ready = _playMissionHandler->IsWeaponReady();
    if (auto* readyPanel = _weaponReadyPanel.Get())
    {
        readyPanel->SetVisible(ready);
    }
    if (auto* requirements = _missionRequirementsPanel.Get())
    {
        requirements->SetVisible(!ready);
        if (!ready)
        {
            // The panel gets both the plain tier and the one converted for display. These and the
            // unmet requirements are fetched only when the weapon is not ready.
            const int tier = _playMissionHandler->GetPlayData().first->Tier();
            requirements->Repaint(_playMissionHandler->BuildUnmetRequirements(), tier, _newGamePlus->GetDisplayTier(tier));
        }
    }
}

// Counts only until the tutorial marker runs. From then on Show moves the counter, so another
// visit to the armory cannot push it past 1 before the player has opened the map.
void CMapTabContent::OnArmoryBackWeaponsPart(const CArmoryBackWeaponsPartSignal&)
{
    if (!_isCustomMarkerRunning)
    {
        TryModifyCustomMarker();
    }
}

// The dialog about a weapon being ready is the second way to start the tutorial marker; other
// dialogs are ignored.
void CMapTabContent::OnDialogMenuClosed(const CDialogMenuClosedSignal& signal)
{
    if (!_isCustomMarkerRunning && signal.DialogType == EVisualDialogType::WeaponMissionReady)
    {
        TryModifyCustomMarker();
    }
}

void CMapTabContent::Show()
{
    CMainMenuHudTabContent::Show();
    // Drawn over the other pages, which stay where they are beneath it.
    Object().SetAsLastSibling();
    // Opening the map answers the tutorial marker: the counter goes from 1 to 2, and the refresh
    // that follows finds the condition no longer met.
    if (_isCustomMarkerRunning)
    {
        TryModifyCustomMarker();
    }
}

// Unlike Show, this does not go through the base class's method of the same name.
void CMapTabContent::Hide()
{
    // The map stays where it is beneath the page that slides over it; the slide switches it off at its end.
    SetActiveFlag(false);
    // Ends a show animation that may still be running, so it does not go on beneath the arriving
    // page.
    StopShowAnimation();
}

} // namespace Morvik
