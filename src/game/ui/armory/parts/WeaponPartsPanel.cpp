/*
 * Connects the row of part cards with the upgrade button and the two areas that take turns beneath
 * it. Choosing a card stores it, prices its next level and, if needed, starts a cancellable slide
 * to the other area. A purchase changes the weapon first, then the card, then sends a signal that
 * this panel also listens to, which prices the card again. Initialize has to run after Inject, and
 * a weapon has to be set before a card click can find its price. The next mission's unmet
 * requirements decide whether the button's condition holds or a recommendation is shown.
 */
#include "game/ui/armory/parts/WeaponPartsPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/shell/translation/TranslationProvider.h"
#include "game/ui/armory/parts/ArmoryPartsViewList.h"
#include "game/ui/armory/parts/SmartUpgradePartsController.h"
#include "game/ui/armory/parts/WeaponPartListCard.h"
#include "game/ui/armory/parts/WeaponPartUpgradePrice.h"
#include "game/ui/buttons/UiBuyButton.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using ServerData::CConsumableValueEntity;
using ServerData::EWeaponPartType;

REGISTER_COMPONENT(CWeaponPartsPanel);

namespace
{

/// The inline tick that closes the fully-upgraded line.
constexpr const char* FullyUpgradedTick = "<sprite name=\"icons/armory/tick\">";

} // namespace

// Both are defaulted here, not in the header, because the header only forward-declares the types
// held by unique_ptr, and deleting them needs the full definitions.
CWeaponPartsPanel::CWeaponPartsPanel() = default;
CWeaponPartsPanel::~CWeaponPartsPanel() = default;

CUiBuyButton& CWeaponPartsPanel::UpgradeButton() const
{
    return *_upgradeButton;
}

CArmoryPartsViewList& CWeaponPartsPanel::PartsList() const
{
    return *_scrollList;
}

void CWeaponPartsPanel::Inject(OrvaneEngine::ICtsProvider& ctsProvider, IUnlockConditionManager& unlockConditions,
                               const ServerData::CWeaponsConfigBase& weaponsConfig, IRemoteConfig& remoteConfig,
                               OrvaneEngine::IAudioManager& audioManager, CTranslationProvider& translationProvider,
                               OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    CBaseArmoryPanel::Inject(ctsProvider);
    _unlockConditions = &unlockConditions;
    _weaponsConfig = &weaponsConfig;
    _remoteConfig = &remoteConfig;
    _audioManager = &audioManager;
    _translationProvider = &translationProvider;
    _eventBus = &eventBus;
    _user = &user;
}

void CWeaponPartsPanel::Initialize()
{
    CBaseArmoryPanel::Initialize();
    // The price manager must exist first, since the price object built next keeps a reference to
    // it, not a copy.
    _priceManager = std::make_unique<ServerData::CWeaponUpgradesPriceManager>();
    _price = std::make_unique<CWeaponPartUpgradePrice>(*_priceManager, *_remoteConfig, _user->PlayModes().GetCampaign());
    // No card is chosen yet, so the title is the bare upgrade word; the subscription below
    // rebuilds it whenever the language changes.
    RefreshUpgradeTitleButton();
    _translationProvider->Translation.OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&)
                                                                    { RefreshUpgradeTitleButton(); });
    _eventBus->Subscribe(this, &CWeaponPartsPanel::OnWeaponUpgraded);
    _eventBus->Subscribe(this, &CWeaponPartsPanel::OnMaxUpgradesCompleted);
    _scrollList->Setup([this](CWeaponPartListCard& card) { OnPartWeaponCardClicked(card); });
    _upgradeButton->SetSuccessAction([this] { UpgradeWeaponPart(); });
    _upgradeButton->SetCondition([this] { return HasWeaponPartInRequirementsMission(); }, [this] { ShowRecommendedDialog(); });
    // Hides both areas before showing the default one, so whatever the authored state was, one
    // area is visible and _currentContentType agrees with it. The click handler relies on that
    // agreement to decide whether to slide.
    for (auto type : {EWeaponPartButtonsContentType::Upgraded, EWeaponPartButtonsContentType::FullUpgraded})
    {
        SetArea(Content(type), false);
    }
    SetArea(Content(DefaultContentType), true);
    _currentContentType = DefaultContentType;
}

