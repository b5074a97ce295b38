#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Tween.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "game/ui/armory/BaseArmoryPanel.h"
#include "game/ui/widgets/ViewContent.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class ITranslation;
struct CMenuCloseStartSignal;
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
}

namespace ServerData
{
class CDailyRewardsConfigBase;
class CWeaponConfig;
class CWeaponsConfigBase;
} // namespace ServerData

namespace Morvik
{

class CArmoryBlacklistEventTimer;
class CArmoryWeaponsViewList;
class CEquipWeaponButton;
class CNewGamePlusProvider;
class CPermanentBonusInfoTab;
class CUiBuyButton;
class CWeaponPropagationHelper;
class CUser;
class CWeaponDiscountPanel;
class CWeaponsModifierPriceManager;
class IRemoteConfig;
class ITutorialManager;
struct CArmoryWeaponBoughtSignal;
struct CArmoryWeaponSelectedSignal;
struct CChapterClearedSignal;
struct CWeaponAddedOrChangedSignal;

/// The two button areas under the weapon list.
enum class EArmoryButtonsPanelType : int
{
    None = 0,
    /// Equip and upgrade.
    OwnedPanel = 1,
    /// Whatever obtains the weapon: its price, or what else the player must do first.
    PurchasePanel = 2,
};
ENUM_NAMES(EArmoryButtonsPanelType, None, OwnedPanel, PurchasePanel)

/// The armory's weapon panel: the weapon list, and under it the buttons for the selected rifle. An owned rifle can be
/// equipped or upgraded; any other is bought for its price, or the panel says what unlocks it. A new selection fades
/// the button area out and the right one in.
class CArmorySelectWeaponPanel final : public CBaseArmoryPanel
{
public:
    using EWeaponId = ServerData::EWeaponId;
    using CUpgradeAction = std::function<void(EWeaponId, int)>;

    /// The headshot event's rifle names the event on its go-to button, by the name the rest of the game gives it.
    static constexpr const char* HeadshotEventButtonKey = "Weapon.Requirement.Event";
    /// Followed by the device-run event's kind as a number.
    static constexpr const char* FakeEventNameKeyPrefix = "FakeEvent.Name.";
    static constexpr const char* BlacklistEventButtonArgument = "Blacklist";
    static constexpr const char* LiveEventButtonKey = "Button.Armory.LiveEvent";
    /// Followed by the live event's kind as a number.
    static constexpr const char* LiveEventNameKeyPrefix = "LiveEvent.Name.";

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, CWeaponsModifierPriceManager& modifierPriceManager,
                const ServerData::CDailyRewardsConfigBase& dailyRewardsConfig, CNewGamePlusProvider& newGamePlus,
                ITutorialManager* tutorialManager, const ServerData::CWeaponsConfigBase& weaponsConfig, IRemoteConfig& remoteConfig,
                OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser& user,
                CWeaponPropagationHelper* weaponPropagationHelper);

    EArmoryPanelType Type() const override { return EArmoryPanelType::Weapons; }
    void Initialize() override;

    /// Rebuilds the weapon list, scrolled to its selection.
    void Repaint();
    void ScrollToWeapon(EWeaponId weaponId, int tier);
    void PulseUpgradeButton();
    void SetUpgradeButtonClickAction(CUpgradeAction action) { _onUpgradeButtonClickAction = std::move(action); }
    void TryUpgradeWeaponForHcAbTest(EWeaponId weaponId, int tier);

