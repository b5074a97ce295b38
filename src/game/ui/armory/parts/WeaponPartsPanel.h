/*
 * Declares the armory panel that lets the player pick a part of one owned weapon and buy its next
 * level. The outside sets the weapon and may focus or mark a part; card clicks, button actions and
 * event signals then drive the private methods. The chosen card, the chosen weapon and the current
 * area are the state those methods share. Area changes run as one stored task, so a newer change
 * can cancel an older one.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponRarity.h"
#include "game/ui/armory/BaseArmoryPanel.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class CAudioClip;
class CTweener;
class CUiComponentText;
class CUiSpriteSwapper;
class IAudioManager;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
}

namespace ServerData
{
class CConsumableValueEntity;
class CWeaponsConfigBase;
class CWeaponUpgradesPriceManagerBase;
} // namespace ServerData

namespace Morvik
{

class CArmoryPartsViewList;
class CSmartUpgradePartsController;
class CTranslationProvider;
class CUiBuyButton;
class CUser;
class CWeaponPartListCard;
class CWeaponPartUpgradePrice;
class IRemoteConfig;
class IUnlockConditionManager;
struct CArmoryMaxUpgradesCompletedSignal;
struct CArmoryWeaponUpgradedSignal;

/// Which area stands under the part cards: the upgrade buttons with the next price, or the word that the part is
/// fully upgraded.
enum class EWeaponPartButtonsContentType : int
{
    // Names no area of its own: Content() answers the fully-upgraded one for it.
    None = 0,
    Upgraded = 1,
    FullUpgraded = 2,
};
ENUM_NAMES(EWeaponPartButtonsContentType, None, Upgraded, FullUpgraded)

/// The armory's parts panel for one owned weapon: the row of part cards, the chosen part's upgrade priced in cash
/// (or the fully-upgraded word), the smart upgrade beside it, and a nudge to the part the next mission needs.
class CWeaponPartsPanel final : public CBaseArmoryPanel
{
public:
    // Initialize shows this area, so the first upgradable card to be chosen slides the upgrade
    // buttons in.
    static constexpr EWeaponPartButtonsContentType DefaultContentType = EWeaponPartButtonsContentType::FullUpgraded;
    /// League stars a part upgrade earns, one upgrade at a time or booked several together.
    static constexpr int StarsPerUpgrade = 3;
    // The gap between one area leaving and the other arriving, counted in unscaled time.
    static constexpr float SwitchPauseSeconds = 0.06f;

    CWeaponPartsPanel();
    ~CWeaponPartsPanel() override;

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, IUnlockConditionManager& unlockConditions,
                const ServerData::CWeaponsConfigBase& weaponsConfig, IRemoteConfig& remoteConfig, OrvaneEngine::IAudioManager& audioManager,
                CTranslationProvider& translationProvider, OrvaneEngine::IEventBus& eventBus, CUser& user);

    // Fixed for the class, so it can be asked before Inject or Initialize has run.
    EArmoryPanelType Type() const override { return EArmoryPanelType::Parts; }
    void Initialize() override;
    Platform::CTask<> ShowAsync(float delay) override;
    Platform::CTask<> HideAsync() override;

    void SetSelectedWeapon(ServerData::EWeaponId weaponId, int tier);
    void ScrollAndFocusToPart(ServerData::EWeaponPartType type);
    void SetVisibleMarkerOnPartCard(ServerData::EWeaponPartType type, bool visible);
    std::shared_ptr<ServerData::CConsumableValueEntity> GetUpgradePrice(ServerData::EWeaponRarity rarity, ServerData::EWeaponPartType part,
                                                                        int nextLevel, int tier) const;

    EWeaponPartButtonsContentType CurrentContentType() const { return _currentContentType; }
    // Non-owning, and null while no card has been chosen, so test it before use.
    CWeaponPartListCard* SelectedCard() const { return _selectedCard.Get(); }
    // The weapon id and tier together; None and 0 until SetSelectedWeapon is called.
    std::pair<ServerData::EWeaponId, int> SelectedWeapon() const { return _selectedWeapon; }
    // Returns a reference straight from the authored field, so that field must be filled in
    // content.
    CUiBuyButton& UpgradeButton() const;
    CArmoryPartsViewList& PartsList() const;
    /// The parts the chapter's next mission still asks of the selected weapon, in the mission's order.
    std::vector<ServerData::EWeaponPartType> RemainingRequirements() const;
    // Also true when the mission asks for nothing more, so with no requirements left any part can
    // be upgraded.
    bool HasWeaponPartInRequirementsMission() const;

protected:
    void OnHideAsyncCompleted() override;

private:
    void OnPartWeaponCardClicked(CWeaponPartListCard& card);
    void UpgradeWeaponPart();
    // Takes the price by value because it is moved into the spend signal, while the button's
    // action keeps its own pointer.
    void PayAfterTopUp(std::shared_ptr<ServerData::CConsumableValueEntity> price);
    void ShowRecommendedDialog();
    void RefreshUpgradeTitleButton();
    void OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal);
    void OnMaxUpgradesCompleted(const CArmoryMaxUpgradesCompletedSignal& signal);
    Platform::CTask<> RefreshAfterMaxUpgrades();
    void StartSwitch(EWeaponPartButtonsContentType from, EWeaponPartButtonsContentType to);
    // Takes the two areas as enum values, not references, so nothing the caller holds has to
    // outlive the suspended task.
    Platform::CTask<> SwitchButtonsPanel(EWeaponPartButtonsContentType from, EWeaponPartButtonsContentType to);
    const SViewContent& Content(EWeaponPartButtonsContentType type) const;
    // Sets opacity, input and position at once without animating; Slide is the gradual
    // counterpart.
    void SetArea(const SViewContent& content, bool shown) const;
    static void SetGroup(Platform::CCanvasGroup& group, bool shown);
    /// Fades and moves one area together, returning when both are there.
    Platform::CTask<> Slide(const SViewContent& content, float alpha, float y, Platform::EEase moveEase);
    void FocusRecommendedPart();
    void KillSwitchTweens();

    Platform::CRef<CArmoryPartsViewList> _scrollList;
    std::shared_ptr<OrvaneEngine::CAudioClip> _upgradeAudioClip;
    Platform::CRef<CUiBuyButton> _upgradeButton;
    // May be left empty in content; the switch then changes no sprite.
    Platform::COptionalRef<OrvaneEngine::CUiSpriteSwapper> _upgradeButtonSwapper;
    Platform::CRef<OrvaneEngine::CUiComponentText> _fullyUpgradedText;
    // Optional too. Where present it is enabled as the panel starts to show and disabled after it
    // has hidden.
    Platform::COptionalRef<OrvaneEngine::CTweener> _maxUpgradeButtonTweener;
    Platform::CRef<CSmartUpgradePartsController> _smartUpgradePartsController;
    // Seconds for one slide and its fade. A full switch uses it twice, once for each area.
    float _animateDuration = 0.25f;
    // The anchored y of a hidden area; a shown one rests at 0.
    float _hidePanelPosition = -80.0f;
    SViewContent _upgradeContent;
    SViewContent _fullUpgradedContent;

    Platform::CServiceRef<IUnlockConditionManager> _unlockConditions;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<CTranslationProvider> _translationProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    // Declared before _price, which keeps a reference to it. Members are destroyed in reverse
    // order, so the price object goes first and its reference stays valid; keep this order.
    std::unique_ptr<ServerData::CWeaponUpgradesPriceManagerBase> _priceManager;
    std::unique_ptr<CWeaponPartUpgradePrice> _price;

    // The area last asked for, which during a switch is the one still arriving.
    EWeaponPartButtonsContentType _currentContentType = DefaultContentType;
    Platform::CTask<> _switch;
    // Holds the fade and the move of the slide in progress, so that both can be killed when a
    // switch is cancelled.
    std::vector<Platform::CTween> _switchTweens;
    // Set by the click handler and tested before each use, since it starts out empty.
    Platform::CRef<CWeaponPartListCard> _selectedCard;
    std::pair<ServerData::EWeaponId, int> _selectedWeapon{ServerData::EWeaponId::None, 0};

    // Adds this panel's authored fields to those of the base class. Services, the price objects,
    // the switch and the selection are set at run time and are left out.
    AUTHORED_FIELDS_EXTEND(CWeaponPartsPanel, CBaseArmoryPanel, _scrollList, _upgradeAudioClip, _upgradeButton, _upgradeButtonSwapper,
                           _fullyUpgradedText, _maxUpgradeButtonTweener, _smartUpgradePartsController, _animateDuration, _hidePanelPosition,
                           _upgradeContent, _fullUpgradedContent)
};

} // namespace Morvik
