/*
 * Shows the fake price as a percentage of the real one. Refresh hides the badge, looks up both
 * price tiers in dollars and shows it again if the result is at least 1. No separate flag is kept:
 * the alpha of _content is the state that IsShown reads back.
 */
#include "game/ui/store/OfferExtraRibbon.h"

#include "platform/content/Template.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/prices/PriceTypes.h"
#include "engine/prices/PricesParser.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/store/BaseInAppPrices.h"
#include "game/player/IOffer.h"

#include <cmath>
#include <limits>

namespace Morvik
{

REGISTER_COMPONENT(COfferExtraRibbon);

void COfferExtraRibbon::Inject(OrvaneEngine::IPricesParser& pricesParser, const ServerData::CBaseInAppPrices& inAppPrices)
{
    _pricesParser = &pricesParser;
    _inAppPrices = &inAppPrices;
}

void COfferExtraRibbon::Refresh(const std::shared_ptr<IOffer>& offer)
{
    // Hidden up front, so every early return below leaves no badge from an earlier offer.
    SetShown(false);
    if (!offer || offer->HasTag(ServerData::EOfferTag::NoAdsPack))
    {
        return;
    }
    const auto price = offer->Price();
    const auto fakePrice = offer->FakePrice();
    const auto* base = price ? &Platform::Cast<const ServerData::CRealMoneyValueEntity>(*price) : nullptr;
    const auto* fake = fakePrice ? &Platform::Cast<const ServerData::CRealMoneyValueEntity>(*fakePrice) : nullptr;
    if (!base || !fake || base->Price() == fake->Price())
    {
        return;
    }
    // Both tiers are read in the same currency, as the ratio would mean nothing across two.
    const float p = _pricesParser->TryGetPriceOrDefault(_inAppPrices->GetStoreId(base->Price()), OrvaneEngine::ECurrencyType::USD);
    const float f = _pricesParser->TryGetPriceOrDefault(_inAppPrices->GetStoreId(fake->Price()), OrvaneEngine::ECurrencyType::USD);
    const int percent = ExtraPercent(p, f);
    // Prices 2 and 5 give 5 / 2 * 100 = 250 and show "250%". A fake price of 0 gives 0, and a
    // price of 0 the lowest integer; both stay hidden.
    if (percent >= 1)
    {
        _extraValueText->SetValue(Platform::Format("{0}%", percent));
        SetShown(true);
    }
}

bool COfferExtraRibbon::IsShown() const
{
    return _content->Alpha() > 0;
}

int COfferExtraRibbon::ExtraPercent(float price, float fakePrice)
{
    const float percent = fakePrice / price * 100.0f;
    // A price of nothing gives no share (infinite or undefined): it counts as the lowest integer, never shown.
    if (!std::isfinite(percent))
    {
        return std::numeric_limits<int>::min();
    }
    // The largest int rounds up to 2147483648 as a float, so the test needs >=; casting a value
    // that large to int would be undefined.
    if (percent >= static_cast<float>(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(percent);
}

void COfferExtraRibbon::SetShown(bool shown)
{
    _content->SetAlpha(shown ? 1.0f : 0.0f);
    // Off even while shown, so the badge does not take touches meant for what lies beneath.
    _content->SetInteractable(false);
    _content->SetBlocksRaycasts(false);
}

} // namespace Morvik
