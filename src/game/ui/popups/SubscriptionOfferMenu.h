#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CTweener;
class CUiButton;
class CUiComponentText;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CPlayModesConfig;
class IValueEntity;
class CWeaponConfig;
class CWeaponsConfig;
} // namespace ServerData

namespace Morvik
{

class CEntityCurrencyReward;
class CNewGamePlusProvider;
class COfferAnalytics;
class CSubscriptionPrices;
class CUiBuyButton;
class CUser;
class CUserPlayModes;
class CUserWeapons;
class IOffer;
class IRemoteConfig;
struct CSubscriptionPrice;
struct CWeaponResourceConfig;

/// What the subscription's price area shows: one centred line, or the first week's price beside the weekly one with
/// the note a star leads to.
struct SSubscriptionPriceLayout
{
    bool TwoPrices = false;
    /// Empty where the centred line keeps its text (hidden behind the two prices).
    std::string Centered;
    float CenteredAlpha = 1;
    std::string Initial;
    std::string Full;
    float DescriptionAlpha = 0;
};

/// Sells the premium subscription: its benefits, the subscriber's rifle of the chapter last played, its bonus and its
/// price as the remote price layout shows it. A purchase closes it with a note that the subscription is active; the
/// cancel button's closing comes with the layout.
class CSubscriptionOfferMenu final : public CMorvikMenu<CSubscriptionOfferMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::SubscriptionOfferMenu; }
    EInputLockLayer InputLockLayer() const override;

    /// The menu's own services after the base menu's; a scene without offer analytics reports no shows.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CSubscriptionPrices& subscriptionPrices, CNewGamePlusProvider& newGamePlus,
                const ServerData::CPlayModesConfig& playModesConfig, const ServerData::CWeaponsConfig& weaponsConfig,
                IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation, CUserPlayModes& userPlayModes,
                CUserWeapons& userWeapons, CUser& user, COfferAnalytics* offerAnalytics);
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseEnd() override;

    /// Both set by the menu manager right before the menu opens, in this order.
    void SetOffer(std::shared_ptr<IOffer> offer);
    void EnablePulseNoAdsIcon(bool pulse);
    void SetEnabledRewardsTweeners(bool enabled);
    const std::shared_ptr<IOffer>& Offer() const { return _offer; }

    /// The price area for a price under the remote price layout and its switch for the first week's note.
    static SSubscriptionPriceLayout LayOutPrice(const CSubscriptionPrice& price, int layoutVariant, bool showDescription,
                                                const OrvaneEngine::ITranslation& translation);

private:
    /// The bonus shown, or null when the offer rewards no currency.
    std::shared_ptr<ServerData::IValueEntity> SetupBonus();
    void SetupBuyButton(std::shared_ptr<ServerData::IValueEntity> bonus);
    void ShowDescription();
    void ShowWeapon();
    void ShowPrice();
    bool HasSubscriptionPrice() const;
    void SubscriptionBought();
    std::string Translate(const std::string& key, std::vector<std::string> args = {}) const;
    static void OpenAddress(const std::string& url);

    Platform::CRef<OrvaneEngine::CUiComponentText> _descriptionText;
    Platform::CRef<CEntityCurrencyReward> _bonusReward;
    Platform::CRef<Platform::CObject> _fakePriceWrapper;
    Platform::CRef<OrvaneEngine::CUiComponentText> _centeredPriceText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _initialPriceText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _initialPriceDescriptionText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _fullPriceText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponTierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponNameText;
    Platform::CRef<Platform::CObject> _termsSection;
    Platform::CRef<OrvaneEngine::CUiButton> _privacyPolicyLink;
    Platform::CRef<OrvaneEngine::CUiButton> _termsOfServiceLink;
    std::string _privacyPolicyUrl;
    std::string _termsOfServiceUrl;
    Platform::CRef<CUiBuyButton> _buyButton;
    /// The cancel button with the looks of the remote button-layout test; its click comes from the layout.
    SFooterContinueButton _cancel{.AbVariant1TextScale = 1, .AbVariant1TextOffsetY = 0};
    Platform::CRef<OrvaneEngine::CTweener> _noAdsPulseTweener;
    std::vector<Platform::CRef<OrvaneEngine::CTweener>> _rewardsTweeners;

    Platform::CServiceRef<CSubscriptionPrices> _subscriptionPrices;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<const ServerData::CPlayModesConfig> _playModesConfig;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUserPlayModes> _userPlayModes;
    Platform::CServiceRef<CUserWeapons> _userWeapons;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<COfferAnalytics> _offerAnalytics;

    std::shared_ptr<IOffer> _offer;
    const ServerData::CWeaponConfig* _premiumWeaponConfig = nullptr;
    const CWeaponResourceConfig* _weaponConfig = nullptr;

    AUTHORED_FIELDS_EXTEND(CSubscriptionOfferMenu, CMorvikMenuCore, _descriptionText, _bonusReward, _fakePriceWrapper, _centeredPriceText,
                           _initialPriceText, _initialPriceDescriptionText, _fullPriceText, _weaponTierText, _weaponNameText, _termsSection,
                           _privacyPolicyLink, _termsOfServiceLink, _privacyPolicyUrl, _termsOfServiceUrl, _buyButton, _cancel,
                           _noAdsPulseTweener, _rewardsTweeners)
};

} // namespace Morvik