const SViewContent& CWeaponPartsPanel::Content(EWeaponPartButtonsContentType type) const
{
    // Any value other than Upgraded, None included, gives the fully-upgraded area.
    return type == EWeaponPartButtonsContentType::Upgraded ? _upgradeContent : _fullUpgradedContent;
}

void CWeaponPartsPanel::SetGroup(CCanvasGroup& group, bool shown)
{
    // Opacity and input change together, because a group that is merely transparent could still
    // take presses meant for the other area.
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

void CWeaponPartsPanel::SetArea(const SViewContent& content, bool shown) const
{
    SetGroup(content.CanvasGroup(), shown);
    auto& rect = content.RectTransform();
    // Moves the area vertically alone: y is 0 when shown and _hidePanelPosition when hidden, -80
    // by default, while x keeps its authored value.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, shown ? 0.0f : _hidePanelPosition});
}

void CWeaponPartsPanel::SetSelectedWeapon(ServerData::EWeaponId weaponId, int tier)
{
    // Stored before the list picks its default card, because the click handler looks up the weapon
    // and builds the price from this pair.
    _selectedWeapon = {weaponId, tier};
    _scrollList->Repaint(weaponId, tier);
    _scrollList->SetSelectedDefaultCard();
}

void CWeaponPartsPanel::ScrollAndFocusToPart(EWeaponPartType type)
{
    _scrollList->SetFocusWeaponPart(type);
}

void CWeaponPartsPanel::SetVisibleMarkerOnPartCard(EWeaponPartType type, bool visible)
{
    _scrollList->SetVisibleMarker(type, visible);
}

CTask<> CWeaponPartsPanel::ShowAsync(float delay)
{
    if (_maxUpgradeButtonTweener)
    {
        _maxUpgradeButtonTweener->SetEnabled(true);
    }
    // Asked for before the base class's show is awaited, so the focus does not wait for that to
    // finish.
    FocusRecommendedPart();
    co_await CBaseArmoryPanel::ShowAsync(delay);
}

CTask<> CWeaponPartsPanel::HideAsync()
{
    // The tweener is switched off after this await, so it keeps running while the panel is still
    // on its way out.
    co_await CBaseArmoryPanel::HideAsync();
    if (_maxUpgradeButtonTweener)
    {
        _maxUpgradeButtonTweener->SetEnabled(false);
    }
}

void CWeaponPartsPanel::OnHideAsyncCompleted()
{
    if (_selectedCard)
    {
        _selectedCard->Unselect();
    }
}

void CWeaponPartsPanel::FocusRecommendedPart()
{
    const auto next = _smartUpgradePartsController->GetNextRecommended();
    // None means there is nothing to recommend. A part that is already chosen is skipped too, so
    // the list is not asked to focus the same card again.
    if (next != EWeaponPartType::None && (!_selectedCard || _selectedCard->Type() != next))
    {
        _scrollList->SetFocusWeaponPart(next);
    }
}

// The level passed in is the one being bought, and the percentage applies from the minimum win
// count itself.
std::shared_ptr<CConsumableValueEntity> CWeaponPartsPanel::GetUpgradePrice(ServerData::EWeaponRarity rarity, EWeaponPartType part,
                                                                           int nextLevel, int tier) const
{
    return _price->Get(rarity, part, nextLevel, tier, CWeaponPartUpgradePrice::EPercentageStart::AtMinimum);
}

void CWeaponPartsPanel::OnPartWeaponCardClicked(CWeaponPartListCard& card)
{
    // Also called for the card already chosen, after an upgrade, to refresh its price and area. It
    // must therefore cope with a card that has just reached its maximum.
    _selectedCard = card;
    RefreshUpgradeTitleButton();
    if (card.CanUpgrade())
    {
        auto weapon = _user->Weapons().GetWeapon(_selectedWeapon.first, _selectedWeapon.second);
        // Without an owned weapon there is no rarity to read, so Common stands in and a price can
        // still be worked out.
        const auto rarity = weapon ? weapon->Rarity() : ServerData::EWeaponRarity::Common;
        auto price = GetUpgradePrice(rarity, card.Type(), card.Level() + 1, card.Tier());
        _upgradeButton->SetPrice(price);
        _upgradeButton->SetSourceDetail(Format("{0}_{1}", EnumName(_selectedWeapon.first), EnumName(card.Type())));
        // Captures the shared pointer by value, so the price object stays alive as long as the
        // action and the amount spent is the one set on the button with it. The next click on an
        // upgradable card replaces both.
        _upgradeButton->SetBuyCurrencyAction([this, price] { PayAfterTopUp(price); });
        // Going from one upgradable card to another changes the price and title but starts no
        // slide.
        if (_currentContentType != EWeaponPartButtonsContentType::Upgraded)
        {
            // Recorded before the slide starts, so a click that lands during the animation is
            // compared with the area being shown, not the one leaving.
            _currentContentType = EWeaponPartButtonsContentType::Upgraded;
            StartSwitch(EWeaponPartButtonsContentType::FullUpgraded, EWeaponPartButtonsContentType::Upgraded);
        }
        return;
    }
    // A part at its maximum gets no new price or action; the area holding the button slides away
    // instead.
    if (_currentContentType != EWeaponPartButtonsContentType::FullUpgraded)
    {
        _currentContentType = EWeaponPartButtonsContentType::FullUpgraded;
        StartSwitch(EWeaponPartButtonsContentType::Upgraded, EWeaponPartButtonsContentType::FullUpgraded);
    }
}

void CWeaponPartsPanel::PayAfterTopUp(std::shared_ptr<CConsumableValueEntity> price)
{
    const auto part = _selectedCard ? _selectedCard->Type() : EWeaponPartType::None;
    // Sends the spend before the upgrade is carried out. The detail joins weapon and part names
    // with an underscore, in the same form as the button's source detail.
    _eventBus->Send(CEntitiesSpendSignal(EEntityModificationSource::WeaponUpgrade,
                                         Format("{0}_{1}", EnumName(_selectedWeapon.first), EnumName(part)), {std::move(price)}));
    UpgradeWeaponPart();
}

void CWeaponPartsPanel::UpgradeWeaponPart()
{
    auto weapon = _user->Weapons().GetWeapon(_selectedWeapon.first, _selectedWeapon.second);
    if (!weapon)
    {
        LogError("User has not weapon with id: ({0}, {1})", EnumName(_selectedWeapon.first), _selectedWeapon.second);
        return;
    }
    if (!_selectedCard)
    {
        return;
    }
    auto& card = *_selectedCard;
    // Read before the weapon changes, so that progress + 1 below is the new level: 3 before the
    // upgrade is reported as 4. Reading it afterwards could count the step twice.
    const int progress = card.Level();
    // The weapon is changed before the card and the signal, because OnWeaponUpgraded answers that
    // signal by reading the card's level and pricing the one after it.
    weapon->UpgradePart(card.Type());
    _scrollList->UpgradeSelectedCard();
    _eventBus->Send(CArmoryWeaponUpgradedSignal(card.Type(), weapon->Id(), weapon->Tier(), static_cast<float>(progress + 1), true));
    _eventBus->ProcessTask(CAddContractProgressRequest(ServerData::EContractId::UpgradeAnyWeaponXTimes, 1));
    if (_upgradeAudioClip)
    {
        _audioManager->PlaySound2D(*_upgradeAudioClip, false);
    }
    // Stars are granted only once the league is unlocked, three for this one upgrade. The button's
    // object goes along as the visual source of the reward.
    if (_unlockConditions->IsUnlocked(EUnlockConditionId::LeagueUnlock))
    {
        auto stars = CConsumableValueEntity::Stars(StarsPerUpgrade);
        _eventBus->Send(CEntitiesGainedSignal(EEntityModificationSource::WeaponUpgrade, "",
                                              CRewardWithVisualSource{stars, CRef<CObject>(_upgradeButton->Object())}, stars));
    }
}

std::vector<EWeaponPartType> CWeaponPartsPanel::RemainingRequirements() const
{
    std::vector<EWeaponPartType> remaining;
    auto weapon = _user->Weapons().GetWeapon(_selectedWeapon.first, _selectedWeapon.second);
    auto mission = _user->PlayModes().GetCampaign().GetNextCampaignMission();
    // Without the weapon or a next mission the list is empty, which
    // HasWeaponPartInRequirementsMission reads as nothing to insist on.
    if (!weapon || !mission)
    {
        return remaining;
    }
    // Parts are added in the order the mission gives them, so the first entry is the one
    // ShowRecommendedDialog names. A requirement of 0 is skipped; a requirement of 2 counts as met
    // once the part has reached level 3, so a part at level 2 stays in the list.
    for (const auto& [part, required] : mission->GetRequiredWeaponUpgrades(_weaponsConfig->Tiers(), *_priceManager))
    {
        // A part the weapon has no entry for stands at level 1.
        if (required > 0 && !weapon->IsPartLevelReached(part, required + 1))
        {
            remaining.push_back(part);
        }
    }
    return remaining;
}

bool CWeaponPartsPanel::HasWeaponPartInRequirementsMission() const
{
    const auto remaining = RemainingRequirements();
    // Holds when nothing remains or when the chosen part is among what remains. With barrel and
    // stock outstanding, a chosen scope fails, and so does having no card chosen.
    return remaining.empty() || (_selectedCard && std::find(remaining.begin(), remaining.end(), _selectedCard->Type()) != remaining.end());
}

void CWeaponPartsPanel::ShowRecommendedDialog()
{
    const auto remaining = RemainingRequirements();
    // The list is worked out afresh here, so it can be empty even though the dialog was asked for;
    // None then stands for no particular part.
    const auto recommended = remaining.empty() ? EWeaponPartType::None : remaining.front();
    _eventBus->Send(CRecommendedUpgradeDialogSignal(recommended,
                                                    [button = _upgradeButton]
                                                    {
                                                        // The callback holds the button reference and not
                                                        // the panel, and tests it because the dialog may be
                                                        // answered after the button is gone.
                                                        if (button)
                                                        {
                                                            button->InvokeClickAction(true);
                                                        }
                                                    }));
}

void CWeaponPartsPanel::RefreshUpgradeTitleButton()
{
    auto& translation = _translationProvider->Translation;
    // A missing translation falls back to its key, so the button still carries some text.
    std::string title = translation.GetText("Button.Upgrade").value_or("Button.Upgrade");
    if (_selectedCard && _selectedCard->Type() != EWeaponPartType::None)
    {
        title += " " + _translationProvider->GetWeaponPartName(_selectedCard->Type());
    }
    // Upper-cased after the part name has been joined on, so both halves of the title match.
    _upgradeButton->SetActionText(ToUpper(title));
    // The tick is handed over as a text argument, which leaves its place in the sentence to each
    // translation.
    const std::vector<std::string> tick{FullyUpgradedTick};
    _fullyUpgradedText->SetValue(translation.GetText("Weapon.FullyUpgraded", tick).value_or("Weapon.FullyUpgraded"));
}

void CWeaponPartsPanel::OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal)
{
    // An upgrade of some other part leaves the button alone. For the chosen part the click path
    // runs again, which also slides to the fully-upgraded area when that was the last level.
    if (_selectedCard && _selectedCard->Type() == signal.PartType)
    {
        OnPartWeaponCardClicked(*_selectedCard);
    }
}

