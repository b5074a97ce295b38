/*
 * Runs the armory's weapon selection panel, where the chosen weapon decides which of two button
 * areas shows: one for an owned weapon, one for the ways to obtain it. Selections pass through
 * ArmorySelected, which shows the first area at once and animates later changes with
 * SwitchPanelsButtons. RepaintButtons works out the buttons afresh from _selectedWeapon and the
 * user's current state, so it can run again whenever that state may have changed. Purchases,
 * cleared chapters, closing menus and language changes lead back to a repaint of the list or the
 * buttons. Inject must come before Initialize.
 */
#include "game/ui/armory/weapons/ArmorySelectWeaponPanel.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignIds.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/features/dailyrewards/DailyRewardsConfigBase.h"
#include "data/features/headshot/FakeEventConfig.h"
#include "data/values/ETutorialType.h"
#include "data/values/IBonusValue.h"
#include "data/values/IValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/player/weapons/WeaponsModifierPriceManager.h"
#include "game/ui/armory/parts/PermanentBonusInfoTab.h"
#include "game/ui/armory/weapons/ArmoryWeaponsList.h"
#include "game/ui/armory/weapons/EquipWeaponButton.h"
#include "game/ui/armory/widgets/ArmoryBlacklistEventTimer.h"
#include "game/ui/armory/widgets/WeaponDiscountPanel.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goto/GoToShopSignal.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EWeaponRarity;

REGISTER_COMPONENT(CArmorySelectWeaponPanel);