    std::pair<EWeaponId, int> SelectedWeapon() const { return _selectedWeapon; }
    EArmoryButtonsPanelType ActivePanel() const { return _activePanel; }
    CArmoryWeaponsViewList& ViewList() const;
    /// Whether the upgrade tutorial has been reached, which opens the upgrade button.
    bool IsUpgradeTutorialReady() const;
    /// The tier a purchase of the weapon adds it at; nothing for a weapon without a tier of its own.
    std::optional<int> PurchaseTier(const ServerData::CWeaponConfig& config) const;
    /// The rifle carries the explosive-ammo bonus.
    bool HasBonus(EWeaponId weaponId) const;

private:
    void OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal);
    void OnWeaponBought(const CArmoryWeaponBoughtSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void OnWeaponAddedOrChanged(const CWeaponAddedOrChangedSignal& signal);
    void OnChapterCleared(const CChapterClearedSignal& signal);
    Platform::CTask<> ReselectNextFrame(EWeaponId changedId, int changedTier);
    Platform::CTask<> RepaintButtonsNextFrame();

    void ArmorySelected(EWeaponId weaponId, int tier);
    Platform::CTask<> SwitchPanelsButtons(EArmoryButtonsPanelType from, EArmoryButtonsPanelType to);
    void RepaintButtons();
    void RepaintOwnedButtons();
    void HideObtainButtons();
    void SetPriceForBuyWeaponButton(const ServerData::CWeaponConfig& config);
    void ClearChapterWeaponMarker(const ServerData::CWeaponConfig& config);
    void ShowRequirement(const std::string& text);
    void OnUpgradeButtonClicked();
    void OnBuyButtonClicked();
    void OpenHeadshotEventMenu();
    void ShowLiveEventGoTo();
    void OpenLiveEventMenu();
    void OpenBlacklistEventMenu();
    void ShowBlacklistEventTimer(bool show);
    void OnLaterFeaturePressed();
    /// The offer go-to: the store, at the offer that gives this rifle.
    void TryShowWeaponInShop(ServerData::EValueEntity weapon);

    const SViewContent& Area(EArmoryButtonsPanelType type) const;
    void ShowArea(EArmoryButtonsPanelType type) const;
    void HideArea(EArmoryButtonsPanelType type) const;
    void HideAllPanels() const;
    void KillAreaTweens();
    void SetBonusTabVisible(bool visible) const;
    std::string Text(const char* key) const;

    Platform::CRef<CArmoryWeaponsViewList> _viewList;
    float _hidePanelPosition = -120;
    float _animateDuration = 0.16f;
    SViewContent _ownedPanel;
    SViewContent _purchasePanel;
    Platform::CRef<CEquipWeaponButton> _equipButton;
    Platform::CRef<OrvaneEngine::CUiButton> _upgradeButton;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _upgradeButtonImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _upgradeButtonText;
    Platform::CRef<CUiBuyButton> _buyWeaponButton;
    /// The struck list price and the sale ribbon while the rifle is discounted.
    Platform::COptionalRef<CWeaponDiscountPanel> _discountPanel;
    /// The tab that tells of the explosive-ammo bonus, beside a rifle that carries it.
    Platform::COptionalRef<CPermanentBonusInfoTab> _permanentBonusInfoTab;
    /// The go-to of a rifle that events, offers or the daily rewards give: those come with their features.
    Platform::CRef<OrvaneEngine::CUiButton> _goToButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _goToButtonText;
    /// Shown with the go-to button of the blacklist event's rifle only.
    Platform::CRef<CArmoryBlacklistEventTimer> _blacklistEventTimer;
    /// The line that says what the player must reach first.
    Platform::CRef<Platform::CObject> _requirement;
    Platform::CRef<OrvaneEngine::CUiComponentText> _requirementText;

    Platform::CServiceRef<CWeaponsModifierPriceManager> _modifierPriceManager;
    Platform::CServiceRef<CWeaponPropagationHelper> _weaponPropagationHelper;
    Platform::CServiceRef<const ServerData::CDailyRewardsConfigBase> _dailyRewardsConfig;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    ServerData::CWeaponUpgradesPriceManager _upgradesPriceManager;

    std::pair<EWeaponId, int> _selectedWeapon{EWeaponId::None, 0};
    EArmoryButtonsPanelType _activePanel = EArmoryButtonsPanelType::None;
    CUpgradeAction _onUpgradeButtonClickAction;
    Platform::CTask<> _switchTask;
    std::vector<Platform::CTween> _areaTweens;
    Platform::CTween _pulseTween;

    AUTHORED_FIELDS_EXTEND(CArmorySelectWeaponPanel, CBaseArmoryPanel, _viewList, _hidePanelPosition, _animateDuration, _ownedPanel,
                           _purchasePanel, _equipButton, _upgradeButton, _upgradeButtonImage, _upgradeButtonText, _buyWeaponButton,
                           _discountPanel, _permanentBonusInfoTab, _goToButton, _goToButtonText, _blacklistEventTimer, _requirement,
                           _requirementText)
};

} // namespace Morvik
