#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentImage;
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
}

namespace ServerData
{
class CWeaponsConfigBase;
enum class EContractType : int;
} // namespace ServerData

namespace Morvik
{

class CContractsMenuHeader;
class CResourceConfigs;
class CContractsMenuList;
class CContractsMenuTitleArea;
class CContractsMenuViewer;
class CLiveEventProgressionRewardsPanel;
class CUser;
struct CContractProgressChangedSignal;
struct CLiveEventsStateChangedSignal;

/// The daily, weekly and live-event contracts, a tab each, under a title plate with the time left. Each tab's button
/// carries a badge counting what waits to be claimed on the other tabs. The event tab dresses the plate in the
/// event's banner and puts the event's track of milestones, its rifle and its explanation between the tabs and the
/// cards. During the blacklist event its tab leads to the event's own menu; with no event to show, the event tab
/// explains why and stays shut.
class CContractsMenu final : public CMorvikMenu<CContractsMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUser& user, const CResourceConfigs& resourceConfigs,
                const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::ContractsMenu; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// The tab the next opening shows; the menu manager sets it before opening.
    void SetActiveTab(ServerData::EContractType contractType) { _contractType = contractType; }
    /// Draws the eye to the event's rifle: it swells and settles four times, shortly after the menu opens.
    void PulseLiveEventWeaponReward();
    ServerData::EContractType ContractType() const { return _contractType; }
    bool PulsesLiveEventWeaponReward() const { return _weaponPulseTween.IsActive(); }

    void SwitchToDailyContracts();
    void SwitchToWeeklyContracts();
    /// Opens the event tab when the active event shows there; otherwise says why it cannot, or leaves for the
    /// blacklist event's menu. Returns whether the tab changed.
    bool TrySwitchToEventContracts();
    void SwitchToDailyRewardsAndPulseGotoButtons();
    void Refresh();

    int GetCountDailyMarkers() const;
    int GetCountWeeklyMarkers() const;
    int GetCountEventMarkers() const;

    CContractsMenuList& List() const;
    CContractsMenuHeader& Header() const;
    CContractsMenuTitleArea& TitleArea() const;
    CContractsMenuViewer& Viewer() const;
    CLiveEventProgressionRewardsPanel& ProgressionRewardsPanel() const;
    OrvaneEngine::CUiButton& LiveEventQuestionButton() const;
    /// The sprite of the event's rifle on the event tab; empty when it shows none.
    const std::string& LiveEventWeaponSprite() const { return _liveEventWeaponSprite; }
    OrvaneEngine::CUiButton& DailyButton() const;
    OrvaneEngine::CUiButton& WeeklyButton() const;
    OrvaneEngine::CUiButton& EventButton() const;
    Platform::CObject& OfflinePanel() const;

private:
    void Repaint(ServerData::EContractType type);
    void PlaceList();
    void RepaintLiveEventWeapon();
    void SetActiveButton(OrvaneEngine::CUiButton& button, OrvaneEngine::CUiComponentImage& image, bool selectable);
    void SetCurrentTabButton(ServerData::EContractType type);
    int CountClaimable(ServerData::EContractType type) const;
    void OnContractProgressChanged(const CContractProgressChangedSignal& signal);
    void OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal);
    void OnTimeFinished();
    void ShowTooltip(const std::string& text);
    std::string Localized(const char* key) const;

    Platform::CRef<CContractsMenuHeader> _header;
    Platform::CRef<Platform::CObject> _offlinePanel;
    Platform::CRef<CContractsMenuViewer> _viewer;
    Platform::CRef<CContractsMenuList> _list;
    Platform::CRef<Platform::CRectTransform> _dailyMarkerPoint;
    Platform::CRef<Platform::CRectTransform> _weeklyMarkerPoint;
    Platform::CRef<Platform::CRectTransform> _eventMarkerPoint;
    Platform::SColor _disableColor{0.45f, 0.5f, 0.56f, 1};
    Platform::CRef<OrvaneEngine::CUiButton> _dailyButton;
    Platform::CRef<OrvaneEngine::CUiButton> _weeklyButton;
    Platform::CRef<OrvaneEngine::CUiButton> _eventButton;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _dailyButtonImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _weeklyButtonImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _eventButtonImage;
    Platform::CRef<CLiveEventProgressionRewardsPanel> _liveEventsProgressionRewardsPanel;
    Platform::CRef<Platform::CRectTransform> _liveEventWeaponRt;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _liveEventWeaponImage;
    Platform::CRef<OrvaneEngine::CUiButton> _liveEventQuestionButton;
    /// The gap between the header and the first card.
    float _listGap = 20;

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormatProvider;

    ServerData::EContractType _contractType{};
    Platform::CTween _weaponPulseTween;
    std::string _liveEventWeaponSprite;

    AUTHORED_FIELDS_EXTEND(CContractsMenu, CMorvikMenuCore, _header, _offlinePanel, _viewer, _list, _dailyMarkerPoint, _weeklyMarkerPoint,
                           _eventMarkerPoint, _disableColor, _dailyButton, _weeklyButton, _eventButton, _dailyButtonImage,
                           _weeklyButtonImage, _eventButtonImage, _liveEventsProgressionRewardsPanel, _liveEventWeaponRt,
                           _liveEventWeaponImage, _liveEventQuestionButton, _listGap)
};

} // namespace Morvik