namespace SelectWeaponPanelDetail
{

constexpr const char* LockIcon = "<sprite name=\"icons/lock\">";

// Only the height changes; the horizontal place stays as it was laid out.
void SetAreaY(const SViewContent& area, float y)
{
    auto& rect = area.RectTransform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

// Both flags move together, so a hidden area neither reacts to presses nor catches those meant for
// what lies under it.
void SetAreaTouchable(const SViewContent& area, bool touchable)
{
    area.CanvasGroup().SetInteractable(touchable);
    area.CanvasGroup().SetBlocksRaycasts(touchable);
}

} // namespace SelectWeaponPanelDetail

using namespace SelectWeaponPanelDetail;

CArmoryWeaponsViewList& CArmorySelectWeaponPanel::ViewList() const
{
    return *_viewList;
}

// The tutorial manager and the propagation helper come as pointers and may be null, which their
// users test for. The other services are required.
void CArmorySelectWeaponPanel::Inject(OrvaneEngine::ICtsProvider& ctsProvider, CWeaponsModifierPriceManager& modifierPriceManager,
                                      const ServerData::CDailyRewardsConfigBase& dailyRewardsConfig, CNewGamePlusProvider& newGamePlus,
                                      ITutorialManager* tutorialManager, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                      IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation,
                                      OrvaneEngine::IEventBus& eventBus, CUser& user, CWeaponPropagationHelper* weaponPropagationHelper)
{
    CBaseArmoryPanel::Inject(ctsProvider);
    _modifierPriceManager = &modifierPriceManager;
    _weaponPropagationHelper = weaponPropagationHelper;
    _dailyRewardsConfig = &dailyRewardsConfig;
    _newGamePlus = &newGamePlus;
    _tutorialManager = tutorialManager;
    _weaponsConfig = &weaponsConfig;
    _remoteConfig = &remoteConfig;
    _translation = &translation;
    _eventBus = &eventBus;
    _user = &user;
}

void CArmorySelectWeaponPanel::Initialize()
{
    CBaseArmoryPanel::Initialize();
    // A default action until RepaintButtons sets the one that fits the weapon.
    _goToButton->SetAction([this] { OnLaterFeaturePressed(); });
    // The kit's labels follow the language themselves; the panel writes its own texts over them a frame later.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintButtonsNextFrame().Forget(); });
    _eventBus->Subscribe(this, &CArmorySelectWeaponPanel::OnWeaponSelected);
    _eventBus->Subscribe(this, &CArmorySelectWeaponPanel::OnWeaponBought);
    _eventBus->Subscribe(this, &CArmorySelectWeaponPanel::OnMenuCloseStart);
    _eventBus->Subscribe(this, &CArmorySelectWeaponPanel::OnWeaponAddedOrChanged);
    _eventBus->Subscribe(this, &CArmorySelectWeaponPanel::OnChapterCleared);
    _upgradeButton->SetAction([this] { OnUpgradeButtonClicked(); });
    _buyWeaponButton->SetSuccessAction([this] { OnBuyButtonClicked(); });
    // Nothing is selected yet, so both areas and the bonus tab start hidden and _activePanel stays
    // None until the first selection.
    HideAllPanels();
    SetBonusTabVisible(false);
}

// Looks a text up and falls back to its key, so a missing translation stays visible. Without an
// entry for "Button.Upgrade", for example, the upgrade button reads "BUTTON.UPGRADE" once
// upper-cased.
std::string CArmorySelectWeaponPanel::Text(const char* key) const
{
    return _translation->GetText(key).value_or(key);
}

void CArmorySelectWeaponPanel::Repaint()
{
    // This redraws the list's cards only; the button areas are redrawn by RepaintButtons.
    _viewList->RepaintItems(true);
}

void CArmorySelectWeaponPanel::ScrollToWeapon(EWeaponId weaponId, int tier)
{
    _viewList->ScrollToWeaponCard(weaponId, tier);
}

void CArmorySelectWeaponPanel::PulseUpgradeButton()
{
    auto& transform = _upgradeButtonImage->Object().Transform();
    // A pulse still running is completed first, so the new one does not take a half-grown button
    // as its starting scale.
    _pulseTween.Complete();
    // Four yoyo loops run out, back, out and back, so the even count brings the button to the
    // scale it started with.
    _pulseTween = TweenScale(transform, 1.2f, 0.2f).SetEase(EEase::InOutSine).SetLoops(4, ELoopType::Yoyo).SetUnscaled();
}

// Button areas

const SViewContent& CArmorySelectWeaponPanel::Area(EArmoryButtonsPanelType type) const
{
    // Any value but OwnedPanel yields the purchase area, None included, so callers must not pass
    // None.
    return type == EArmoryButtonsPanelType::OwnedPanel ? _ownedPanel : _purchasePanel;
}

// Puts an area at rest in its visible state without animation: height 0, fully opaque and open to
// presses. HideArea is its exact opposite.
void CArmorySelectWeaponPanel::ShowArea(EArmoryButtonsPanelType type) const
{
    const auto& area = Area(type);
    SetAreaY(area, 0);
    area.CanvasGroup().SetAlpha(1);
    SetAreaTouchable(area, true);
}

void CArmorySelectWeaponPanel::HideArea(EArmoryButtonsPanelType type) const
{
    const auto& area = Area(type);
    SetAreaY(area, _hidePanelPosition);
    area.CanvasGroup().SetAlpha(0);
    SetAreaTouchable(area, false);
}

void CArmorySelectWeaponPanel::HideAllPanels() const
{
    HideArea(EArmoryButtonsPanelType::OwnedPanel);
    HideArea(EArmoryButtonsPanelType::PurchasePanel);
}

// Only explosive ammunition counts as a bonus for the tab. Empty entries in the list are skipped.
bool CArmorySelectWeaponPanel::HasBonus(EWeaponId weaponId) const
{
    const auto& bonuses = _weaponsConfig->GetWeaponConfig(weaponId).Bonuses();
    return std::any_of(bonuses.begin(), bonuses.end(),
                       [](const auto& bonus) { return bonus && bonus->Id() == ServerData::EBonusValueId::ExplosiveAmmo; });
}

void CArmorySelectWeaponPanel::SetBonusTabVisible(bool visible) const
{
    // The tab is optional, and a panel without one works the same.
    if (_permanentBonusInfoTab)
    {
        _permanentBonusInfoTab->SetVisibleImmediate(visible);
    }
}

void CArmorySelectWeaponPanel::KillAreaTweens()
{
    for (auto& tween : _areaTweens)
    {
        tween.Kill();
    }
    _areaTweens.clear();
}

// Selection

void CArmorySelectWeaponPanel::OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal)
{
    ArmorySelected(signal.WeaponId, signal.WeaponTier);
}

