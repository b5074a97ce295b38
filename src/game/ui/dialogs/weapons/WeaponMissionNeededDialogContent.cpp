/*
 * Shows what the rifle in hand lacks for the chosen mission and offers the ways on from there.
 * Inject must run before Initialize, which builds the card pool from the injected instantiator and
 * wires the buttons once. Show then repaints the cards from the signal held by the base dialog,
 * and the button handlers read that same signal when pressed. DisplayTier decides both whether the
 * tier card appears and which signal the armory button sends, so the two agree.
 */
#include "game/ui/dialogs/weapons/WeaponMissionNeededDialogContent.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine//events/EventBus.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/values/ETutorialType.h"
#include "data/weapons/WeaponPartsConfig.h"
#include "data/weapons/WeaponTierConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/dialogs/weapons/WeaponStatRequirementCard.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EWeaponStatId;

// Defined here, where the types that the header only declares are complete.
CWeaponMissionNeededDialogContent::CWeaponMissionNeededDialogContent() = default;
CWeaponMissionNeededDialogContent::~CWeaponMissionNeededDialogContent() = default;

void CWeaponMissionNeededDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                               OrvaneEngine::ITranslation& translation,
                                               CSubscriptionTryGunMenuTriggerController& subscriptionTryGun,
                                               CTryOfferGunMenuTriggerController& tryOfferGun, CLuckyWheelMenuTrigger& luckyWheel,
                                               CNewGamePlusProvider& newGamePlus, ITutorialManager* tutorialManager,
                                               OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                               const ServerData::CWeaponsConfig& weaponsConfig, CUser& user, IRemoteConfig& remoteConfig)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    // Built here because the chain needs the injected services; StartMission dereferences it, so
    // it must be filled before the play button can be pressed.
    _preMissionChain.emplace(subscriptionTryGun, tryOfferGun, luckyWheel, eventBus, user);
    _newGamePlus = &newGamePlus;
    // May be null; GoToArmory checks for that before asking about a running tutorial.
    _tutorialManager = tutorialManager;
    _instantiator = &instantiator;
    _weaponsConfig = &weaponsConfig;
    _remoteConfig = &remoteConfig;
    _user = &user;
}

void CWeaponMissionNeededDialogContent::Initialize()
{
    CBaseDialogContentCore::Initialize();
    _requirementsPool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _requirementCard.Get(), _requirementContainer);
    // The card set in the layout is only the template for the pool's copies, so it is hidden
    // itself.
    _requirementCard->Object().SetActive(false);
    // The handler reads the signal at the moment of the press, so wiring it once serves every
    // later Show.
    _gotoButton->SetAction([this] { GoToArmory(); });
    // Not awaited: Initialize returns first, and the price and the success action follow after the
    // end of the frame.
    WirePlayButton().Forget();
}

CTask<> CWeaponMissionNeededDialogContent::WirePlayButton()
{
    // The buy button takes a price once its own handlers are made, at the end of this frame.
    co_await EndOfFrame();
    _playButton->SetPrice(ServerData::CCampaignConfig::EnterPrice());
    _playButton->SetSuccessAction([this] { StartMission(); });
}

void CWeaponMissionNeededDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    // The base takes the signal first, as HasSignal and SignalReaction below depend on it.
    CBaseDialogContentCore::Show(std::move(signal));
    if (!HasSignal())
    {
        return;
    }
    // The layout groups and the tweener work only while the dialog is shown; Hide switches the
    // same three off again.
    _buttonsLayoutGroup->SetEnabled(true);
    _layoutGroup->SetEnabled(true);
    if (_upgradeButtonTweener)
    {
        _upgradeButtonTweener->Enable();
    }
    PaintRequirements();
    // One flag drives both the message and the play button: when the requirements can be ignored
    // the default text shows with the button, otherwise the important text shows without it.
    const bool canIgnore = SignalReaction().CanIgnoreRequirements;
    _messageText->SetValue(Translation().GetText(canIgnore ? _defaultMissionTranslationKey : _importantMissionTranslationKey));
    _playButton->Object().SetActive(canIgnore);
}

void CWeaponMissionNeededDialogContent::Hide()
{
    CBaseDialogContentCore::Hide();
    if (_upgradeButtonTweener)
    {
        _upgradeButtonTweener->Disable();
    }
    _buttonsLayoutGroup->SetEnabled(false);
    _layoutGroup->SetEnabled(false);
}

int CWeaponMissionNeededDialogContent::DisplayTier() const
{
    // The mission's own tier passed through the new game plus provider. PlayData.first is
    // dereferenced unchecked, so a signal must carry it.
    return _newGamePlus->GetDisplayTier(SignalReaction().PlayData.first->Tier());
}

