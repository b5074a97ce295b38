/*
 * Fills the subscription menu in stages and takes it down again. SetOffer comes first: it stores
 * the offer, reports the show, and sets up the bonus panel and the buy button. OnMenuOpenStart
 * then starts the reward tweens and words the cancel button, and OnMenuOpenEnd looks up the rifle
 * before writing the description, the weapon and the price. The stored offer is shared by these
 * stages and may be null, which HasSubscriptionPrice covers for the price area. A successful
 * purchase closes the menu, and OnMenuCloseEnd announces the closing with that same offer.
 */
#include "game/ui/popups/SubscriptionOfferMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/PlayModesConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/player/purchases/PremiumSubscription.h"
#include "game/player/purchases/SubscriptionPrices.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/subscription/SubscriptionWeaponPreview.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace Morvik
{

REGISTER_COMPONENT(CSubscriptionOfferMenu);

namespace SubscriptionOfferDetail
{
/// The price layout that puts the whole price in one sentence; any other shows the prices apart, by the week.
constexpr int SingleLinePriceLayout = 1;
} // namespace SubscriptionOfferDetail

EInputLockLayer CSubscriptionOfferMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CSubscriptionOfferMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                    OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                    OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                    CSubscriptionPrices& subscriptionPrices, CNewGamePlusProvider& newGamePlus,
                                    const ServerData::CPlayModesConfig& playModesConfig, const ServerData::CWeaponsConfig& weaponsConfig,
                                    IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation, CUserPlayModes& userPlayModes,
                                    CUserWeapons& userWeapons, CUser& user, COfferAnalytics* offerAnalytics)
{
    // The base menu takes its own services first; the rest are kept here. Those passed by
    // reference are required, while offerAnalytics may be null and is tested before use in
    // SetOffer.
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _subscriptionPrices = &subscriptionPrices;
    _newGamePlus = &newGamePlus;
    _playModesConfig = &playModesConfig;
    _weaponsConfig = &weaponsConfig;
    _remoteConfig = &remoteConfig;
    _translation = &translation;
    _userPlayModes = &userPlayModes;
    _userWeapons = &userWeapons;
    _user = &user;
    _offerAnalytics = offerAnalytics;
}

void CSubscriptionOfferMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // Both actions capture the menu and not the address, so the URL fields are read at the moment
    // of the tap.
    _privacyPolicyLink->SetAction([this] { OpenAddress(_privacyPolicyUrl); });
    _termsOfServiceLink->SetAction([this] { OpenAddress(_termsOfServiceUrl); });
}

void CSubscriptionOfferMenu::OpenAddress(const std::string& url)
{
    // A failed opening is only logged; the menu stays as it is and the player can tap again.
    if (!Platform::CDevice::OpenUrl(url))
    {
        Platform::LogWarning("the subscription terms could not be opened: {}", url);
    }
}

std::string CSubscriptionOfferMenu::Translate(const std::string& key, std::vector<std::string> args) const
{
    // A key without a translation is shown as the key itself, so a missing text is visible on
    // screen and never leaves a blank.
    return _translation->GetText(key, args).value_or(key);
}

void CSubscriptionOfferMenu::SetOffer(std::shared_ptr<IOffer> offer)
{
    // A null offer is stored as well, replacing an earlier one, so that ShowPrice later finds no
    // subscription price and hides the price area.
    _offer = std::move(offer);
    if (!_offer)
    {
        return;
    }
    if (_offerAnalytics)
    {
        _offerAnalytics->OnShowPopUpOffer(*_offer);
    }
    // SetupBonus runs first because its result, the reward on the panel or null, decides where the
    // buy button's reward particles start.
    SetupBuyButton(SetupBonus());
    // The store's own terms links belong on Apple devices only.
    _termsSection->SetActive(OrvaneEngine::CPlatform::IsIosPlatform);
}

std::shared_ptr<ServerData::IValueEntity> CSubscriptionOfferMenu::SetupBonus()
{
    // The first consumable among the rewards wins: with a weapon, 500 cash and 20 energy in that
    // order, the panel shows the cash and the energy is not looked at. Rewards of other kinds are
    // skipped.
    for (const auto& reward : _offer->Rewards())
    {
        if (auto consumable = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(reward))
        {
            _bonusReward->Setup(consumable, true, false, false);
            return reward;
        }
    }
    _bonusReward->SetVisible(false);
    return nullptr;
}

