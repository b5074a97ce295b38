/*
 * Fills the bank bundle's card from its offer, decides whether it may show and runs its countdown
 * only while the card is active. SetOffer and SetActive both finish in StartOrStopTimer, so the
 * countdown follows the card's state in whichever order they are called. The rewards are painted
 * when an offer is set and again when the store tab opens.
 */
#include "game/ui/store/StoreBankBundleOffer.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/values/EEntityModificationSource.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/IOffer.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace Morvik
{

REGISTER_COMPONENT(CStoreBankBundleOffer);

void CStoreBankBundleOffer::Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing,
                                   IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
{
    CStoreDynamicOffer::Inject(user, inflationHandler, purchasing);
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

void CStoreBankBundleOffer::Initialize()
{
    _eventBus->Subscribe(this, &CStoreBankBundleOffer::OnTabSwitched);
}

bool CStoreBankBundleOffer::ShouldBeVisible() const
{
    const auto& offer = Offer();
    // An offer with no buy limit has no remaining count and is treated as having 1 left; a count
    // of 0 hides the card.
    if (!offer || offer->RemainingBuyCount().value_or(1) < 1)
    {
        return false;
    }
    const auto held = _eventBus->ProcessTask<CGetTagEntityRequest, CGetTagEntityResponse>(
        CGetTagEntityRequest(ServerData::EValueEntity::BankBundle_Offer));
    // Only an entity reported as owned hides the card; no answer or no entity lets the check go
    // on.
    if (held && held->TagEntity && held->TagEntity->IsOwned())
    {
        return false;
    }
    return _remoteConfig->GetValue(ERemoteConfigKey::BankBundleVariant).IntValue > 0;
}

void CStoreBankBundleOffer::SetOffer(std::shared_ptr<IOffer> offer)
{
    CStoreDynamicOffer::SetOffer(offer);
    // The steps below dereference the offer, so a null one stops here once the base has taken it.
    if (!offer)
    {
        return;
    }
    if (auto* sender = _analyticsSender.Get())
    {
        sender->Setup(offer);
    }
    RepaintRewards();
    if (auto* fake = _fakePrice.Get())
    {
        fake->Setup(offer->Price(), offer->FakePrice());
    }
    // The cast gives null for any other kind of offer, and the timer is then not valid.
    _timer->SetOffer(std::dynamic_pointer_cast<CDynamicOffer>(offer));
    if (auto* ribbon = _extraRibbon.Get())
    {
        ribbon->Refresh(offer);
    }
    // Comes last because the timer needs its offer before it starts.
    StartOrStopTimer();
}

void CStoreBankBundleOffer::SetActive(bool active)
{
    CStoreDynamicOffer::SetActive(active);
    // IsActive is read inside, so the base has to take the new state first.
    StartOrStopTimer();
}

void CStoreBankBundleOffer::StartOrStopTimer()
{
    if (IsActive())
    {
        _timer->StartCountdown();
    }
    else
    {
        _timer->StopCountdown();
    }
}

void CStoreBankBundleOffer::RepaintRewards()
{
    _flyingRewards = ShowConsumableRewards(_rewards, Offer()->Rewards(), true, false);
    // The button receives the list built by the line above, so the two steps must stay in this
    // order.
    _buyButton->SetOffer(Offer(), _flyingRewards, ServerData::EEntityModificationSource::BankBundleOffer, EGotoDataSource::None);
}

void CStoreBankBundleOffer::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // RepaintRewards dereferences Offer(), so a card without one is left alone.
    if (signal.OpenedTab == EMainMenuHudTabId::Store && Offer())
    {
        RepaintRewards();
    }
}

} // namespace Morvik
