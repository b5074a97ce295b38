/*
 * Sets up the subscription's store card from the offer found by its tag, and repaints the bonuses
 * and weapon preview each time the store tab opens, as long as an offer is set. Initialize stores
 * the offer first, since the analytics sender and the bonus painting both read it back through
 * Offer(). A press on the button looks up the state of the subscription afresh and ends in a
 * tooltip, the offer menu or nothing.
 */
#include "game/ui/store/StoreDynamicOfferSubscription.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/purchases/PremiumSubscription.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace Morvik
{

REGISTER_COMPONENT(CStoreDynamicOfferSubscription);

void CStoreDynamicOfferSubscription::Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing,
                                            OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus)
{
    // The base takes its three services first; the two kept here are used only by this class's own
    // methods.
    CStoreDynamicOffer::Inject(user, inflationHandler, purchasing);
    _translation = &translation;
    _eventBus = &eventBus;
}

void CStoreDynamicOfferSubscription::Initialize()
{
    // Subscribed ahead of the visibility test below, so a card hidden by the early return still
    // hears tab switches.
    _eventBus->Subscribe(this, &CStoreDynamicOfferSubscription::OnTabSwitched);
    _premiumButton->SetAction([this] { OpenSubscriptionOffer(); });
    SetOffer(GetOfferByTag(ServerData::EOfferTag::SubscriptionOffer));
    // The sender is optional, and a card laid out without one simply reports nothing.
    if (auto* sender = _analyticsSender.Get())
    {
        sender->Setup(Offer());
    }
    if (!ShouldBeVisible())
    {
        SetActive(false);
        return;
    }
    RepaintBonuses();
    _subscriptionWeaponPreview->Repaint();
}

bool CStoreDynamicOfferSubscription::ShouldBeVisible() const
{
    return Purchasing().IsInitialized();
}

void CStoreDynamicOfferSubscription::RepaintBonuses()
{
    // Hidden before the search, so that an offer without a consumable reward, or no offer at all,
    // does not leave the bonus of an earlier paint on show.
    _bonusReward->SetVisible(false);
    if (const auto& offer = Offer())
    {
        for (const auto& reward : offer->Rewards())
        {
            if (auto consumable = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(reward))
            {
                _bonusReward->Setup(consumable, true, false, false);
                // Only the first consumable counts: with a weapon followed by two currencies, the
                // first of the two currencies is painted.
                break;
            }
        }
    }
    // The share of every mission's cash that the subscription adds, as the mission results pay it.
    const std::string pattern = _translation->GetText("General.BonusMax").value_or("+{0}%");
    // The number takes the place of {0}, so with the fallback pattern a share of 20 would read
    // "+20%".
    _bonusCashText->SetValue(Platform::Format(pattern, CPremiumSubscription::BonusCashPercent));
}

void CStoreDynamicOfferSubscription::OpenSubscriptionOffer()
{
    // A subscriber's offer, used up, has nothing left to sell: the card says the subscription is on instead.
    if (CPremiumSubscription::IsHeldBy(User().OwnedValueEntities()))
    {
        _eventBus->Send(OrvaneEngine::CSignalTooltip(CPremiumSubscription::ActiveTooltipKey));
        return;
    }
    // The offer is asked for at the press, not taken from Offer(). A null result or one that is no
    // CDynamicOffer fails the cast, and the press then opens nothing.
    auto premium = CPremiumSubscription::OfferOnSale(User());
    if (std::dynamic_pointer_cast<CDynamicOffer>(premium))
    {
        _eventBus->Send(COpenPopUpOfferMenuSignal(premium, {}, false));
    }
}

void CStoreDynamicOfferSubscription::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (signal.OpenedTab == EMainMenuHudTabId::Store && Offer())
    {
        RepaintBonuses();
        _subscriptionWeaponPreview->Repaint();
    }
}

} // namespace Morvik