void CSubscriptionOfferMenu::SetupBuyButton(std::shared_ptr<ServerData::IValueEntity> bonus)
{
    // An offer that no subscription prices (the store card's own) is sold by nothing, and a subscriber's, with no buys
    // left, is not sold again.
    const bool sellable = HasSubscriptionPrice() && _offer->RemainingBuyCount() != 0;
    // Only a count of exactly zero stops the sale; 1 or a negative count leaves the button active.
    // The price test comes first and also rejects a null offer, so the count is never read through
    // one.
    _buyButton->Object().SetActive(sellable);
    if (!sellable)
    {
        return;
    }
    // The bonus flies from its panel; without one the rewards fly from the screen's centre.
    std::vector<CRewardWithVisualSource> particleSources;
    if (bonus)
    {
        particleSources.push_back({std::move(bonus), Platform::CRef<Platform::CObject>(_bonusReward->Object())});
    }
    // The particle list is empty when there is no bonus.
    _buyButton->SetOffer(_offer, std::move(particleSources), ServerData::EEntityModificationSource::Subscription, EGotoDataSource::Shop);
    // The action holds a plain pointer to this menu, so it must not run after the menu is
    // destroyed.
    _buyButton->SetSuccessAction([this] { SubscriptionBought(); });
}

bool CSubscriptionOfferMenu::HasSubscriptionPrice() const
{
    // The cast gives null both for a price of another kind and for no price at all, so either case
    // counts as not having a subscription price.
    return _offer && dynamic_cast<const ServerData::CSubscriptionValueEntity*>(_offer->Price().get());
}

void CSubscriptionOfferMenu::EnablePulseNoAdsIcon(bool pulse)
{
    pulse ? _noAdsPulseTweener->Enable() : _noAdsPulseTweener->Disable();
}

void CSubscriptionOfferMenu::SetEnabledRewardsTweeners(bool enabled)
{
    for (const auto& tweener : _rewardsTweeners)
    {
        enabled ? tweener->Enable() : tweener->Disable();
    }
}

void CSubscriptionOfferMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Balanced by the disabling call in OnMenuCloseEnd, so the reward tweens run only between
    // opening and closing.
    SetEnabledRewardsTweeners(true);
    // A player who removed the adverts has none to play with.
    const bool playWithAds = _remoteConfig->GetValue(ERemoteConfigKey::DoYouWantAdsVariant).IntValue != 0 &&
                             !_user->OwnedValueEntities().HaveEntity(*ServerData::CTagValueEntity::NoAds());
    // In capitals, as every other button's word.
    _cancel.ContinueButtonText->SetValue(Platform::ToUpper(Translate(playWithAds ? "Button.PlayWithAds" : "Button.MissOut")));
    _cancel.ApplyLayout(*_remoteConfig);
}

void CSubscriptionOfferMenu::OnMenuOpenEnd()
{
    CMorvikMenuCore::OnMenuOpenEnd();
    // Both lookups come before the Show calls below, which read their results. When no premium
    // weapon is found, both pointers become null, clearing what an earlier opening left, and the
    // tier line stays empty.
    _premiumWeaponConfig = CSubscriptionWeaponPreview::FindPremiumWeapon(*_playModesConfig, *_weaponsConfig, *_userPlayModes);
    _weaponConfig = _premiumWeaponConfig ? _userWeapons->GetWeaponConfigModel(_premiumWeaponConfig->Id()) : nullptr;
    ShowDescription();
    ShowWeapon();
    ShowPrice();
    _buyButton->ToggleTween(true);
    _cancel.PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
}

void CSubscriptionOfferMenu::ShowDescription()
{
    using namespace SubscriptionOfferDetail;
    const std::string weaponName = WeaponDisplayName(*_translation, _weaponConfig);
    // No line for a higher energy cap: every player holds the thirty more, subscribed or not.
    _descriptionText->SetValue(
        "• " + Translate("SubscriptionOfferMenu.PremiumWeapons.Title") + " \n" + "• " +
        Translate("SubscriptionOfferMenu.GetWeaponInstantly.Title", {weaponName}) + "\n" + "• " +
        Translate("SubscriptionOfferMenu.BonusCash.Title", {std::to_string(CPremiumSubscription::BonusCashPercent)}) + " \n");
}

void CSubscriptionOfferMenu::ShowWeapon()
{
    _weaponNameText->SetValue(WeaponDisplayName(*_translation, _weaponConfig));
    const auto tier = _premiumWeaponConfig ? _premiumWeaponConfig->Tier() : std::nullopt;
    // The configured tier goes through the new-game-plus provider, so the number shown may differ
    // from the one in the weapon's config. No weapon, or a weapon without a tier, writes an empty
    // string over the former text.
    _weaponTierText->SetValue(tier ? Translate("General.Tier") + " " + std::to_string(_newGamePlus->GetDisplayTier(*tier)) : std::string());
}