// Makes a weapon at a tier the current selection and brings up the area that fits it. A weapon of
// the same kind as before still goes through the switch, with one area sliding out and back in, so
// its texts change out of sight.
void CArmorySelectWeaponPanel::ArmorySelected(EWeaponId weaponId, int tier)
{
    // The selection is stored first, because the bonus check, the repaint and the clean-up of a
    // cancelled switch all read it.
    _selectedWeapon = {weaponId, tier};
    const bool owned = _user->Weapons().IsOwnedWeapon(weaponId, tier);
    const auto target = owned ? EArmoryButtonsPanelType::OwnedPanel : EArmoryButtonsPanelType::PurchasePanel;
    if (_activePanel != EArmoryButtonsPanelType::None)
    {
        // The previous switch snaps to its end before this one starts from the area it left showing.
        _switchTask.Cancel();
        _switchTask = SwitchPanelsButtons(_activePanel, target);
        // The switch also ends with the panel's own token, so it does not go on after the panel is
        // gone.
        _switchTask.CancelledBy(CtsProvider().Token());
        return;
    }
    // The first selection has no area to animate away, so everything is set at once.
    _activePanel = target;
    ShowArea(target);
    SetBonusTabVisible(HasBonus(weaponId));
    RepaintButtons();
}

// Slides the old area out, repaints while neither area can be seen, then slides the new one in.
// When cancelled midway it jumps to the end state, unless the panel itself is gone.
CTask<> CArmorySelectWeaponPanel::SwitchPanelsButtons(EArmoryButtonsPanelType from, EArmoryButtonsPanelType to)
{
    // The target is recorded at the start, so a selection that interrupts this switch begins from
    // the area the clean-up leaves showing.
    _activePanel = to;
    const auto& outgoing = Area(from);
    const auto& incoming = Area(to);
    // Both bonus states are read before the first wait: whether the tab must leave, and whether
    // the new weapon brings it back.
    const bool bonusShown = _permanentBonusInfoTab && _permanentBonusInfoTab->IsVisible();
    const bool hasBonus = _permanentBonusInfoTab && HasBonus(_selectedWeapon.first);
    try
    {
        KillAreaTweens();
        // The outgoing area is set to its rest state because the tweens below start from the fixed
        // values 1 and 0.
        SetAreaY(outgoing, 0);
        outgoing.CanvasGroup().SetAlpha(1);
        // Presses are shut off at once, since _selectedWeapon already names the new weapon while
        // the old buttons still show.
        SetAreaTouchable(outgoing, false);
        auto* outGroup = &outgoing.CanvasGroup();
        auto* outRect = &outgoing.RectTransform();
        _areaTweens.push_back(TweenFloat(*this, 1, 0, _animateDuration, [outGroup](float a) { outGroup->SetAlpha(a); })
                                  .SetEase(EEase::InOutSine)
                                  .SetUnscaled());
        _areaTweens.push_back(TweenFloat(*this, 0, _hidePanelPosition, _animateDuration,
                                         [outRect](float y) { outRect->SetAnchoredPosition({outRect->AnchoredPosition().x, y}); })
                                  .SetEase(EEase::InSine)
                                  .SetUnscaled());
        if (bonusShown)
        {
            co_await _permanentBonusInfoTab->SlideOutAsync(_animateDuration, EEase::InSine, EEase::InOutSine, {});
        }
        // The two tweens start together and share one duration, so waiting for the last covers
        // both.
        co_await _areaTweens.back();
        RepaintButtons();
        co_await DelayUnscaled(0.06);

        // The list is emptied so that its last entry is again the slide to wait for, this time the
        // incoming one.
        KillAreaTweens();
        if (from != to)
        {
            HideArea(from);
        }
        auto* inGroup = &incoming.CanvasGroup();
        auto* inRect = &incoming.RectTransform();
        // The incoming tweens start from the area's present values. If it is the area that just
        // left, it comes back from where it slid to.
        _areaTweens.push_back(TweenFloat(*this, inGroup->Alpha(), 1, _animateDuration, [inGroup](float a) { inGroup->SetAlpha(a); })
                                  .SetEase(EEase::InOutSine)
                                  .SetUnscaled());
        _areaTweens.push_back(TweenFloat(*this, inRect->AnchoredPosition().y, 0, _animateDuration,
                                         [inRect](float y) { inRect->SetAnchoredPosition({inRect->AnchoredPosition().x, y}); })
                                  .SetEase(EEase::OutSine)
                                  .SetUnscaled());
        if (hasBonus)
        {
            co_await _permanentBonusInfoTab->SlideInAsync(_animateDuration, EEase::OutSine, EEase::InOutSine, {});
        }
        co_await _areaTweens.back();
        KillAreaTweens();
        // The area accepts presses only after it has arrived and its buttons match the selection.
        SetAreaTouchable(incoming, true);
    }
    catch (const CTaskCancelled&)
    {
        // Ended with the panel, whose parts may be gone already: nothing is left to put at rest.
        if (!IsAlive())
        {
            throw;
        }
        // Taken over: the areas stand where this switch would have left them.
        KillAreaTweens();
        // The cancellation may have come before the repaint in the middle, so the buttons are
        // painted here for the latest selection.
        RepaintButtons();
        // Hiding comes before showing because both may be the same area. For a switch from
        // OwnedPanel to OwnedPanel, the reverse order would leave nothing visible.
        HideArea(from);
        ShowArea(to);
        SetBonusTabVisible(hasBonus);
        // Passed on so that the task still ends as cancelled.
        throw;
    }
}

