#include "game/player/offers/AdTrayOffer.h"

#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/TimedValueEntity.h"
#include "engine/events/EventBus.h"
#include "game/messages/EconomySignals.h"
#include "game/messages/UiSignals.h"
#include "game/player/purchases/DailyOfferClaims.h"
#include "game/shell/remoteconfig/RemoteConfig.h"
#include "game/sync/time/ServerTime.h"

namespace Morvik
{

using namespace ServerData;

namespace AdTrayOfferDetail
{

// The main menu's map tab; the tab enumeration belongs to the main menu's screens.
constexpr int MapTab = 3;

} // namespace AdTrayOfferDetail

CAdTrayOffer::CAdTrayOffer(CAdTrayPurchaseData& purchaseData, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus,
                           IRemoteConfig& remoteConfig)
    : _purchaseData(purchaseData),
      _serverTime(serverTime),
      _eventBus(eventBus),
      _remoteConfig(remoteConfig),
      _price(CAdvertisementValueEntity::CreateNew(EAdPlacement::TrayHcForAd, CAdvertisementValueEntity::RewardedAdType)),
      _reward(CConsumableValueEntity::HardCurrency(0))
{
}

void CAdTrayOffer::Initialize()
{
    _eventBus.Subscribe(this, &CAdTrayOffer::ClaimReward);
    _eventBus.Subscribe(this, &CAdTrayOffer::OnTabSwitched);
}

void CAdTrayOffer::Tick()
{
    if (!_serverTime.IsInitialized())
    {
        return;
    }
    if (IsDailyOfferPrice(_price.get(), EDailyOfferPrice::UnsetTimed) && !IsDailyOfferPrice(_price.get(), EDailyOfferPrice::Timed))
    {
        Refresh();
        return;
    }
    const std::int64_t now = _serverTime.GetTimestampInMs();
    if (now >= _day.NextMidnight())
    {
        _day.SetFrom(now + 1);
        Refresh();
    }
}

int CAdTrayOffer::RewardAmount() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::TrayIconHcRewardAmount).IntValue;
}

bool CAdTrayOffer::IsReadyToShow() const
{
    return RewardAmount() != 0 && !_purchaseData.ClaimedVideo();
}

void CAdTrayOffer::Setup()
{
    Refresh();
    RefreshReward();
}

void CAdTrayOffer::OnBuy()
{
    if (IsDailyOfferPrice(_price.get(), EDailyOfferPrice::RewardedAd))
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
    return _serverTime.IsInitialized() ? EDailyOfferPrice::Timed : EDailyOfferPrice::UnsetTimed;
}

void CAdTrayOffer::CheckDay()
{
    if (!_serverTime.IsInitialized())
    {
        return;
    }
    if (!_day.IsSet())
    {
        _day.SetFrom(_serverTime.GetTimestampInMs());
    }
    if (!_day.Contains(_purchaseData.LastClaimTime()) && _purchaseData.ClaimedVideo())
    {
        _purchaseData.Reset();
        _eventBus.Send(CUserOffersRefreshedSignal());
    }
}

void CAdTrayOffer::Refresh()
{
    CheckDay();
    const EDailyOfferPrice kind = ChoosePrice();
    if (IsDailyOfferPrice(_price.get(), kind))
    {
        return;
    }
    switch (kind)
    {
    case EDailyOfferPrice::RewardedAd:
        _price = CAdvertisementValueEntity::CreateNew(EAdPlacement::TrayHcForAd, CAdvertisementValueEntity::RewardedAdType);
        break;
    case EDailyOfferPrice::Timed:
        _price = std::make_shared<CTimedValueEntity>(_day.NextMidnight());
        break;
    default:
        _price = std::make_shared<CTimedValueEntity>();
        break;
    }
    RefreshReward();
}

void CAdTrayOffer::RefreshReward()
{
    _reward = CConsumableValueEntity::HardCurrency(RewardAmount());
}

void CAdTrayOffer::ClaimReward(const CAdTrayOfferClaimRewardSignal& signal)
{
    RefreshReward();
    _eventBus.Send(
        CEntitiesGainedSignal(EEntityModificationSource::HcForAd, "", CRewardWithVisualSource{_reward, signal.ParticleSource}, _reward));
    _eventBus.Send(CUserOffersRefreshedSignal());
}

void CAdTrayOffer::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (static_cast<int>(signal.OpenedTab) == AdTrayOfferDetail::MapTab)
    {
        Refresh();
        RefreshReward();
    }
}

} // namespace Morvik
