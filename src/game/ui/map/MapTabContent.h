#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "game/ui/hud/GameModeHudBase.h"
#include "game/ui/mainmenu/MainMenuHudTabContent.h"

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class IMenuManager;
struct CMenuCloseEndSignal;
struct CMenuCloseStartSignal;
struct CMenuOpenEndSignal;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CCampaignPathContent;
class CMapPlayButton;
class CMissionRequirementsPanel;
class CNewGamePlusProvider;
class CPlayingMissionPanelInfo;
class CPlayMissionHandler;
class CUiMarker;
class CUser;
class CUserGlobalVariables;
class CWeaponPropagationHelper;
class CWeaponReadyPanel;
class IRemoteConfig;
struct CArmoryBackWeaponsPartSignal;
struct CDailyRewardClaimedSignal;
struct CDialogMenuClosedSignal;
struct CContractProgressChangedSignal;
struct CContractRewardClaimedSignal;
struct CGameModeLoadedSignal;
struct CMapTabContentRefreshMarkersTask;
struct COnMissionTypeChangedSignal;
struct CRemoteConfigFetchedSignal;
struct CServerTimeInitializedSignal;

/// The map tab's page: the campaign path, the header and the play button. It counts the badge on the map's tab
/// button, dims the map while the contracts menu is over it, and announces the chapter shown when the main menu
/// loads.
class CMapTabContent final : public CMainMenuHudTabContent, public IHudInitializedListener
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUserGlobalVariables& globalVariables,
                IRemoteConfig& remoteConfig, OrvaneEngine::IMenuManager& menuManager, CWeaponPropagationHelper* weaponPropagationHelper,
                CPlayMissionHandler& playMissionHandler, CNewGamePlusProvider& newGamePlus, CUser& user);

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnHudInitialized(CGameModeHudBase& parentHud) override;

    CMapPlayButton& PlayButton() const;
    CCampaignPathContent& PathContent() const;

    int GetCountMarkers();
    bool CanShowTutorialInfoMarker() const;
    void TryModifyCustomMarker();
    void RefreshMarker();
    void StopShowAnimation() {}
    /// The panels over the play button follow the chosen mission: its name in the colour of its kind, and either
    /// the arrows of a ready rifle or the cards of what the rifle still lacks.
    void RepaintMissionPanels();

private:
    void Refresh(const CGameModeLoadedSignal& signal);
    void OnRefreshMarkersTask(const CMapTabContentRefreshMarkersTask& task);
    void OnMenuOpenEnd(const OrvaneEngine::CMenuOpenEndSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void OnArmoryBackWeaponsPart(const CArmoryBackWeaponsPartSignal& signal);
    void OnDialogMenuClosed(const CDialogMenuClosedSignal& signal);
    Platform::CTask<> RefreshMarkerNextFrame();
    Platform::CTask<> RepaintMissionPanelsNextFrame();
    void SetMapDimmed(bool dimmed) const;

    Platform::CRef<Platform::CRectTransform> _parentRoot;
    Platform::CRef<CMapPlayButton> _playButton;
    Platform::CRef<Platform::CRectTransform> _markerPoint;
    Platform::CRef<CCampaignPathContent> _pathContent;
    Platform::CRef<Platform::CCanvasGroup> _mapContentGroup;
    Platform::COptionalRef<Platform::CCanvasGroup> _trayIconsGroup;
    Platform::COptionalRef<CPlayingMissionPanelInfo> _playingMissionPanel;
    Platform::COptionalRef<CMissionRequirementsPanel> _missionRequirementsPanel;
    Platform::COptionalRef<CWeaponReadyPanel> _weaponReadyPanel;

    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<CWeaponPropagationHelper> _weaponPropagationHelper;
    Platform::CServiceRef<CPlayMissionHandler> _playMissionHandler;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<CUser> _user;
    Platform::CRef<CUiMarker> _buttonMarker;
    bool _isCustomMarkerRunning = false;

    AUTHORED_FIELDS_EXTEND(CMapTabContent, CMainMenuHudTabContent, _parentRoot, _playButton, _markerPoint, _pathContent, _mapContentGroup,
                           _trayIconsGroup, _playingMissionPanel, _missionRequirementsPanel, _weaponReadyPanel)
};

} // namespace Morvik