// Buttons

bool CArmorySelectWeaponPanel::IsUpgradeTutorialReady() const
{
    if (_user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::WeaponUpgrade))
    {
        return true;
    }
    const auto* current = _tutorialManager ? _tutorialManager->CurrentProcess() : nullptr;
    return current && current->Type() == ServerData::ETutorialType::WeaponUpgrade;
}

// The tier at which a purchase would add the weapon now, or nothing if the config gives it no tier
// and it is not for sale.
std::optional<int> CArmorySelectWeaponPanel::PurchaseTier(const ServerData::CWeaponConfig& config) const
{
    if (!config.Tier())
    {
        return std::nullopt;
    }
    return _newGamePlus->GetDisplayTier(*config.Tier());
}

// Clears every way to obtain a weapon, so each case in RepaintButtons has to switch on only its
// own.
void CArmorySelectWeaponPanel::HideObtainButtons()
{
    _goToButton->Object().SetActive(false);
    ShowBlacklistEventTimer(false);
    _buyWeaponButton->Object().SetActive(false);
    _requirement->SetActive(false);
    if (_discountPanel)
    {
        _discountPanel->SetVisible(false);
    }
}

void CArmorySelectWeaponPanel::ShowBlacklistEventTimer(bool show)
{
    if (_blacklistEventTimer)
    {
        _blacklistEventTimer->Object().SetActive(show);
    }
}

void CArmorySelectWeaponPanel::ShowRequirement(const std::string& text)
{
    _requirement->SetActive(true);
    _requirementText->SetValue(text);
}

void CArmorySelectWeaponPanel::RepaintOwnedButtons()
{
    _equipButton->Repaint(_selectedWeapon);
    const bool ready = IsUpgradeTutorialReady();
    _upgradeButtonImage->Component().SetGreyscale(!ready);
    const std::string upgrade = ToUpper(Text("Button.Upgrade"));
    // The lock and the grey image are only a sign; the button still takes presses, and
    // OnUpgradeButtonClicked answers them with a tooltip.
    _upgradeButtonText->SetValue(ready ? upgrade : std::string(LockIcon) + upgrade);
}

