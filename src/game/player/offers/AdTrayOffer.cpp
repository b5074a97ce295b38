/*
 * Runs the tray's ad offer on top of the shared daily offer. The purchase data remembers whether
 * today's video was claimed, and the price follows from it: an ad before the claim, a countdown
 * after. Buying only records the claim; the currency is paid when the claim signal arrives, so
 * both steps are needed.
 */
#include "game/player/offers/AdTrayOffer.h"

#include "engine/events/EventBus.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/purchases/DailyOfferClaims.h"

namespace Morvik
{

using namespace ServerData;

namespace AdTrayOfferDetail
{

// The main menu's map tab; the tab enumeration belongs to the main menu's screens.
constexpr int MapTab = 3;

} // namespace AdTrayOfferDetail

// The reward starts at zero and is a placeholder until RefreshReward reads the configured amount.
CAdTrayOffer::CAdTrayOffer(CAdTrayPurchaseData& purchaseData, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus,
                           IRemoteConfig& remoteConfig)
    : CDailyClientOffer(serverTime, eventBus, EAdPlacement::TrayHcForAd, EDailyOfferPrice::RewardedAd,
                        CConsumableValueEntity::HardCurrency(0)),
      _purchaseData(purchaseData),
      _remoteConfig(remoteConfig)
{
}

void CAdTrayOffer::Initialize()
{
    EventBus().Subscribe(this, &CAdTrayOffer::ClaimReward);
    EventBus().Subscribe(this, &CAdTrayOffer::OnTabSwitched);
}

int CAdTrayOffer::RewardAmount() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::TrayIconHcRewardAmount).IntValue;
}

bool CAdTrayOffer::IsReadyToShow() const
{
    return RewardAmount() != 0 && !_purchaseData.ClaimedVideo();
}

void CAdTrayOffer::OnBuy()
{
    if (HasPrice(EDailyOfferPrice::RewardedAd))
    {
        _purchaseData.ClaimVideo();
    }
}

EDailyOfferPrice CAdTrayOffer::ChoosePrice() const
{
    if (!_purchaseData.ClaimedVideo())
    {
        return EDailyOfferPrice::RewardedAd;
    }
    // A countdown needs a known server time; until then the unset kind stands in, and Tick
    // replaces it.
    return ServerTime().IsInitialized() ? EDailyOfferPrice::Timed : EDailyOfferPrice::UnsetTimed;
}

void CAdTrayOffer::CheckDay()
{
    // Before the server time is known IsBeforeToday returns false, so an early call never clears a
    // claim.
    if (IsBeforeToday(_purchaseData.LastClaimTime()) && _purchaseData.ClaimedVideo())
    {
        _purchaseData.Reset();
        EventBus().Send(CUserOffersRefreshedSignal());
    }
}

void CAdTrayOffer::RefreshReward()
{
    SetReward(CConsumableValueEntity::HardCurrency(RewardAmount()));
}

void CAdTrayOffer::ClaimReward(const CAdTrayOfferClaimRewardSignal& signal)
{
    // Reads the amount again, so the payout follows the configuration at the time of the claim.
    RefreshReward();
    EventBus().Send(
        CEntitiesGainedSignal(EEntityModificationSource::HcForAd, "", CRewardWithVisualSource{Reward(), signal.ParticleSource}, Reward()));
    EventBus().Send(CUserOffersRefreshedSignal());
}

void CAdTrayOffer::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (static_cast<int>(signal.OpenedTab) == AdTrayOfferDetail::MapTab)
    {
        // Refresh renews the reward only when the price kind changes, hence the separate call
        // after it.
        Refresh();
        RefreshReward();
    }
}

} // namespace Morvik
