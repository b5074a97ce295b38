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

class CFreePurchaseData;
class CSoftCurrencyInflationHandler;
class CUserPlayModes;
class CUserProgress;
class IRemoteConfig;
class IServerTime;
class IUnlockConditionManager;
struct CPlaymodeChapterChangedSignal;
struct CUserSetSignal;
struct CPlaymodeMissionCompletedSignal;
struct CTutorialCompletedSignal;

/// The store's daily offer of soft currency: first free, then once more for a rewarded ad, then timed until the
/// server's next midnight. Its amount follows the mission the player is at.
class CFreeOffer final : public IDynamicOffer,
                         public Platform::CLifetimeOwner,
                         public OrvaneEngine::OrvaneFramework::IInitializable,
                         public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    static constexpr const char* OfferGuid = "FreeOffer";
    static constexpr float FreeRewardCoef = 0.5f;
    static constexpr float AdRewardCoef = 1.5f;

    CFreeOffer(CSoftCurrencyInflationHandler& inflation, IUnlockConditionManager& unlocks, CFreePurchaseData& purchaseData,
               CUserProgress& progress, CUserPlayModes& playModes, IRemoteConfig& remoteConfig, IServerTime& serverTime,
               OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;
    void Tick() override;

    std::string Guid() const override { return OfferGuid; }
    std::string AnalyticsId() const override { return "FreeShopOffer"; }
    std::shared_ptr<const ServerData::IValueEntity> Price() const override { return _price; }
    std::shared_ptr<const ServerData::IValueEntity> FakePrice() const override { return nullptr; }
    CRewards Rewards() const override { return {_reward}; }
    std::optional<int> RemainingBuyCount() const override { return std::nullopt; }
    std::optional<int> MaxBuyCount() const override { return std::nullopt; }
    bool ShowBuyCount() const override { return false; }
    std::shared_ptr<const ServerData::IOfferVisual> Visual() const override { return ClientOfferLook::MakeVisual(); }
    std::string CountdownTitle() const override { return {}; }
    std::vector<ServerData::EOfferTag> Tags() const override { return {ServerData::EOfferTag::StaticOffer}; }
    std::shared_ptr<const COfferGroup> Group() const override { return ClientOfferLook::MakeGroup(); }
    EOfferPlacement Placement() const override { return EOfferPlacement::Shop; }
    ETrayIcon TrayIcon() const override { return ETrayIcon::None; }
    void OnBuy() override;
    void AfterBuy() override { Refresh(); }
    bool IsValidForShop(const CUserOfferInfo&) const override { return IsDisplayed(); }

    /// Today's free claim is used.
    bool IsClaimedFree() const;
    /// The weapon-upgrade tutorial has been completed at least once.
    bool IsUnlock() const;
    bool IsDisplayed() const;

    void Setup();
    /// Moves the price on to the claim that comes next; announces a change.
    void Refresh();
    /// Recomputes the amount from the mission the player is at.
    void RefreshReward();

private:
    EDailyOfferPrice ChoosePrice() const;
    std::shared_ptr<ServerData::IValueEntity> MakePrice(EDailyOfferPrice kind) const;
    void CheckDay();
    int MissionRewardAmount() const;
    void OnMissionCompleted(const CPlaymodeMissionCompletedSignal& signal);
    void OnChapterChanged(const CPlaymodeChapterChangedSignal& signal);
    void OnUserSet(const CUserSetSignal& signal);
    void OnTutorialCompleted(const CTutorialCompletedSignal& signal);

    CSoftCurrencyInflationHandler& _inflation;
    IUnlockConditionManager& _unlocks;
    CFreePurchaseData& _purchaseData;
    CUserProgress& _progress;
    CUserPlayModes& _playModes;
    IRemoteConfig& _remoteConfig;
    IServerTime& _serverTime;
    OrvaneEngine::IEventBus& _eventBus;
    CDailyOfferDay _day;
    std::shared_ptr<ServerData::IValueEntity> _price;
    std::shared_ptr<ServerData::IValueEntity> _reward;
};

} // namespace Morvik