// Shows the one way to obtain the selected weapon, or the equip and upgrade buttons if it is
// owned. The cases are tested in order and the first match returns, so their order is the rule: a
// daily reward is named before a locked chapter, and the buy button remains only when nothing else
// applies.
void CArmorySelectWeaponPanel::RepaintButtons()
{
    HideObtainButtons();
    const auto [weaponId, tier] = _selectedWeapon;
    if (_user->Weapons().IsOwnedWeapon(weaponId, tier))
    {
        RepaintOwnedButtons();
        return;
    }
    const ServerData::CWeaponConfig& config = _weaponsConfig->GetWeaponConfig(weaponId);
    // HasInRewards fills in the day of the reward, which then goes into the text: a value of 5
    // puts 5 into the requirement.
    ServerData::EDailyRewardId day{};
    if (_dailyRewardsConfig->HasInRewards(config.ValueEntity(), day))
    {
        ShowRequirement(_translation->GetText("Weapon.Requirement.DailyRewards", std::vector{ToText(static_cast<int>(day))})
                            .value_or("Weapon.Requirement.DailyRewards"));
        return;
    }
    // The chapter to check comes from the content tier, but the message names the tier of the card
    // itself.
    const int contentTier = _newGamePlus->GetContentTier(tier);
    const auto chapter = _user->PlayModes().GetCampaign().GetChapter(static_cast<ServerData::EChapterId>(contentTier));
    if (!chapter || !chapter->IsUnlocked())
    {
        ShowRequirement(
            std::string(LockIcon) + " " +
            _translation->GetText("Weapon.Requirement.ReachWorld", std::vector{ToText(tier)}).value_or("Weapon.Requirement.ReachWorld"));
        return;
    }
    const EWeaponRarity rarity = config.Rarity();
    if (rarity == EWeaponRarity::HeadshotEvent)
    {
        _goToButton->Object().SetActive(true);
        // The key for the event's name is the prefix followed by the event's number. A name
        // without a translation appears as that key inside the button's text.
        const std::string nameKey = Format("{0}{1}", FakeEventNameKeyPrefix, static_cast<int>(ServerData::EFakeEvent::HeadshotMania));
        const std::string name = _translation->GetText(nameKey).value_or(nameKey);
        _goToButtonText->SetValue(
            ToUpper(_translation->GetText(HeadshotEventButtonKey, std::vector<std::string>{name}).value_or(HeadshotEventButtonKey)));
        _goToButton->SetAction([this] { OpenHeadshotEventMenu(); });
        return;
    }
    if (rarity == EWeaponRarity::LiveEvent)
    {
        ShowLiveEventGoTo();
        return;
    }
    if (rarity == EWeaponRarity::CrossPromo)
    {
        _goToButton->Object().SetActive(true);
        _goToButtonText->SetValue(ToUpper(Text("Button.Armory.Event")));
        _goToButton->SetAction([this] { OnLaterFeaturePressed(); });
        return;
    }
    // An offer is tested before the price, so a weapon contained in one leads to the shop even if
    // it could be bought here.
    if (_user->Offers().HasWeaponOffer(config.ValueEntity()))
    {
        _goToButton->Object().SetActive(true);
        _goToButtonText->SetValue(ToUpper(Text("Button.Armory.Offer")));
        // The weapon's value is copied into the action, which may run long after this method has
        // returned.
        _goToButton->SetAction([this, weapon = config.ValueEntity()] { TryShowWeaponInShop(weapon); });
        return;
    }
    // A purchase adds the rifle at the current cycle's tier: an entry of an earlier cycle is no longer sold.
    const auto purchaseTier = PurchaseTier(config);
    // For a card of tier 1 while purchases add tier 2, the text says it is sold at tier 2 and no
    // buy button appears. With no purchase tier at all the text says it is not for sale.
    if (!purchaseTier || *purchaseTier != tier)
    {
        ShowRequirement(purchaseTier ? _translation->GetText("Weapon.Requirement.SoldAtTier", std::vector{ToText(*purchaseTier)})
                                           .value_or("Weapon.Requirement.SoldAtTier")
                                     : Text("Weapon.Requirement.NotForSale"));
        return;
    }
    _buyWeaponButton->Object().SetActive(true);
    SetPriceForBuyWeaponButton(config);
}

// Puts the price to pay on the buy button, which is the discounted one when there is a discount.
// The optional discount panel is set up only in that case.
void CArmorySelectWeaponPanel::SetPriceForBuyWeaponButton(const ServerData::CWeaponConfig& config)
{
    const auto price = _modifierPriceManager->GetModifiedPrice(config.Id(), false);
    if (_discountPanel)
    {
        _discountPanel->SetVisible(price.HasDiscount());
        if (price.HasDiscount())
        {
            _discountPanel->Setup(price);
        }
    }
    _buyWeaponButton->SetPrice(price.HasDiscount() ? price.DiscountPrice : price.FullPrice);
    // The weapon's name goes along as the detail of where the purchase was made.
    _buyWeaponButton->SetSourceDetail(std::string(EnumName(config.Id())));
    if (price.HasDiscount())
    {
        ClearChapterWeaponMarker(config);
    }
}

