#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/offers/DailyOfferDay.h"
#include "game/player/offers/IDynamicOffer.h"
#include "platform/core/Lifetime.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CAdTrayPurchaseData;
class IRemoteConfig;
class IServerTime;
struct CAdTrayOfferClaimRewardSignal;
struct CMainMenuHudTabSwitchedSignal;

/// The tray icon's daily offer: hard currency for a rewarded ad, once a server day.
class CAdTrayOffer final : public IDynamicOffer,
                           public Platform::CLifetimeOwner,
                           public OrvaneEngine::OrvaneFramework::IInitializable,
                           public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    static constexpr const char* OfferGuid = "HcForAd";

    CAdTrayOffer(CAdTrayPurchaseData& purchaseData, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus,
                 IRemoteConfig& remoteConfig);

    void Initialize() override;
    void Tick() override;

    std::string Guid() const override { return OfferGuid; }
    std::string AnalyticsId() const override { return "HardCurrencyForAdOffer"; }
    std::shared_ptr<const ServerData::IValueEntity> Price() const override { return _price; }
    std::shared_ptr<const ServerData::IValueEntity> FakePrice() const override { return nullptr; }
    CRewards Rewards() const override { return {_reward}; }
    std::optional<int> RemainingBuyCount() const override { return std::nullopt; }
    std::optional<int> MaxBuyCount() const override { return std::nullopt; }
    bool ShowBuyCount() const override { return false; }
    std::shared_ptr<const ServerData::IOfferVisual> Visual() const override { return ClientOfferLook::MakeVisual(); }
    std::string CountdownTitle() const override { return {}; }
    std::vector<ServerData::EOfferTag> Tags() const override { return {ServerData::EOfferTag::HcForAdOffer}; }
    std::shared_ptr<const COfferGroup> Group() const override { return ClientOfferLook::MakeGroup(); }
    EOfferPlacement Placement() const override { return EOfferPlacement::Popup; }
    ETrayIcon TrayIcon() const override { return ETrayIcon::HardCurrencyForAd; }
    void OnBuy() override;
    void AfterBuy() override { Refresh(); }
    bool IsValidForShop(const CUserOfferInfo&) const override { return false; }

    /// A reward is configured and today's ad is not yet watched.
    bool IsReadyToShow() const;
    void Setup();
    void Refresh();
    void RefreshReward();

private:
    EDailyOfferPrice ChoosePrice() const;
    void CheckDay();
    int RewardAmount() const;
    void ClaimReward(const CAdTrayOfferClaimRewardSignal& signal);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);

    CAdTrayPurchaseData& _purchaseData;
    IServerTime& _serverTime;
    OrvaneEngine::IEventBus& _eventBus;
    IRemoteConfig& _remoteConfig;
    CDailyOfferDay _day;
    std::shared_ptr<ServerData::IValueEntity> _price;
    std::shared_ptr<ServerData::IValueEntity> _reward;
};

} // namespace Morvik
