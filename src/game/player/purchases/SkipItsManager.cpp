/*
 * Lets a player pay for an ad with a skip-it and decides when to offer packs of them. The event
 * bus brings each skip request to a handler that checks the ad unit and the balance, then reports
 * contract progress and the spend. The pack queries build on one another: shared conditions come
 * first, then the place of the coming ad in the day's count. Nothing is cached, so an answer can
 * change between two calls.
 */
#include "game/player/purchases/SkipItsManager.h"

#include "engine/events/EventBus.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/UserOffers.h"

namespace Morvik
{

using namespace ServerData;

void CSkipItsManager::Initialize()
{
    _eventBus.AddTaskHandler(this, &CSkipItsManager::OnTrySkipAd);
}

bool CSkipItsManager::CanBeSkipped() const
{
    const CUser* user = _userProvider.UserRaw();
    return user && user->OwnedValueEntities().GetConsumable(EValueEntity::SkipIts)->Count() >= 1;
}

bool CSkipItsManager::IsActive() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::SkipItsToggle).BoolValue;
}

CTrySkipAdResponse CSkipItsManager::OnTrySkipAd(const CTrySkipAdRequest& request)
{
    // An interstitial is refused unless its placement is LuckyWheel; other units pass whatever
    // their placement.
    const bool skippableUnit = request.AdUnit != EAdUnit::Interstitial || request.Placement == EAdPlacement::LuckyWheel;
    if (!skippableUnit || !CanBeSkipped())
    {
        return CTrySkipAdResponse(false);
    }
    // A skipped ad counts as one watched ad for the contract. The spend is only announced here;
    // this class does not lower the count itself.
    _eventBus.ProcessTask(CAddContractProgressRequest(EContractId::WatchAdsXTimes, 1));
    _eventBus.Send(CEntitiesSpendSignal(EEntityModificationSource::SkipIts, Platform::EnumName(request.Placement),
                                        {CConsumableValueEntity::SkipIts(1)}));
    return CTrySkipAdResponse(true);
}

int CSkipItsManager::AdOfTheDay() const
{
    const CUser* user = _userProvider.UserRaw();
    // Numbers the ad about to be shown, not the last one seen: two watched today give 3, which
    // equals TiredPackTrigger. With no user it is 1.
    return (user ? user->AdsWatcher().CountAdsWatchedToday() : 0) + 1;
}

bool CSkipItsManager::IsTargetAd(int adOfTheDay)
{
    // Takes the last element as the largest, so the trigger list must stay in ascending order.
    constexpr int largestTrigger = PopUpAdTriggers[std::size(PopUpAdTriggers) - 1];
    for (int trigger : PopUpAdTriggers)
    {
        if (adOfTheDay == trigger)
        {
            return true;
        }
    }
    // 13 matches because 13 - 8 = 5 divides by 5, while 10 leaves 2. Without the first test 3
    // would match too, since -5 % 5 is 0.
    return adOfTheDay > largestTrigger && (adOfTheDay - largestTrigger) % PopUpRepeatTrigger == 0;
}

bool CSkipItsManager::CanShowPack() const
{
    if (!_connectionStatus.ServerConnectionEstablished() || !IsActive() || CanBeSkipped())
    {
        return false;
    }
    const auto completed = _eventBus.ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    // No response counts as not allowed; exactly 8 completed missions are enough.
    return completed && completed->CompletedNormalMissions >= MissionCompletedForPopUp;
}

bool CSkipItsManager::CanShowTiredPack() const
{
    return CanShowPack() && AdOfTheDay() == TiredPackTrigger;
}

bool CSkipItsManager::CanShowSpecialPack() const
{
    if (!CanShowPack() || !IsTargetAd(AdOfTheDay()))
    {
        return false;
    }
    const CUser* user = _userProvider.UserRaw();
    const auto offer = user ? user->Offers().GetOfferByTag(EOfferTag::SkipItsPack) : nullptr;
    if (!offer)
    {
        return false;
    }
    const auto remaining = offer->RemainingBuyCount();
    // An absent count means no purchase limit and passes; only an explicit 0 blocks the pack.
    return !remaining || *remaining != 0;
}

} // namespace Morvik