void CArmorySelectWeaponPanel::ClearChapterWeaponMarker(const ServerData::CWeaponConfig& config)
{
    // The map's marker points the player here: once the chapter's rifle is shown at its discount, it has done its job.
    const auto* chapterWeapon = _weaponPropagationHelper ? _weaponPropagationHelper->GetCurrentWeaponForChapter() : nullptr;
    auto& variables = _user->GlobalVariables();
    // Nothing happens for another weapon, or when the marker is already off, so repeated repaints
    // do not refresh the map again.
    if (!chapterWeapon || chapterWeapon->Id() != config.Id() ||
        !variables.GetOrCreate(ServerData::EGlobalVariable::EnableWeaponTrayIconScaleMarker).BoolValue())
    {
        return;
    }
    // The variable is cleared before the map is told to refresh, so the refresh finds the marker
    // switched off.
    variables.SetVariable(ServerData::EGlobalVariable::EnableWeaponTrayIconScaleMarker, false);
    _eventBus->ProcessTask(CMapTabContentRefreshMarkersTask{});
}

void CArmorySelectWeaponPanel::OpenHeadshotEventMenu()
{
    // While the event waits for its next run the rifle is won in the next one: the queue says when it starts.
    const bool active = _user->FakeEvents().HeadshotMania().IsEventActive();
    _eventBus->Send(COpenMenuSignal(active ? EMenuId::HeadshotEventMenu : EMenuId::HeadshotQueueMenu, false));
}

void CArmorySelectWeaponPanel::ShowLiveEventGoTo()
{
    // The rifle is won in whichever live event runs now; an offline stand-in has no contracts to lead to.
    const auto& active = _user->LiveEvents().ActiveEvent();
    // With no event running, or only an offline placeholder, the id becomes 0. The blacklist case
    // is then skipped unless that event's own number is 0, and the name key ends in 0.
    const int eventId = active && !active->IsOfflinePlaceholder() ? static_cast<int>(active->EventId()) : 0;
    _goToButton->Object().SetActive(true);
    // The blacklist event has its own menu and timer, and its button text takes a fixed argument
    // instead of a translated event name.
    if (eventId == static_cast<int>(ServerData::ELiveEvent::BlacklistEvent))
    {
        _goToButtonText->SetValue(
            ToUpper(_translation->GetText(HeadshotEventButtonKey, std::vector<std::string>{BlacklistEventButtonArgument})
                        .value_or(HeadshotEventButtonKey)));
        _goToButton->SetAction([this] { OpenBlacklistEventMenu(); });
        ShowBlacklistEventTimer(true);
        return;
    }
    const std::string nameKey = Format("{0}{1}", LiveEventNameKeyPrefix, eventId);
    const std::string name = _translation->GetText(nameKey).value_or(nameKey);
    _goToButtonText->SetValue(
        ToUpper(_translation->GetText(LiveEventButtonKey, std::vector<std::string>{name}).value_or(LiveEventButtonKey)));
    _goToButton->SetAction([this] { OpenLiveEventMenu(); });
}

void CArmorySelectWeaponPanel::OpenLiveEventMenu()
{
    _eventBus->Send(COpenContractsMenuSignal(ServerData::EContractType::LiveEvent, true));
}

void CArmorySelectWeaponPanel::OpenBlacklistEventMenu()
{
    _eventBus->Send(COpenMenuSignal(EMenuId::BlacklistEventMenu, false));
}

void CArmorySelectWeaponPanel::OnLaterFeaturePressed()
{
    // No partner game's event runs here: the cross-promotion's button answers so.
    _eventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.NotAvailable"));
}

void CArmorySelectWeaponPanel::TryShowWeaponInShop(ServerData::EValueEntity weapon)
{
    // The store opens on its gold section, scrolled to the offer that gives the rifle.
    _eventBus->Send(CGoToShopSignal(EGotoDataSource::Armoury, EStoreCategory::Gold, weapon));
}

void CArmorySelectWeaponPanel::OnUpgradeButtonClicked()
{
    // The state is tested again at the press, because the tutorial may have started or finished
    // since the button was painted.
    if (!IsUpgradeTutorialReady())
    {
        _eventBus->Send(OrvaneEngine::CSignalTooltip("Tutorial.NotAvailableYet"));
        return;
    }
    // The action is optional; without one the press has no effect.
    if (_onUpgradeButtonClickAction)
    {
        _onUpgradeButtonClickAction(_selectedWeapon.first, _selectedWeapon.second);
    }
}

