/*
 * Runs the shop's daily soft-currency offer: what it costs now, how much it gives and whether it
 * is shown. OnBuy books a claim in CFreePurchaseData, and ChoosePrice reads the claims back to
 * pick the next price. The amount is the reward of the campaign mission the player is at, scaled
 * by a factor that depends on the price, so it has to be recomputed when either changes.
 * Initialize subscribes the handlers that do so for missions, chapters, the tutorial and the
 * player data.
 */
#include "game/player/offers/FreeOffer.h"

#include "platform/math/Math.h"
#include "engine/events/EventBus.h"
#include "data/campaign/CampaignRewardsResultConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/economy/ExponentialInflationVariant.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/inflation/EconomyVariant.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/purchases/DailyOfferClaims.h"
#include "game/player/unlocks/UnlockConditionManager.h"

namespace Morvik
{

using namespace ServerData;

// Starts at the free price with a reward of 0; a real amount comes only with the first
// RefreshReward.
CFreeOffer::CFreeOffer(CSoftCurrencyInflationHandler& inflation, IUnlockConditionManager& unlocks, CFreePurchaseData& purchaseData,
                       CUserProgress& progress, CUserPlayModes& playModes, IRemoteConfig& remoteConfig, IServerTime& serverTime,
                       OrvaneEngine::IEventBus& eventBus)
    : CDailyClientOffer(serverTime, eventBus, EAdPlacement::ShopFreeSoftCurrency, EDailyOfferPrice::Free,
                        CConsumableValueEntity::SoftCurrency(0)),
      _inflation(inflation),
      _unlocks(unlocks),
      _purchaseData(purchaseData),
      _progress(progress),
      _playModes(playModes),
      _remoteConfig(remoteConfig)
{
}

void CFreeOffer::Initialize()
{
    EventBus().Subscribe(this, &CFreeOffer::OnMissionCompleted);
    EventBus().Subscribe(this, &CFreeOffer::OnChapterChanged);
    EventBus().Subscribe(this, &CFreeOffer::OnTutorialCompleted);
    EventBus().Subscribe(this, &CFreeOffer::OnUserSet);
}

bool CFreeOffer::IsClaimedFree() const
{
    return _purchaseData.ClaimedFree();
}

bool CFreeOffer::IsUnlock() const
{
    return _progress.Tutorial().IsComplete(ETutorialType::WeaponUpgrade);
}

bool CFreeOffer::IsDisplayed() const
{
    // Any non-zero level in this remote value hides the offer, even once the tutorial is complete.
    if (_remoteConfig.GetValue(ERemoteConfigKey::ShopPerksUnlockLevel).IntValue != 0)
    {
        return false;
    }
    return IsUnlock();
}

// The claim to book follows from the price shown at the moment of buying, so this must run before
// AfterBuy moves the price on. Under a timed price nothing is booked.
void CFreeOffer::OnBuy()
{
    if (HasPrice(EDailyOfferPrice::Free))
    {
        _purchaseData.ClaimFree();
    }
    else if (HasPrice(EDailyOfferPrice::RewardedAd))
    {
        _purchaseData.ClaimVideo();
    }
}

EDailyOfferPrice CFreeOffer::ChoosePrice() const
{
    if (!_purchaseData.ClaimedFree())
    {
        return EDailyOfferPrice::Free;
    }
    if (!_purchaseData.ClaimedVideo())
    {
        return EDailyOfferPrice::RewardedAd;
    }
    return ServerTime().IsInitialized() ? EDailyOfferPrice::Timed : EDailyOfferPrice::UnsetTimed;
}

void CFreeOffer::CheckDay()
{
    // IsBeforeToday stays false until the server clock runs, so claims are kept until the day is
    // known. Without a booked claim there is nothing to clear and Reset is not called.
    if (IsBeforeToday(_purchaseData.LastClaimTime()) && (_purchaseData.ClaimedFree() || _purchaseData.ClaimedVideo()))
    {
        _purchaseData.Reset();
    }
}

void CFreeOffer::OnPriceChanged()
{
    EventBus().Send(CFreeOfferChangedSignal());
}

int CFreeOffer::MissionRewardAmount() const
{
    // A mission is unlocked once the one before it is won, so the next one is the chapter's first not yet won, or its
    // last once all are; the first chapter is unlocked from the start.
    const CCampaign& campaign = _playModes.GetCampaign();
    const auto chapter = campaign.GetLastUnlockedChapter();
    const auto mission = campaign.GetNextCampaignMission();
    if (!chapter || !mission)
    {
        return 0;
    }
    const auto& variant = RemoteEconomyVariant(_remoteConfig);
    const float chapterMultiplier = variant.GetChapterTierMultiplier(static_cast<int>(chapter->Id()));
    const float inflation = _inflation.GetChapterMultiplayer(CSoftCurrencyInflationHandler::CurrentChapter);
    if (mission->Type() == EMissionType::Bosses)
    {
        // The chapter goes in with its id lowered by one, so chapter 3 is passed as 2, while the
        // multiplier above was looked up with the unchanged id.
        const auto rewards = CCampaignRewardsResultConfig::GetBossesMissionRewardsValueByIndex(
            static_cast<EChapterId>(static_cast<int>(chapter->Id()) - 1), mission->Index(),
            _unlocks.IsUnlocked(EUnlockConditionId::LeagueUnlock), variant.BaseMissionRewardValue(), chapterMultiplier, inflation, false,
            true);
        for (const auto& reward : rewards)
        {
            // The boss rewards can hold several kinds of entity; the first soft-currency entry
            // gives the amount, and without one it is 0.
            const auto* softCurrency = dynamic_cast<const CConsumableValueEntity*>(reward.get());
            if (softCurrency && softCurrency->Id() == EValueEntity::SoftCurrency)
            {
                return softCurrency->Count();
            }
        }
        return 0;
    }
    return CCampaignRewardsResultConfig::GetNormalMissionRewardValueByIndex(mission->Index(), variant.BaseMissionRewardValue(),
                                                                            chapterMultiplier, inflation)
        ->Count();
}

void CFreeOffer::RefreshReward()
{
    // A mission worth 200 gives 100 at the free price and 300 for the ad. A timed price uses the
    // free factor too, so the amount is 100 again.
    const float coefficient = HasPrice(EDailyOfferPrice::RewardedAd) ? AdRewardCoef : FreeRewardCoef;
    const float amount = static_cast<float>(MissionRewardAmount()) * coefficient;
    SetReward(CConsumableValueEntity::SoftCurrency(Platform::CheckedCast<int>(amount)));
}

void CFreeOffer::OnMissionCompleted(const CPlaymodeMissionCompletedSignal& signal)
{
    if (signal.Mission && signal.Mission->Type() == EMissionType::Normal)
    {
        RefreshReward();
    }
}

void CFreeOffer::OnChapterChanged(const CPlaymodeChapterChangedSignal&)
{
    RefreshReward();
    // Sent after the reward is replaced, so that listeners who read the offer on this signal find
    // the new amount.
    EventBus().Send(CFreeOfferChangedSignal());
}

void CFreeOffer::OnUserSet(const CUserSetSignal&)
{
    // The offer was set up before the player's global variables, so its amount still ignores the new-game-plus cycle.
    RefreshReward();
    EventBus().Send(CFreeOfferChangedSignal());
}

void CFreeOffer::OnTutorialCompleted(const CTutorialCompletedSignal& signal)
{
    // This is the tutorial that IsUnlock tests, so its completion can bring the offer into the
    // shop.
    if (signal.TutorialType == ETutorialType::WeaponUpgrade)
    {
        RefreshReward();
        EventBus().Send(CFreeOfferChangedSignal());
    }
}

} // namespace Morvik
