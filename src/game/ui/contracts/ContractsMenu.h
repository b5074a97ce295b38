#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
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
enum class EContractType : int;
}

namespace Morvik
{

class CContractsMenuList;
class CContractsMenuTitleArea;
class CUser;
struct CContractProgressChangedSignal;
struct CLiveEventsStateChangedSignal;

/// The daily, weekly and live-event contracts, a tab each, under a title plate with the time left. Each tab's button
/// carries a badge counting what waits to be claimed on the other tabs. During the blacklist event its tab leads to
/// the event's own menu; with no event to show, the event tab explains why and stays shut.
class CContractsMenu final : public CMorvikMenu<CContractsMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUser& user, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::ContractsMenu; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// The tab the next opening shows; the menu manager sets it before opening.
    void SetActiveTab(ServerData::EContractType contractType) { _contractType = contractType; }
    // PENDING: the event tab's weapon reward picture comes with the live event's progress track; until then the menu
    // only keeps the wish to pulse it.
    void PulseLiveEventWeaponReward() { _pulseLiveEventWeaponReward = true; }
    ServerData::EContractType ContractType() const { return _contractType; }
    bool PulsesLiveEventWeaponReward() const { return _pulseLiveEventWeaponReward; }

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
    CContractsMenuTitleArea& TitleArea() const;
    OrvaneEngine::CUiButton& DailyButton() const;
    OrvaneEngine::CUiButton& WeeklyButton() const;
    OrvaneEngine::CUiButton& EventButton() const;
    Platform::CObject& OfflinePanel() const;

private:
    void Repaint(ServerData::EContractType type);
    void SetActiveButton(OrvaneEngine::CUiButton& button, OrvaneEngine::CUiComponentImage& image, bool selectable);
    void SetCurrentTabButton(ServerData::EContractType type);
    int CountClaimable(ServerData::EContractType type) const;
    void OnContractProgressChanged(const CContractProgressChangedSignal& signal);
    void OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal);
    void OnTimeFinished();
    void ShowTooltip(const std::string& text);
    std::string Localized(const char* key) const;

    Platform::CRef<CContractsMenuTitleArea> _titleArea;
    Platform::CRef<Platform::CObject> _offlinePanel;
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

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormatProvider;

    ServerData::EContractType _contractType{};
    bool _pulseLiveEventWeaponReward = false;

    AUTHORED_FIELDS_EXTEND(CContractsMenu, CMorvikMenuCore, _titleArea, _offlinePanel, _list, _dailyMarkerPoint, _weeklyMarkerPoint,
                           _eventMarkerPoint, _disableColor, _dailyButton, _weeklyButton, _eventButton, _dailyButtonImage,
                           _weeklyButtonImage, _eventButtonImage)
};

} // namespace Morvik
