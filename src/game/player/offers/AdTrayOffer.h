/*
 * Declares the tray's ad offer, which fills in the steps the daily offer base calls: CheckDay
 * clears an old claim, ChoosePrice picks the price and RefreshReward sets the amount. It listens
 * on the event bus, so Initialize has to run before claims are paid.
 */
#pragma once

#include "game/player/offers/DailyClientOffer.h"

namespace Morvik
{

class CAdTrayPurchaseData;
class IRemoteConfig;
struct CAdTrayOfferClaimRewardSignal;
struct CMainMenuHudTabSwitchedSignal;

/// The tray icon's daily offer: hard currency for a rewarded ad, once a server day.
class CAdTrayOffer final : public CDailyClientOffer
{
public:
    static constexpr const char* OfferGuid = "HcForAd";

    CAdTrayOffer(CAdTrayPurchaseData& purchaseData, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus,
                 IRemoteConfig& remoteConfig);

    void Initialize() override;

    std::string Guid() const override { return OfferGuid; }
    std::string AnalyticsId() const override { return "HardCurrencyForAdOffer"; }
    std::vector<ServerData::EOfferTag> Tags() const override { return {ServerData::EOfferTag::HcForAdOffer}; }
    EOfferPlacement Placement() const override { return EOfferPlacement::Popup; }
    ETrayIcon TrayIcon() const override { return ETrayIcon::HardCurrencyForAd; }
    void OnBuy() override;
    // Never listed in the shop, whatever the user's offer info says.
    bool IsValidForShop(const CUserOfferInfo&) const override { return false; }

    /// A reward is configured and today's ad is not yet watched.
    bool IsReadyToShow() const;
    void RefreshReward() override;

protected:
    EDailyOfferPrice ChoosePrice() const override;
    void CheckDay() override;

private:
    int RewardAmount() const;
    void ClaimReward(const CAdTrayOfferClaimRewardSignal& signal);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);

    // Both are held by reference and not owned, so they must outlive the offer.
    CAdTrayPurchaseData& _purchaseData;
    IRemoteConfig& _remoteConfig;
};

} // namespace Morvik