// Completes a purchase in a fixed order. The weapon is added first, so that ArmorySelected finds
// it owned and moves to the owned area, and so that it can be upgraded and equipped. The signal
// goes out last, when listeners can read the finished state; this panel hears it too and repaints
// its list.
void CArmorySelectWeaponPanel::OnBuyButtonClicked()
{
    const auto [weaponId, tier] = _selectedWeapon;
    auto& weapons = _user->Weapons();
    weapons.AddNewBoughtWeapon(weaponId, true, false);
    // Any upgrades are applied before the weapon is selected again, so the panel and the card are
    // refreshed with the upgraded weapon.
    TryUpgradeWeaponForHcAbTest(weaponId, tier);
    ArmorySelected(weaponId, tier);
    _viewList->RefreshSelectedCard(tier);
    weapons.SetEquipped(weaponId, tier);
    _eventBus->Send(CArmoryWeaponBoughtSignal(weaponId));
}

// Raises a newly bought weapon to the upgrades the next campaign mission requires. This applies
// only when the remote value is exactly 1 and the weapon's configured price is in hard currency.
void CArmorySelectWeaponPanel::TryUpgradeWeaponForHcAbTest(EWeaponId weaponId, int tier)
{
    if (_remoteConfig->GetValue(ERemoteConfigKey::WeaponForHcObtainUpgradedVariant).IntValue != 1)
    {
        return;
    }
    const auto& price = _weaponsConfig->GetWeaponConfig(weaponId).Price();
    if (!price || price->Id() != ServerData::EValueEntity::HardCurrency)
    {
        return;
    }
    const auto weapon = _user->Weapons().GetWeapon(weaponId, tier);
    const auto mission = _user->PlayModes().GetCampaign().GetNextCampaignMission();
    // Without an owned weapon at this tier, or without a next mission, there is nothing to measure
    // against and the weapon stays as bought.
    if (weapon && mission)
    {
        weapon->UpgradeToMissionRequirements(mission->GetRequiredWeaponUpgrades(_weaponsConfig->Tiers(), _upgradesPriceManager));
    }
}

// Bus

void CArmorySelectWeaponPanel::OnWeaponBought(const CArmoryWeaponBoughtSignal&)
{
    Repaint();
}

void CArmorySelectWeaponPanel::OnChapterCleared(const CChapterClearedSignal&)
{
    // A cleared chapter can change what the cards offer, so the whole list is redrawn.
    Repaint();
}

void CArmorySelectWeaponPanel::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    // The daily rewards menu may have handed out the selected weapon, so its buttons are worked
    // out again. Before the first selection there are none to refresh.
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::DailyRewardsMenu) && _selectedWeapon.first != EWeaponId::None)
    {
        RepaintButtons();
    }
}

void CArmorySelectWeaponPanel::OnWeaponAddedOrChanged(const CWeaponAddedOrChangedSignal& signal)
{
    // Before the first selection there is nothing to select again.
    if (_selectedWeapon.first != EWeaponId::None)
    {
        ReselectNextFrame(signal.WeaponId, signal.WeaponTier).Forget();
    }
}

// Sends the selection out again after a change to the user's weapons, so this panel and other
// listeners take in the new state. The signal comes back through OnWeaponSelected.
CTask<> CArmorySelectWeaponPanel::ReselectNextFrame(EWeaponId changedId, int changedTier)
{
    co_await NextFrame();
    // The selection is read now, not when the change came: the player may have chosen another rifle meanwhile.
    const bool same = changedId == _selectedWeapon.first;
    // If the changed weapon is the selected one, the selection moves to its new tier: selected at
    // tier 1 and changed at tier 2, it becomes tier 2. A change to another weapon repeats the
    // selection as it stands.
    _eventBus->Send(CArmoryWeaponSelectedSignal(same ? changedId : _selectedWeapon.first, same ? changedTier : _selectedWeapon.second));
}

CTask<> CArmorySelectWeaponPanel::RepaintButtonsNextFrame()
{
    // The wait lets the labels take the new language first; painted at once, the panel's texts
    // would be overwritten by them.
    co_await NextFrame();
    // Tested after the wait, so a selection made during that frame is painted as well.
    if (_selectedWeapon.first != EWeaponId::None)
    {
        RepaintButtons();
    }
}

} // namespace Morvik