void CWeaponPartsPanel::OnMaxUpgradesCompleted(const CArmoryMaxUpgradesCompletedSignal&)
{
    RefreshAfterMaxUpgrades().OwnedBy(*this).Forget();
}

CTask<> CWeaponPartsPanel::RefreshAfterMaxUpgrades()
{
    // The chosen card is tested after the wait, not before, since it may have changed or gone
    // during the frame. Its price is refreshed first, and the focus moves to the next recommended
    // part one frame later.
    co_await NextFrame();
    if (_selectedCard)
    {
        OnPartWeaponCardClicked(*_selectedCard);
    }
    co_await NextFrame();
    FocusRecommendedPart();
}

void CWeaponPartsPanel::StartSwitch(EWeaponPartButtonsContentType from, EWeaponPartButtonsContentType to)
{
    // The running switch unwinds, settling its own areas, before this one starts.
    _switch.Cancel();
    // Kept in a member so that the next StartSwitch can cancel it. It is also tied to the panel's
    // lifetime and to the panel's cancellation token.
    _switch = SwitchButtonsPanel(from, to);
    _switch.OwnedBy(*this).CancelledBy(CtsProvider().Token());
}

void CWeaponPartsPanel::KillSwitchTweens()
{
    for (auto& tween : _switchTweens)
    {
        tween.Kill();
    }
    // Emptied as well as killed, because Slide awaits the last entry and expects the list to hold
    // just its own two tweens.
    _switchTweens.clear();
}

