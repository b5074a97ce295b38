/*
 * Turns offer events into analytics events. Pop-ups and claims arrive as signals on the event bus,
 * while store cards and the bubble offer are reported by direct calls. Prices come from the offers
 * the player holds, looked up by guid, with 0 and no currency for an offer not held. The guids of
 * store cards already reported are loaded in Initialize, written back on each change and dropped
 * once their offers are gone. The events share one parameter object, so each sender clears it
 * before filling it.
 */
#include "game/player/offers/OfferAnalytics.h"

#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/WidenAsWritten.h"
#include "engine/events/EventBus.h"
#include "engine/services/PlayerPrefs.h"
#include "data/features/perks/PerkId.h"
#include "data/values/IValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/UserOffers.h"

#include <algorithm>
#include <cctype>

namespace Morvik
{

using OrvaneEngine::CPlayerPrefs;

void COfferAnalytics::Initialize()
{
    _eventBus.Subscribe(this, &COfferAnalytics::OnClaimOffer);
    _eventBus.Subscribe(this, &COfferAnalytics::OnShowPopUpOffers);
    _eventBus.Subscribe(this, &COfferAnalytics::OnUserOffersRefreshed);
    const std::string stored = CPlayerPrefs::GetString(AnalyticsAlreadyShownOffersKey);
    for (auto& guid : Platform::Split(stored, ';'))
    {
        // Splitting an empty stored text, as on a first start, must not leave an empty guid in the
        // list.
        if (!guid.empty())
        {
            _alreadyShownOffers.push_back(std::move(guid));
        }
    }
}

void COfferAnalytics::OnShowPopUpOffer(const IOffer& offer)
{
    SendPriced("ShowPopupOffer", offer);
}

void COfferAnalytics::ShowShopSpecialOffer(const IOffer& offer)
{
    // Does the clean-up put off by OnUserOffersRefreshed; the exchange lowers the flag, so it runs
    // once for each time it was put off.
    if (std::exchange(_clearUnusedGuidsAtNextCheck, false))
    {
        ForgetGoneOffers();
    }
    const std::string guid = offer.Guid();
    if (std::ranges::find(_alreadyShownOffers, guid) != _alreadyShownOffers.end())
    {
        return;
    }
    SendPriced("ShowShopSpecialOffer", offer);
    _alreadyShownOffers.push_back(guid);
    StoreShownOffers();
}

void COfferAnalytics::ShowShopPerkCard(ServerData::EPerkId perk)
{
    // The insert reports false for a perk already in the set. The set is not stored, so a new run
    // reports the card again.
    if (!_shownShopPerkIds.insert(perk).second)
    {
        return;
    }
    _cachedParams.Clear();
    _cachedParams.Insert(std::string(PurchaseCurrencyCodeKey), std::string());
    _cachedParams.Insert(std::string(ProductPriceKey), 0.0);
    _cachedParams.Insert(std::string(AnalyticsIdKey), Platform::EnumName(perk));
    _analytics.SendData("ShowShopSpecialOffer", _cachedParams);
}

void COfferAnalytics::BubbleOfferSpawn()
{
    _cachedParams.Clear();
    _analytics.SendData("BubbleOfferSpawn", _cachedParams);
}

std::pair<std::string, std::string> COfferAnalytics::SplitPayment(std::string_view priceText)
{
    // The text is cut at the first character that is not a letter: "Usd4.99" gives "Usd" and
    // "4.99". The cast matters because isalpha is undefined for a negative char.
    const auto letters = std::ranges::find_if(priceText, [](char c) { return !std::isalpha(static_cast<unsigned char>(c)); });
    const auto split = static_cast<std::size_t>(letters - priceText.begin());
    return {std::string(priceText.substr(0, split)), std::string(priceText.substr(split))};
}

void COfferAnalytics::OnClaimOffer(const CClaimOfferSignal& signal)
{
    // The offer the player holds carries the shown price; a claimed offer that is not held (a client-made one
    // already replaced) still reports what it was paid with.
    std::shared_ptr<IOffer> held;
    const IOffer& offer = _offers.TryGetOffer(signal.Offer->Guid(), held) ? *held : *signal.Offer;
    const auto [price, currency] = held ? _offers.GetPriceInfo(held->Guid()) : std::pair<float, std::string>{0.0f, {}};
    _cachedParams.Clear();
    // A claim without a currency leaves both price keys out, unlike SendPriced, which sends them
    // even when empty and 0.
    if (!currency.empty())
    {
        _cachedParams.Insert(std::string(PurchaseCurrencyCodeKey), currency);
        _cachedParams.Insert(std::string(ProductPriceKey), Platform::WidenAsWritten(price));
    }
    const auto priceEntity = offer.Price();
    // An offer without a price still reports its claim, with both payment fields empty.
    const std::string priceText = priceEntity ? priceEntity->GetValueForAnalytics(ServerData::EEntityAnalyticsValue::Value) : std::string();
    auto [payment, paymentValue] = SplitPayment(priceText);
    _cachedParams.Insert("Payment", std::move(payment));
    _cachedParams.Insert("PaymentValue", std::move(paymentValue));
    _cachedParams.Insert(std::string(AnalyticsIdKey), offer.AnalyticsId());
    _analytics.SendData("ClaimSpecialOffer", _cachedParams);
}

void COfferAnalytics::OnShowPopUpOffers(const CShowPopUpOffersSignal& signal)
{
    for (const auto& offer : signal.Offers)
    {
        if (offer)
        {
            OnShowPopUpOffer(*offer);
        }
    }
}

void COfferAnalytics::OnUserOffersRefreshed(const CUserOffersRefreshedSignal&)
{
    // Until the offers are set, a lookup could miss guids that are still in use, and forgetting
    // them would report their cards a second time. The clean-up therefore waits for the next store
    // card.
    if (!_offers.OffersAreSet())
    {
        _clearUnusedGuidsAtNextCheck = true;
        return;
    }
    ForgetGoneOffers();
}

void COfferAnalytics::SendPriced(std::string_view eventName, const IOffer& offer)
{
    std::shared_ptr<IOffer> held;
    const auto [price, currency] =
        _offers.TryGetOffer(offer.Guid(), held) ? _offers.GetPriceInfo(held->Guid()) : std::pair<float, std::string>{0.0f, {}};
    _cachedParams.Clear();
    _cachedParams.Insert(std::string(PurchaseCurrencyCodeKey), currency);
    _cachedParams.Insert(std::string(ProductPriceKey), Platform::WidenAsWritten(price));
    _cachedParams.Insert(std::string(AnalyticsIdKey), offer.AnalyticsId());
    _analytics.SendData(eventName, _cachedParams);
}

void COfferAnalytics::ForgetGoneOffers()
{
    std::shared_ptr<IOffer> held;
    const auto removed = std::erase_if(_alreadyShownOffers, [&](const std::string& guid) { return !_offers.TryGetOffer(guid, held); });
    if (removed > 0)
    {
        // Written only when a guid was dropped, which spares a save on every refresh.
        StoreShownOffers();
    }
}

void COfferAnalytics::StoreShownOffers() const
{
    // The separator must match the one Initialize splits on, and a guid must not contain it.
    CPlayerPrefs::SetString(AnalyticsAlreadyShownOffersKey, Platform::Join(_alreadyShownOffers, ";"));
    CPlayerPrefs::Save();
}

} // namespace Morvik
