#pragma once

#include "game/ui/campaign/CampaignPathContent.h"
#include "game/ui/hud/GameModeHudBase.h"
#include "game/ui/mainmenu/MainMenuHudTabContent.h"
#include "game/ui/map/MapPlayButton.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace OrvaneEngine
{
class IMenuManager;
struct CMenuCloseEndSignal;
struct CMenuCloseStartSignal;
struct CMenuOpenEndSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class CUiMarker;
class CUser;
class CUserGlobalVariables;
class CWeaponPropagationHelper;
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
                CUser& user);

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnHudInitialized(CGameModeHudBase& parentHud) override;

    CMapPlayButton& PlayButton() const { return *_playButton; }
    CCampaignPathContent& PathContent() const { return *_pathContent; }

    int GetCountMarkers();
    bool CanShowTutorialInfoMarker() const;
    void TryModifyCustomMarker();
    void RefreshMarker();
    void StopShowAnimation() {}

private:
    void Refresh(const CGameModeLoadedSignal& signal);
    void OnRefreshMarkersTask(const CMapTabContentRefreshMarkersTask& task);
    void OnMenuOpenEnd(const OrvaneEngine::CMenuOpenEndSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void OnArmoryBackWeaponsPart(const CArmoryBackWeaponsPartSignal& signal);
    void OnDialogMenuClosed(const CDialogMenuClosedSignal& signal);
    Platform::CTask<> RefreshMarkerNextFrame();
    void SetMapDimmed(bool dimmed) const;

    Platform::CRef<Platform::CRectTransform> _parentRoot;
    Platform::CRef<CMapPlayButton> _playButton;
    Platform::CRef<Platform::CRectTransform> _markerPoint;
    Platform::CRef<CCampaignPathContent> _pathContent;
    Platform::CRef<Platform::CCanvasGroup> _mapContentGroup;
    Platform::COptionalRef<Platform::CCanvasGroup> _trayIconsGroup;

    CUserGlobalVariables* _globalVariables = nullptr;
    IRemoteConfig* _remoteConfig = nullptr;
    OrvaneEngine::IMenuManager* _menuManager = nullptr;
    CWeaponPropagationHelper* _weaponPropagationHelper = nullptr;
    CUser* _user = nullptr;
    CUiMarker* _buttonMarker = nullptr;
    bool _isCustomMarkerRunning = false;

    AUTHORED_FIELDS_EXTEND(CMapTabContent, CMainMenuHudTabContent, _parentRoot, _playButton, _markerPoint, _pathContent, _mapContentGroup,
                           _trayIconsGroup)
};

} // namespace Morvik