CTask<> CWeaponPartsPanel::SwitchButtonsPanel(EWeaponPartButtonsContentType from, EWeaponPartButtonsContentType to)
{
    const SViewContent& outgoing = Content(from);
    const SViewContent& incoming = Content(to);
    // Declared before the guard, which captures it by reference and reads it on leaving the scope,
    // so it has to outlive the guard.
    bool finished = false;
    // Runs on every way out, cancellation included. A switch stopped during the pause would
    // otherwise leave both areas transparent and deaf to input; the guard turns the outgoing group
    // off and the incoming one on.
    CScopeGuard settle(
        [this, &outgoing, &incoming, &finished]
        {
            KillSwitchTweens();
            // A panel taken down mid-switch has nothing left to settle.
            if (!finished && outgoing._canvasGroup && incoming._canvasGroup)
            {
                SetGroup(outgoing.CanvasGroup(), false);
                SetGroup(incoming.CanvasGroup(), true);
            }
        });
    // Snaps both areas to their starting places, so a switch begins the same way even if the
    // previous one was stopped halfway.
    SetArea(outgoing, true);
    SetArea(incoming, false);
    if (_upgradeButtonSwapper)
    {
        // Sprite 0 is used while the smart upgrade is enabled remotely and sprite 1 otherwise. It
        // is chosen while the incoming area is still hidden.
        _upgradeButtonSwapper->SetSprite(_remoteConfig->GetValue(ERemoteConfigKey::WeaponSmartUpgradeEnabled).BoolValue ? 0 : 1);
    }
    // Input is cut before the slide, so an area on its way out cannot be pressed.
    outgoing.CanvasGroup().SetInteractable(false);
    outgoing.CanvasGroup().SetBlocksRaycasts(false);
    // The areas move one after the other: with the default duration that is 0.25 s out, a 0.06 s
    // pause and 0.25 s in, 0.56 s in total.
    co_await Slide(outgoing, 0.0f, _hidePanelPosition, EEase::InSine);
    co_await DelayUnscaled(SwitchPauseSeconds);
    co_await Slide(incoming, 1.0f, 0.0f, EEase::OutSine);
    // SetArea left the incoming area without input, and it gets it back only once it has arrived.
    incoming.CanvasGroup().SetInteractable(true);
    incoming.CanvasGroup().SetBlocksRaycasts(true);
    finished = true;
}

CTask<> CWeaponPartsPanel::Slide(const SViewContent& content, float alpha, float y, EEase moveEase)
{
    // The tweens capture these references and go on using them after this call suspends. The areas
    // are members of the panel, which also owns the tweens.
    auto& group = content.CanvasGroup();
    auto& rect = content.RectTransform();
    KillSwitchTweens();
    _switchTweens.push_back(TweenFloat(*this, group.Alpha(), alpha, _animateDuration, [&group](float a) { group.SetAlpha(a); })
                                .SetEase(EEase::InOutSine)
                                .SetUnscaled());
    // Reads x again at each step, so the tween drives y alone and does not undo a horizontal
    // change made meanwhile.
    _switchTweens.push_back(TweenFloat(*this, rect.AnchoredPosition().y, y, _animateDuration,
                                       [&rect](float value) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, value}); })
                                .SetEase(moveEase)
                                .SetUnscaled());
    // Both tweens start together with the same duration, so waiting for the second covers the fade
    // too. Giving them different durations would break that.
    co_await _switchTweens.back();
}

} // namespace Morvik
