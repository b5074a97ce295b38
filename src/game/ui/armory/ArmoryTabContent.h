#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/RectTransform.h"
#include "engine/configs/SerializableDictionary.h"
#include "engine/widgets/UiButton.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/ui/armory/ArmoryDownloadView.h"
#include "game/ui/armory/BaseArmoryPanel.h"
#include "game/ui/hud/GameModeHudBase.h"
#include "game/ui/mainmenu/MainMenuHudTabContent.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
}

namespace ServerData
{
class CDailyRewardsConfigBase;
class CWeaponsConfig;
} // namespace ServerData

namespace Morvik
{

class CArmorySelectWeaponPanel;
class CHeadshotManiaPrizeManager;
class CInputLock;
class CUiMarker;
class CUser;
class CWeaponPartsPanel;
struct CArmoryWeaponSeenSignal;
struct CServerTimeInitializedSignal;
struct CWeaponAddedOrChangedSignal;

/// The Armoury tab's page: the viewer's picture with the weapon list or a weapon's parts in front of it. It switches
/// between the two panels, shows the back button while the parts are up, counts the badge on the tab's button and
/// offers the go-to flows their ways into the list and the parts.
class CArmoryTabContent final : public CMainMenuHudTabContent, public IHudInitializedListener
{
public:
    CArmoryTabContent();
    ~CArmoryTabContent() override;

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CHeadshotManiaPrizeManager* eventPrizeManager,
                ServerData::CWeaponsConfig& weaponsConfig, ServerData::CDailyRewardsConfigBase& dailyRewardsConfig,
                OrvaneEngine::CEventSystem* eventSystem, CUser& user);

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnHudInitialized(CGameModeHudBase& parentHud) override;

    /// Null when the Weapons panel is another kind; a missing panel throws.
    CArmorySelectWeaponPanel* GetWeaponSelectPanel() const;
    /// Null when the Parts panel is another kind; a missing panel throws.
    CWeaponPartsPanel* GetWeaponPartsPanel() const;
    void ScrollToWeaponCard(ServerData::EWeaponId weaponId, int tier) const;
    void ScrollAndFocusToPartPanel(ServerData::EWeaponPartType partType) const;
    /// Opens the parts of that weapon.
    void ShowWeaponPartsPanel(ServerData::EWeaponId weaponId, int tier);

    EArmoryPanelType ActivePanelType() const { return _activePanel ? _activePanel->Type() : EArmoryPanelType::None; }
    int GetCountMarkers() const;

private:
    void TrySwitchPanel(EArmoryPanelType panelType);
    Platform::CTask<> SwitchPanelAsync(EArmoryPanelType panelType);
    void OnBackButtonClicked();
    void SetVisibleBackButton(bool visible, float duration);
    void RefreshMarker();
    void OnWeaponAddedOrChanged(const CWeaponAddedOrChangedSignal& signal);
    void OnServerTimeInitialized(const CServerTimeInitializedSignal& signal);
    void OnWeaponSeen(const CArmoryWeaponSeenSignal& signal);
    CBaseArmoryPanel& Panel(EArmoryPanelType panelType) const;

    SViewContent _backButtonContent;
    float _backButtonHidePosX = -260;
    Platform::CRef<OrvaneEngine::CUiButton> _backPartsButton;
    OrvaneEngine::CSerializableDictionary<EArmoryPanelType, Platform::CRef<CBaseArmoryPanel>> _armoryPanels;
    Platform::CRef<CArmoryDownloadView> _downloadView;
    Platform::CRef<Platform::CRectTransform> _markerPoint;

    Platform::CRef<CBaseArmoryPanel> _activePanel;
    Platform::CRef<CUiMarker> _buttonMarker;
    std::unique_ptr<CInputLock> _inputLock;
    Platform::CServiceRef<CHeadshotManiaPrizeManager> _eventPrizeManager;
    Platform::CServiceRef<ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<ServerData::CDailyRewardsConfigBase> _dailyRewardsConfig;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS_EXTEND(CArmoryTabContent, CMainMenuHudTabContent, _backButtonContent, _backButtonHidePosX, _backPartsButton,
                           _armoryPanels, _downloadView, _markerPoint)
};

} // namespace Morvik
