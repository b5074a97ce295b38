/*
 * Runs the card that sells the no-ads pack. SetOffer picks the pack to sell and RepaintReward puts
 * its bonus and purchase data on the card; opening the store tab repaints it with the pack the
 * player has at that time. Visibility is a separate matter, decided by ShouldBeVisible and ended
 * by a successful purchase.
 */
#include "game/ui/store/StoreDynamicOfferNoAds.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/TagValueEntity.h"
#include "services/purchasing/Purchasing.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace Morvik
{

REGISTER_COMPONENT(CStoreDynamicOfferNoAds);

void CStoreDynamicOfferNoAds::Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing,
                                     IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
{
    CStoreDynamicOffer::Inject(user, inflationHandler, purchasing);
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

void CStoreDynamicOfferNoAds::Initialize()
{
    _bonusVisual->SetVisible(false);
    // Hides the card directly on success, without waiting for the section's next refresh to ask
    // ShouldBeVisible.
    _buyButton->SetSuccessAction([this] { SetActive(false); });
    _eventBus->Subscribe(this, &CStoreDynamicOfferNoAds::OnTabSwitched);
}

bool CStoreDynamicOfferNoAds::ShouldBeVisible() const
{
    // A variant of 0 turns the card off whatever the player owns; other values leave it to the
    // checks below.
    if (_remoteConfig->GetValue(ERemoteConfigKey::NoAdsVariant).IntValue == 0)
    {
        return false;
    }
    return Purchasing().IsInitialized() && !User().OwnedValueEntities().HaveEntity(*ServerData::CTagValueEntity::NoAds());
}

std::shared_ptr<IOffer> CStoreDynamicOfferNoAds::CurrentNoAdsOffer() const
{
    return GetOfferByIncludeExcludeTag(ServerData::EOfferTag::NoAdsPack, ServerData::EOfferTag::SubscriptionOffer);
}

void CStoreDynamicOfferNoAds::SetOffer(std::shared_ptr<IOffer> offer)
{
    // The base keeps the offer as it was given, even a subscription. Offer() can therefore differ
    // from the pack handed to the buy button.
    CStoreDynamicOffer::SetOffer(offer);
    // The template may be chosen for an offer that is the subscription too; the card sells only the plain pack.
    auto pack = offer && !offer->HasTag(ServerData::EOfferTag::SubscriptionOffer) ? offer : CurrentNoAdsOffer();
    // With no plain pack to be found, the bonus and the button stay as they were.
    if (pack)
    {
        if (auto* sender = _analyticsSender.Get())
        {
            sender->Setup(pack);
        }
        RepaintReward(pack);
    }
}

void CStoreDynamicOfferNoAds::RepaintReward(const std::shared_ptr<IOffer>& offer)
{
    std::vector<CRewardWithVisualSource> flying;
    // Hidden first, so an offer without a consumable does not keep the bonus of the one painted
    // before.
    _bonusVisual->SetVisible(false);
    for (const auto& reward : offer->Rewards())
    {
        if (auto consumable = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(reward))
        {
            _bonusVisual->Setup(consumable, true, true, false);
            // The switch governs only the flying reward; the bonus is on display either way.
            if (_remoteConfig->GetValue(ERemoteConfigKey::OfferNoAdsWithScIsOn).BoolValue)
            {
                flying.push_back({std::const_pointer_cast<ServerData::CConsumableValueEntity>(_bonusVisual->Entity()),
                                  Platform::CRef<Platform::CObject>(_bonusVisual->Object())});
            }
            // There is one bonus view, so only the first consumable counts. For the rewards tag,
            // consumable A, consumable B, the card shows A and never reaches B.
            break;
        }
    }
    // Reached without a consumable too: the button still gets the offer, with an empty flying
    // list.
    _buyButton->SetOffer(offer, std::move(flying), ServerData::EEntityModificationSource::Shop, EGotoDataSource::Shop);
}

void CStoreDynamicOfferNoAds::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // The template the section copies cards from has no offer and nothing to show.
    if (signal.OpenedTab != EMainMenuHudTabId::Store || !Offer())
    {
        return;
    }
    // Looked up again, since the player's offers may have changed since SetOffer. If there is none
    // now, the card keeps its last painting.
    if (auto offer = CurrentNoAdsOffer())
    {
        RepaintReward(offer);
    }
}

} // namespace Morvik