// Static and free of menu state, so a layout follows from its arguments alone. It has three
// outcomes: one sentence, one centred weekly price, or two prices side by side.
SSubscriptionPriceLayout CSubscriptionOfferMenu::LayOutPrice(const CSubscriptionPrice& price, int layoutVariant, bool showDescription,
                                                             const OrvaneEngine::ITranslation& translation)
{
    // Does the work of Translate, with the same fallback to the key, since a static method has no
    // menu to call it on.
    const auto translate = [&translation](const char* key, std::vector<std::string> args = {})
    { return translation.GetText(key, args).value_or(key); };
    SSubscriptionPriceLayout layout;
    if (layoutVariant == SubscriptionOfferDetail::SingleLinePriceLayout)
    {
        if (!price.HasInitialPrice)
        {
            layout.Centered = translate("Subscription.OnlyPrice", {price.FullPrice});
        }
        else if (price.InitialsFree)
        {
            layout.Centered = translate("Subscription.FreePrice", {price.FullPrice});
        }
        else
        {
            // A price flagged as having an initial part may still lack its text; the sentence then
            // gets an empty string for it.
            layout.Centered = translate("Subscription.InitialPrice", {price.InitialPrice.value_or(""), price.FullPrice});
        }
        return layout;
    }
    const std::string week = translate("Generic.Week");
    // Without an initial price there is nothing to compare, so a full price of "$4.99" gives the
    // single line "$4.99/week", with "week" in the player's language.
    if (!price.HasInitialPrice)
    {
        layout.Centered = price.FullPrice + "/" + week;
        return layout;
    }
    // The star leads to the note under the prices, which shows only with it.
    const std::string star = showDescription ? "*" : "";
    // With an initial price of "$0.99", a full price of "$4.99" and the description on, Initial
    // becomes "$0.99/week*" and Full "$4.99". A free start puts the word for free in place of
    // "$0.99". Centered stays empty and its alpha is 0, so that line can't overlap the pair.
    layout.TwoPrices = true;
    layout.CenteredAlpha = 0;
    layout.Initial = (price.InitialsFree ? translate("Generic.Free") : price.InitialPrice.value_or("")) + "/" + week + star;
    layout.Full = price.FullPrice;
    layout.DescriptionAlpha = showDescription ? 1.0f : 0.0f;
    return layout;
}

void CSubscriptionOfferMenu::ShowPrice()
{
    // Opened without the offer, or with one that no subscription prices (the store card's own), it has no price to show.
    if (!HasSubscriptionPrice())
    {
        Platform::LogWarning("the subscription menu shows offer {} without a subscription price", _offer ? _offer->Guid() : "none");
        // All parts of the price area are hidden here, so prices from an earlier offer don't
        // remain on screen.
        _fakePriceWrapper->SetActive(false);
        _centeredPriceText->SetAlpha(0);
        _initialPriceDescriptionText->SetAlpha(0);
        return;
    }
    // The remote values are read at each opening, so a changed layout shows the next time the menu
    // opens.
    const auto layout = LayOutPrice(_subscriptionPrices->GetSubscriptionPrice(*_offer),
                                    _remoteConfig->GetValue(ERemoteConfigKey::SubscriptionPriceVisualVariant).IntValue,
                                    _remoteConfig->GetValue(ERemoteConfigKey::SubscriptionShowPriceDescription).BoolValue, *_translation);
    _fakePriceWrapper->SetActive(layout.TwoPrices);
    // An empty line means two prices are shown; the old text may stay, as the alpha set below is
    // 0. For a single line the alpha is 1, which also brings the text back after an opening that
    // had no price.
    if (!layout.Centered.empty())
    {
        _centeredPriceText->SetValue(layout.Centered);
    }
    _centeredPriceText->SetAlpha(layout.CenteredAlpha);
    _initialPriceText->SetValue(layout.Initial);
    _fullPriceText->SetValue(layout.Full);
    _initialPriceDescriptionText->SetAlpha(layout.DescriptionAlpha);
}

void CSubscriptionOfferMenu::SubscriptionBought()
{
    CloseThisMenu();
    Bus().Send(OrvaneEngine::CSignalTooltip(CPremiumSubscription::ActiveTooltipKey));
}

void CSubscriptionOfferMenu::OnMenuCloseEnd()
{
    // The signal carries the offer so that listeners can tell which one was closed; it is null if
    // the menu was opened without one.
    Bus().Send(CPopUpOfferMenuClosedSignal(_offer));
    SetEnabledRewardsTweeners(false);
    _buyButton->ToggleTween(false);
    _noAdsPulseTweener->Disable();
    CMorvikMenuCore::OnMenuCloseEnd();
}

} // namespace Morvik
