#pragma once

#include "game/player/offers/DailyClientOffer.h"

namespace Morvik
{

class CFreePurchaseData;
class CSoftCurrencyInflationHandler;
class CUserPlayModes;
class CUserProgress;
class IRemoteConfig;
class IUnlockConditionManager;
struct CPlaymodeChapterChangedSignal;
struct CUserSetSignal;
struct CPlaymodeMissionCompletedSignal;
struct CTutorialCompletedSignal;

/// The store's daily offer of soft currency: first free, then once more for a rewarded ad, then timed until the
/// server's next midnight. Its amount follows the mission the player is at.
class CFreeOffer final : public CDailyClientOffer
{
public:
    static constexpr const char* OfferGuid = "FreeOffer";
    static constexpr float FreeRewardCoef = 0.5f;
    static constexpr float AdRewardCoef = 1.5f;

    CFreeOffer(CSoftCurrencyInflationHandler& inflation, IUnlockConditionManager& unlocks, CFreePurchaseData& purchaseData,
               CUserProgress& progress, CUserPlayModes& playModes, IRemoteConfig& remoteConfig, IServerTime& serverTime,
               OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;

    std::string Guid() const override { return OfferGuid; }
    std::string AnalyticsId() const override { return "FreeShopOffer"; }
    std::vector<ServerData::EOfferTag> Tags() const override { return {ServerData::EOfferTag::StaticOffer}; }
    EOfferPlacement Placement() const override { return EOfferPlacement::Shop; }
    ETrayIcon TrayIcon() const override { return ETrayIcon::None; }
    void OnBuy() override;
    bool IsValidForShop(const CUserOfferInfo&) const override { return IsDisplayed(); }

    /// Today's free claim is used.
    bool IsClaimedFree() const;
    /// The weapon-upgrade tutorial has been completed at least once.
    bool IsUnlock() const;
    bool IsDisplayed() const;

    /// Recomputes the amount from the mission the player is at.
    void RefreshReward() override;

protected:
    EDailyOfferPrice ChoosePrice() const override;
    void CheckDay() override;
    /// Announces the change.
    void OnPriceChanged() override;

private:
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
};

} // namespace Morvik