void CWeaponMissionNeededDialogContent::PaintRequirements()
{
    // Cards of the last paint go back to the pool before the list of references to them is cleared
    // and filled anew.
    _requirementsPool->ReturnAll();
    _cards.clear();
    // The tier card is not pooled, so what an earlier paint left on it is undone here: it is
    // hidden and back at full scale unless the end of this method changes that.
    _requirementWeaponTierCard->Object().SetActive(false);
    _requirementWeaponTierCard->OverrideScale(1);
    _layoutGroup->SetSpacing(0);
    const auto& signal = SignalReaction();
    // The parts are looked up by the mission's own tier, while the tier comparison further down
    // uses the display tier.
    const auto& parts = _weaponsConfig->Tiers().GetWeaponPartsConfig(signal.PlayData.first->Tier());
    int index = 0;
    // Each card names its stat and sets what the rifle in hand has against what the mission asks for.
    const auto& equipped = _user->Weapons().EquippedWeapon();
    for (const auto& comparison : CWeaponStatRequirementCard::CompareStats(parts, signal.Requirements, equipped.get()))
    {
        auto& card = _requirementsPool->Get<CWeaponStatRequirementCard>();
        // A card from the pool may still carry the 0.9 scale of a crowded paint.
        card.OverrideScale(1);
        card.Setup(comparison.Stat, CWeaponStatRequirementCard::FormatComparison(comparison), index++);
        const auto key = CWeaponStatResourceConfig::NameKey(comparison.Stat);
        // A stat without a translation shows its key in upper case instead of an empty name.
        card.SetName(ToUpper(Translation().GetText(key).value_or(key)));
        _cards.emplace_back(card);
    }
    const int displayTier = DisplayTier();
    // With the same tier the stat cards are enough. The return also skips the crowding step, so
    // without the tier card the stat cards keep full scale and zero spacing whatever their number.
    if (displayTier == signal.WeaponTier)
    {
        return;
    }
    _requirementWeaponTierCard->Object().SetActive(true);
    _requirementWeaponTierCard->SetName(ToUpper(Translation().GetText(TierNameKey).value_or(TierNameKey)));
    // As the stat cards: the rifle's tier against the chapter's, where the Part's card gave the chapter's alone.
    _requirementWeaponTierCard->OverrideValue(CWeaponStatRequirementCard::FormatTierComparison(signal.WeaponTier, displayTier));
    // Moved to the front after the stat cards took their indices from 0 up; done earlier, a
    // sibling placed at index 0 would push it back.
    _requirementWeaponTierCard->Object().SetAsFirstSibling();
    // Only stat cards are counted: six of them and the tier card make seven, which are drawn at
    // 0.9 and 10 closer together, while five and the tier card stay at full size.
    if (static_cast<int>(_cards.size()) >= CrowdedCardCount)
    {
        _layoutGroup->SetSpacing(-10);
        _requirementWeaponTierCard->OverrideScale(0.9f);
        for (auto& card : _cards)
        {
            card->OverrideScale(0.9f);
        }
    }
}

std::vector<const CWeaponStatRequirementCard*> CWeaponMissionNeededDialogContent::ShownCards() const
{
    // Collected from the state the last paint left. The pointers do not own the cards, and the
    // next paint may hand the same pooled cards to other stats.
    std::vector<const CWeaponStatRequirementCard*> shown;
    if (_requirementWeaponTierCard->Object().ActiveSelf())
    {
        shown.push_back(_requirementWeaponTierCard.Get());
    }
    for (const auto& card : _cards)
    {
        shown.push_back(card.Get());
    }
    return shown;
}

void CWeaponMissionNeededDialogContent::GoToArmory()
{
    // Null without a manager or while no tutorial runs, and then the checks below fall through to
    // the ordinary go-to.
    const ITutorialProcess* tutorial = _tutorialManager && _tutorialManager->IsRunning() ? _tutorialManager->CurrentProcess() : nullptr;
    // The remote switch picks the detailed variant of the weapon-upgrade tutorial.
    if (tutorial && tutorial->Type() == ServerData::ETutorialType::WeaponUpgrade &&
        _remoteConfig->GetValue(ERemoteConfigKey::DetailedWeaponUpgradeTutorialToggle).BoolValue)
    {
        // The detailed tutorial leads the player to the armory itself.
        CloseDialog();
        return;
    }
    const auto& signal = SignalReaction();
    // Worked out as in PaintRequirements, so the button leads where the cards point: with rifle
    // tier 2 and display tier 3 it asks for tier 3, with both at 3 it passes on the part
    // requirements.
    const int displayTier = DisplayTier();
    // The go-to closes the open menus on its way.
    if (displayTier == signal.WeaponTier)
    {
        EventBus().Send(CGoToWeaponUpgradeNeededSignal(signal.Requirements, signal.PlayData));
    }
    else
    {
        EventBus().Send(CGotoWeaponTierNeededSignal(displayTier, signal.PlayData));
    }
}

void CWeaponMissionNeededDialogContent::StartMission()
{
    // Copied before the dialog closes, so the chain does not rely on the dialog still holding its
    // signal.
    const SMissionPlayData playData = SignalReaction().PlayData;
    CloseDialog();
    EventBus().Send(CMissionPlayButtonClicked());
    _preMissionChain->Run(playData);
}

REGISTER_COMPONENT(CWeaponMissionNeededDialogContent);

} // namespace Morvik
